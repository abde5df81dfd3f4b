#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

// Texts that many rows of a herd repeat (a state's name, the warning), each kept once. Safe to
// use from several threads at once.
class THerdTextPool {
public:
    // The pool's copy of text; it lives as long as the pool.
    const std::string* Intern(std::string_view text);

private:
    std::mutex FLock;
    std::set<std::string, std::less<>> FTexts;
};
