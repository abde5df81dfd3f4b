/*
 * Holds the host's shared block and whether it is linked; Send copies the restrictions table row
 * by row into it, one row per slot, as minimum, maximum and send flag, then finishes the exchange
 * and drops the link.
 */
#include "ui/mainwindow/THostLinkController.h"

#include "exchange/HostLink.h"
#include "ui/document/TRestrictionsTable.h"
#include "ui/mainwindow/TRestrictionsPage.h"

#include <optional>

namespace {

// A field holding a T gives that value; a field holding any other alternative gives nullopt.
template <class T> std::optional<T> Optional(const TFieldValue& value) {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    return std::nullopt;
}

} // namespace

THostLinkController::THostLinkController(TRestrictionsTable& table, TRestrictionsPage& page)
    : mt(table), FPage(page) {}

bool THostLinkController::LinkHost() {
    FShared = OpenHostLink();
    FHostLinked = IsHostLinked(FShared);
    return FHostLinked;
}

float THostLinkController::OfferedIntake() const {
    return ::OfferedIntake(FShared);
}

bool THostLinkController::Send(float consumo) {
    THostSend send(FShared, consumo);
    // The text of an open cell editor belongs to the edit that moving to the first row posts.
    if (!FPage.UpdateGridData())
        return false;
    mt.First();
    // Exactly SlotCount rows are sent, one per slot, taken in the table's order from its first
    // row.
    for (int slot = 0; slot < TSharedBlock::SlotCount; ++slot) {
        send.Row({Optional<double>(mt.Value(mt.mtMin)), Optional<double>(mt.Value(mt.mtMax)),
                  Optional<bool>(mt.Value(mt.mtEnviar))});
        mt.Next();
    }
    send.Finish();
    FHostLinked = false;
    return true;
}
