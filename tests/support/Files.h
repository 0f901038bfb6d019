// Small fixtures for file tests: random bytes, and files written and read
// whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace orvant::test {

using Bytes = std::vector<std::uint8_t>;

// `size` bytes from a fixed seed, the same on every run.
inline Bytes RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(rng());
    return bytes;
}

inline std::filesystem::path WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

inline std::filesystem::path WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes a sparse file of `size` bytes; false where the file system cannot.
inline bool MakeSparseFile(const std::filesystem::path& path, std::uint64_t size) {
    std::ofstream(path, std::ios::binary).flush();
    std::error_code error;
    std::filesystem::resize_file(path, size, error);
    return !error;
}

}  // namespace orvant::test
