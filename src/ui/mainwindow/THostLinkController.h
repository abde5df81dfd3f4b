#pragma once

#include "exchange/UProcs02.h"

class TRestrictionsPage;
class TRestrictionsTable;

// The link with the host formulation program that started the tool: its exchange block, opened
// at start when the host created one, and the sending of the restrictions back to it.
class THostLinkController {
public:
    THostLinkController(TRestrictionsTable& table, TRestrictionsPage& page);

    // Opens the host's exchange block; whether it can be used. An object that opened without a
    // usable view leaves the tool stand-alone.
    bool LinkHost();
    bool Linked() const { return FHostLinked; }
    // The intake that the host offers.
    float OfferedIntake() const;
    // Sends the table's rows marked for sending, with the offered intake consumo, posts the ready
    // message and releases the link. False, with nothing more sent, when an open cell editor's
    // text is refused. A failure (a closed table, a limit beyond 64 bits) stops the send where it
    // arose and leaves the link open.
    bool Send(float consumo);

private:
    TRestrictionsTable& mt;
    TRestrictionsPage& FPage;
    TSharedMemory FShared;
    bool FHostLinked = false;
};
