// A top-level window whose messages go to a member function of T, in the
// manner of the Windows samples' BaseWindow: T provides
//   static const wchar_t* ClassName();
//   LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
#pragma once

#include <windows.h>

namespace orvant::win {

template <class T>
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() {
        if (hwnd_)
            ::DestroyWindow(hwnd_);
    }

    [[nodiscard]] HWND Handle() const noexcept { return hwnd_; }

protected:
    // Registers the class once and creates the window, which stays hidden.
    bool Create(const wchar_t* caption, DWORD style, DWORD exStyle, int width, int height) {
        static const ATOM atom = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = T::WindowProc;
            wc.hInstance = ::GetModuleHandleW(nullptr);
            wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
            wc.hIcon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            wc.lpszClassName = T::ClassName();
            return ::RegisterClassExW(&wc);
        }();
        if (!atom)
            return false;
        ::CreateWindowExW(exStyle, T::ClassName(), caption, style, CW_USEDEFAULT, CW_USEDEFAULT, width, height, nullptr,
                          nullptr, ::GetModuleHandleW(nullptr), static_cast<T*>(this));
        return hwnd_ != nullptr;
    }

    // Routes each message to the object that created the window; the object
    // is known from WM_NCCREATE on.
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        T* self = nullptr;
        if (message == WM_NCCREATE) {
            self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->hwnd_ = hwnd;
        } else {
            self = reinterpret_cast<T*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        }
        if (message == WM_NCDESTROY && self) {
            self->hwnd_ = nullptr;
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            return ::DefWindowProcW(hwnd, message, wParam, lParam);
        }
        return self ? self->HandleMessage(message, wParam, lParam) : ::DefWindowProcW(hwnd, message, wParam, lParam);
    }

    HWND hwnd_ = nullptr;
};

}  // namespace orvant::win
