/*
 * Interns texts under a lock; set nodes never move, so the returned pointers stay valid.
 */
#include "exchange/herd/HerdTextPool.h"

const std::string* THerdTextPool::Intern(std::string_view text) {
    const std::lock_guard lock(FLock);
    auto found = FTexts.find(text);
    if (found == FTexts.end())
        found = FTexts.emplace(text).first;
    return &*found;
}
