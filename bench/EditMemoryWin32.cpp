// Measures what the window's text area costs in memory for each character
// of db lines, as the Load command hands them over: the real window, the
// real control, the text added in pieces as Load adds it. Prints, for one input size
// (MiB, the first argument), the characters and the bytes per character
// that the process holds once the area has the text, and at its peak.
// Run each size in a fresh process, so that the peak is this size's own.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "win/FrmMain.h"
#include "form/LoadFile.h"
#include "win/MessageLoop.h"
#include "win/Win32Controls.h"

namespace {

PROCESS_MEMORY_COUNTERS Counters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

void Pump(HWND form) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        orvant::win::ProcessMessage(form, nullptr, msg);
}

}  // namespace

int main(int argc, char** argv) {
    const double mib = argc > 1 ? std::atof(argv[1]) : 1.0;
    const auto size = static_cast<std::size_t>(mib * 1024 * 1024);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvant-edit-memory.bin";
    {
        std::vector<char> bytes(size);
        std::mt19937 random(7);
        for (char& b : bytes)
            b = static_cast<char>(random());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    orvant::win::TFormMain form;
    ::ShowWindow(form.Handle(), SW_SHOWNORMAL);
    Pump(form.Handle());
    const SIZE_T before = Counters().WorkingSetSize;
    const DWORD start = ::GetTickCount();
    orvant::win::Win32TextArea area(form.Memo1);
    double chars = 0;
    orvant::LoadDbPieces(path.string(), orvant::LoadChoices{}, "\r\n", {.whileBuilding = 0, .held = 0}, area.PieceSize(),
                         [&](std::string_view piece, std::uint64_t, std::uint64_t) {
                             chars += static_cast<double>(piece.size());
                             area.AppendLines(piece);
                             Pump(form.Handle());
                             return true;
                         });
    area.EndLines();
    Pump(form.Handle());
    const DWORD ms = ::GetTickCount() - start;
    const PROCESS_MEMORY_COUNTERS after = Counters();
    std::printf("%8.2f MiB  %11.0f chars  held %5.2f B/char  peak %5.2f B/char  (file included)  %lu ms\n", mib,
                chars, static_cast<double>(after.WorkingSetSize - before) / chars,
                static_cast<double>(after.PeakWorkingSetSize - before) / chars, static_cast<unsigned long>(ms));
    std::filesystem::remove(path);
    return 0;
}
