#pragma once
// Little helpers to spell MS-NRBF streams byte by byte in tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace nw::test {

inline std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes)
        out.push_back(static_cast<char>(b));
    return out;
}

inline std::string I32(int32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
    return out;
}

// LengthPrefixedString: the byte count in 7-bit groups, low group first (one byte below 128),
// then the UTF-8 bytes.
inline std::string Lps(std::string_view text) {
    std::string out;
    auto length = static_cast<uint32_t>(text.size());
    do {
        auto group = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        out.push_back(static_cast<char>(length ? group | 0x80 : group));
    } while (length);
    return out + std::string(text);
}

// Replaces the only occurrence of `from`; empty when there is none or more than one, so a
// test built on a stale pattern fails loudly instead of testing nothing.
inline std::string ReplaceOnce(const std::string& bytes, const std::string& from, const std::string& to) {
    size_t at = bytes.find(from);
    if (at == std::string::npos || bytes.find(from, at + 1) != std::string::npos)
        return {};
    return bytes.substr(0, at) + to + bytes.substr(at + from.size());
}

} // namespace nw::test
