/*
 * A hidden message-only window receives posted messages for the host. The window procedure finds
 * the THostWindow through the pointer kept in the window's user data and hands it every message
 * numbered WM_USER or higher. Receive first dispatches whatever is pending, which fills the
 * arrived queue, then returns the oldest message.
 */
#include "tools/host_window.h"

#include "platform/windows/win32.h"

#include <windows.h>

namespace {

const wchar_t* const ClassName = L"VeskHostWindow";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The pointer is set only after CreateWindowExW returns, so messages sent during creation find
    // null and take the default path.
    auto* host = reinterpret_cast<THostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (host == nullptr || message < WM_USER)
        return DefWindowProcW(window, message, wParam, lParam);
    host->Arrived({message, static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam)});
    return 0;
}

void RegisterClassOnce() {
    // A local static is set up once per process, so a failed registration makes every later
    // construction throw too.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = ClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered)
        throw LastError("window class");
}

} // namespace

// A message-only window: it receives posted messages without ever being shown.
THostWindow::THostWindow() {
    RegisterClassOnce();
    const HWND window = CreateWindowExW(0, ClassName, L"Vesk host", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr)
        throw LastError("window");
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    FWindow = window;
    FHandle = static_cast<THwnd>(reinterpret_cast<uintptr_t>(window));
}

THostWindow::~THostWindow() {
    DestroyWindow(static_cast<HWND>(FWindow));
}

std::optional<TWindowMessage> THostWindow::Receive() {
    MSG message;
    // Dispatching runs Procedure, which queues each message, so all pending messages are queued
    // before one is returned.
    while (PeekMessageW(&message, static_cast<HWND>(FWindow), 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    if (FArrived.empty())
        return std::nullopt;
    const TWindowMessage first = FArrived.front();
    FArrived.pop_front();
    return first;
}
