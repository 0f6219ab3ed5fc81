#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Bodies spelt out byte by byte, as the hall socket carries them: big-endian, a text after its u32 length.
namespace support {

inline std::string ints(std::initializer_list<int> numbers) {
    std::string bytes;
    for (const int number : numbers) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(number >> shift);
    }
    return bytes;
}

inline std::string int64(std::int64_t number) {
    return ints({static_cast<int>(number >> 32), static_cast<int>(number)});
}

inline std::string text(const std::string& value) {
    return ints({static_cast<int>(value.size())}) + value;
}

} // namespace support
