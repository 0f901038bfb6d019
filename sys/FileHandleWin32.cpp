/*
 * Implements the same handle and transfer functions on Win32 calls, taking error numbers from
 * GetLastError. ReadSome makes a single call and may return less than was asked, while WriteAll
 * repeats until the data is gone. A handle given up by a move or by Close becomes
 * INVALID_HANDLE_VALUE, which a later Close passes over.
 */
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "sys/FileHandle.h"

namespace orvant {
namespace {

// ReadFile and WriteFile take 32-bit counts.
constexpr std::size_t kMaxTransfer = 1u << 30;

}  // namespace

bool IsBrokenPipe(int error) noexcept { return error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA; }

FileHandle::FileHandle() noexcept : handle_(INVALID_HANDLE_VALUE) {}

FileHandle::FileHandle(FileHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = INVALID_HANDLE_VALUE; }

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = INVALID_HANDLE_VALUE;
    }
    return *this;
}

FileHandle::~FileHandle() { Close(); }

// Two values mean no handle: CreateFileW fails with INVALID_HANDLE_VALUE, and GetStdHandle gives
// null to a process without that standard handle.
bool FileHandle::IsOpen() const noexcept { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

int FileHandle::Close() noexcept {
    if (!IsOpen())
        return 0;
    const BOOL closed = ::CloseHandle(handle_);
    // Dropped whether or not CloseHandle succeeded, so it is not closed twice. The assignment
    // leaves the thread's last error alone for the line below.
    handle_ = INVALID_HANDLE_VALUE;
    return closed ? 0 : static_cast<int>(::GetLastError());
}

NativeHandle StandardInput() noexcept { return ::GetStdHandle(STD_INPUT_HANDLE); }
NativeHandle StandardOutput() noexcept { return ::GetStdHandle(STD_OUTPUT_HANDLE); }

std::size_t ReadSome(NativeHandle handle, void* buffer, std::size_t size) {
    DWORD got = 0;
    // Without the cap, a size of 4 GiB would be cut to 0 by the cast, and the empty read would
    // look like the end of the input.
    if (::ReadFile(handle, buffer, static_cast<DWORD>(std::min(size, kMaxTransfer)), &got, nullptr))
        return got;
    const DWORD error = ::GetLastError();
    // The writer of a pipe closed its end: that is the end of the input.
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
        return 0;
    throw ReadError(static_cast<int>(error));
}

void WriteAll(NativeHandle handle, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        DWORD put = 0;
        if (!::WriteFile(handle, p, static_cast<DWORD>(std::min(size, kMaxTransfer)), &put, nullptr))
            throw WriteError(static_cast<int>(::GetLastError()));
        // A write that takes nothing would repeat for ever.
        if (put == 0)
            throw WriteError(ERROR_WRITE_FAULT);
        p += put;
        size -= put;
    }
}

std::optional<std::uint64_t> SeekForward(NativeHandle handle, std::uint64_t count) noexcept {
    LARGE_INTEGER size{}, here{}, zero{};
    // The type is tested first, so a pipe or console is turned away before its size or position is
    // asked. Moving by zero from the current position only reports where that is.
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &size) || size.QuadPart <= 0 ||
        !::SetFilePointerEx(handle, zero, &here, FILE_CURRENT))
        return std::nullopt;
    const auto left = static_cast<std::uint64_t>(std::max<LONGLONG>(size.QuadPart - here.QuadPart, 0));
    LARGE_INTEGER step;
    // Never more than the file's size, so even a count of 2^64 - 1 fits the signed field. At
    // position 700 of a 500-byte file, left is 0 and nothing moves.
    step.QuadPart = static_cast<LONGLONG>(std::min(count, left));
    if (!::SetFilePointerEx(handle, step, nullptr, FILE_CURRENT))
        return std::nullopt;
    return static_cast<std::uint64_t>(step.QuadPart);
}

bool Rewind(NativeHandle handle) noexcept {
    LARGE_INTEGER zero{};
    return ::SetFilePointerEx(handle, zero, nullptr, FILE_BEGIN) != 0;
}

void EnlargePipe(NativeHandle, std::size_t) noexcept {}

}  // namespace orvant
