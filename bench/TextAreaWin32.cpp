// Times the Win32 window's text area on a file of random bytes at 16 a
// line, the real window and control through the program's own message
// loop step (run under Wine or on Windows): Load to the first rows
// painted, Ctrl+End to painted, scroll bar drags to painted, Save against
// bin2db.exe -o of the same file, Copy all, and the process's peak working
// set and private bytes. Run each size in a fresh process, so that each
// peak is its own.
//
// Usage: text_area_bench MIB BIN2DB_EXE [FOLDER]
#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "form/LoadFile.h"
#include "form/SaveFile.h"
#include "sys/AvailableMemory.h"
#include "sys/InputFile.h"
#include "text/Utf16.h"
#include "win/FrmMain.h"
#include "win/MessageLoop.h"
#include "win/TextAreaControl.h"

namespace {

double Now() {
    LARGE_INTEGER count{}, frequency{};
    ::QueryPerformanceCounter(&count);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

PROCESS_MEMORY_COUNTERS_EX Counters() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof counters);
    return counters;
}

double Mib(SIZE_T bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void Pump(HWND form) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        orvant::win::ProcessMessage(form, nullptr, msg);
}

// Runs the loop until the area has painted once more.
void UntilPainted(HWND form, const orvant::win::TextAreaControl& area, std::uint64_t paints) {
    while (area.Paints() == paints) {
        MSG msg;
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0)
            return;
        orvant::win::ProcessMessage(form, nullptr, msg);
    }
}

// Ctrl and a key through the loop step, as the keyboard sends them.
void CtrlKey(HWND form, UINT vk) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    ::SetKeyboardState(keys);
    MSG down{::GetFocus(), WM_KEYDOWN, vk, 1 | (LPARAM{1} << 24), 0, {}};
    orvant::win::ProcessMessage(form, nullptr, down);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = 0;
    ::SetKeyboardState(keys);
}

// The seconds each thumb-track WM_VSCROLL took, its rows painted.
std::vector<double>& DragTimes() {
    static std::vector<double> times;
    return times;
}

LRESULT CALLBACK TimeScrolls(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message != WM_VSCROLL || LOWORD(wParam) != SB_THUMBTRACK)
        return ::DefSubclassProc(hwnd, message, wParam, lParam);
    const double start = Now();
    const LRESULT result = ::DefSubclassProc(hwnd, message, wParam, lParam);
    DragTimes().push_back(Now() - start);
    return result;
}

// Runs `command` and waits for it; its seconds.
double Run(std::wstring command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double start = Now();
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                          &startup, &process))
        return -1;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    const double seconds = Now() - start;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return seconds;
}

