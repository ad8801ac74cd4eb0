// The "none" markers of the stored records: 65535 in a 16-bit field, 255 in an 8-bit one.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t kNone16 = 65535;
inline constexpr std::uint8_t kNone8 = 255;

// Whether a 16-bit field holds none, whether it is stored signed or unsigned.
constexpr bool IsNone16(std::int32_t value) {
    return std::uint16_t(value) == kNone16;
}
