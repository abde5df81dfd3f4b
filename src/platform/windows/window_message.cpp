#include "platform/window_message.h"

#include <cstdint>
#include <windows.h>

// A window handle is significant in its low 32 bits and sign-extended to the pointer's width.
bool PostMessageA(THwnd window, uint32_t message, uint32_t wParam, uint32_t lParam) {
    const HWND handle = reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int32_t>(window)));
    return ::PostMessageA(handle, message, wParam, lParam) != 0;
}
