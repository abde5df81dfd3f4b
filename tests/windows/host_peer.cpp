// Plays the tool's part for the tests of vesk-host.exe: opens the host's block as the tool does
// and, by its one argument,
//   send   takes the offered intake, writes HostSendRows, sets Ready and posts 4038;
//   quit   ends without sending;
//   idle   lets the link go and stays on for a while without sending.
// Exits 3 when there is no usable link.

#include <string_view>
#include <windows.h>

#include "exchange/HostLink.h"
#include "host_send_rows.h"

int main(int argc, char** argv) {
    TSharedMemory shared = OpenHostLink();
    if (!IsHostLinked(shared) || argc != 2)
        return 3;
    const std::string_view mode = argv[1];
    if (mode == "send") {
        THostSend send(shared, OfferedIntake(shared));
        for (const TSendRow& row : HostSendRows)
            send.Row(row);
        send.Finish();
    } else if (mode == "idle") {
        shared.Mapping.reset();
        Sleep(5000);
    }
    return 0;
}