std::wstring Quoted(const std::filesystem::path& path) { return L"\"" + path.wstring() + L"\""; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: text_area_bench MIB BIN2DB_EXE [FOLDER]\n");
        return 2;
    }
    const double mib = std::atof(argv[1]);
    const std::filesystem::path bin2db = argv[2];
    const std::filesystem::path folder = argc > 3 ? std::filesystem::path(argv[3]) : std::filesystem::temp_directory_path();
    const auto size = static_cast<std::size_t>(mib * 1024 * 1024);
    const std::filesystem::path input = folder / "orvant-text-area.bin";
    const std::filesystem::path saved = folder / "orvant-text-area.asm";
    const std::filesystem::path written = folder / "orvant-text-area-bin2db.asm";
    {
        std::vector<char> block(std::size_t{1} << 20);
        std::mt19937 random(7);
        std::ofstream out(input, std::ios::binary);
        for (std::size_t done = 0; done < size;) {
            const std::size_t n = std::min(block.size(), size - done);
            for (std::size_t i = 0; i < n; ++i)
                block[i] = static_cast<char>(random() >> 24);
            out.write(block.data(), static_cast<std::streamsize>(n));
            done += n;
        }
    }
    // The file as Load reads it, for its part of the time (cached now).
    double read = Now();
    try {
        orvant::InputFile file(input.string());
        (void)file.ReadAll();
        read = Now() - read;
    } catch (const std::exception& e) {
        // A file the process cannot hold twice: Load is tried all the same.
        std::printf("%s %7.0f MiB file: not read alone: %s\n", sizeof(void*) == 8 ? "x64" : "x86", mib, e.what());
        read = 0;
    }

    orvant::win::TFormMain form;
    const HWND hwnd = form.Handle();
    ::ShowWindow(hwnd, SW_SHOWNORMAL);
    Pump(hwnd);
    const auto& area = *orvant::win::TextAreaControl::Of(form.Memo1);

    // Load to the first rows painted.
    std::uint64_t paints = area.Paints();
    double start = Now();
    try {
        form.OpenFile(input.string());
    } catch (const std::exception& e) {
        std::printf("%s %7.0f MiB file: Load refused: %s\n", sizeof(void*) == 8 ? "x64" : "x86", mib, e.what());
        std::filesystem::remove(input);
        return 0;
    }
    const double loaded = Now() - start;
    UntilPainted(hwnd, area, paints);
    const double firstRows = Now() - start;
    const std::uint64_t chars = area.Buffer().Size();

    // Ctrl+End to painted.
    ::SetFocus(form.Memo1);
    Pump(hwnd);
    paints = area.Paints();
    start = Now();
    CtrlKey(hwnd, VK_END);
    UntilPainted(hwnd, area, paints);
    const double end = Now() - start;

    // The thumb dragged with the mouse, as the system's input: ten drags,
    // each pressed on the thumb, moved along the bar and let go. Each
    // thumb-track WM_VSCROLL is timed to its rows painted (the area paints
    // before it returns).
    DragTimes().clear();
    ::SetWindowSubclass(form.Memo1, TimeScrolls, 0, 0);
    for (int i = 0; i < 10; ++i) {
        SCROLLBARINFO bar{};
        bar.cbSize = sizeof bar;
        ::GetScrollBarInfo(form.Memo1, static_cast<LONG>(OBJID_VSCROLL), &bar);
        const int barX = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
        const int thumbY = bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2;
        const int toY = bar.rcScrollBar.top + (bar.rcScrollBar.bottom - bar.rcScrollBar.top) * (i * 7 % 10) / 10;
        std::vector<INPUT> inputs;
        const auto mouse = [&](int atY, DWORD flags) {
            INPUT one{};
            one.type = INPUT_MOUSE;
            one.mi.dx = ::MulDiv(barX, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
            one.mi.dy = ::MulDiv(atY, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
            one.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
            inputs.push_back(one);
        };
        mouse(thumbY, 0);
        mouse(thumbY, MOUSEEVENTF_LEFTDOWN);
        mouse((thumbY + toY) / 2, 0);
        mouse(toY, 0);
        mouse(toY, MOUSEEVENTF_LEFTUP);
        const std::size_t before = DragTimes().size();
        ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        // Until the drag has come and gone (a second at most).
        const DWORD since = ::GetTickCount();
        while ((DragTimes().size() == before || ::GetAsyncKeyState(VK_LBUTTON) < 0) && ::GetTickCount() - since < 1000)
            Pump(hwnd);
        Pump(hwnd);
    }
    ::RemoveWindowSubclass(form.Memo1, TimeScrolls, 0);
    double drag = 0;
    for (const double t : DragTimes())
        drag = std::max(drag, t);
    const int top = static_cast<int>(::SendMessageW(form.Memo1, EM_GETFIRSTVISIBLELINE, 0, 0));

    // Save, as the Save command writes, against bin2db.exe -o.
    start = Now();
    orvant::SaveText(saved.string(), area.Buffer());
    const double save = Now() - start;
    const double bin2dbSave = Run(Quoted(bin2db) + L" -o " + Quoted(written) + L" " + Quoted(input));
    const bool same = std::filesystem::file_size(saved) == std::filesystem::file_size(written) && [&] {
        std::ifstream a(saved, std::ios::binary), b(written, std::ios::binary);
        std::vector<char> ours(std::size_t{1} << 20), theirs(ours.size());
        while (a && b) {
            a.read(ours.data(), static_cast<std::streamsize>(ours.size()));
            b.read(theirs.data(), static_cast<std::streamsize>(theirs.size()));
            if (a.gcount() != b.gcount() || !std::equal(ours.begin(), ours.begin() + a.gcount(), theirs.begin()))
                return false;
        }
        return true;
    }();
    const PROCESS_MEMORY_COUNTERS_EX beforeCopy = Counters();

    // Copy all, as the command runs it: where the memory for it is.
    double copy = -1;
    try {
        start = Now();
        orvant::RequireMemoryForCopy(area.Buffer().Size(), orvant::win::kMemo1Cost, orvant::AvailableMemory());
        area.CopyAll();
        copy = Now() - start;
    } catch (const std::exception& e) {
        std::printf("copy all: %s\n", e.what());
    }
    const PROCESS_MEMORY_COUNTERS_EX after = Counters();

    std::printf("%s %7.0f MiB file, %llu chars, top line %d after the drags\n", sizeof(void*) == 8 ? "x64" : "x86", mib,
                static_cast<unsigned long long>(chars), top);
    std::printf("  file read %.3f s; Load returned %.3f s; first rows painted %.3f s (%.3f s after the read)\n", read,
                loaded, firstRows, firstRows - read);
    std::printf("  Ctrl+End to painted %.1f ms; slowest of %zu drag steps to painted %.1f ms\n", end * 1000,
                DragTimes().size(), drag * 1000);
    std::printf("  Save %.3f s; bin2db.exe -o %.3f s (%.2fx); same bytes: %s\n", save, bin2dbSave,
                bin2dbSave > 0 ? save / bin2dbSave : 0.0, same ? "yes" : "NO");
    std::printf("  Copy all %.3f s\n", copy);
    std::printf("  peak before Copy all: working set %.1f MiB, private %.1f MiB (file + %.1f MiB)\n",
                Mib(beforeCopy.PeakWorkingSetSize), Mib(beforeCopy.PeakPagefileUsage),
                Mib(beforeCopy.PeakWorkingSetSize) - mib);
    std::printf("  peak with Copy all: working set %.1f MiB, private %.1f MiB\n", Mib(after.PeakWorkingSetSize),
                Mib(after.PeakPagefileUsage));
    std::filesystem::remove(input);
    std::filesystem::remove(saved);
    std::filesystem::remove(written);
    return same ? 0 : 1;
}
