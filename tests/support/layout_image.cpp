// The expected bytes of a stored record, written from its documented layout.
#include "tests/support/layout_image.h"

#include <cstdio>
#include <cstring>

// Builds a byte image field by field and compares a record in memory with it. The wider setters
// break their value down into u8 calls, low byte first, so numbers are little-endian whatever the
// host. The bounds check of at() in u8 covers them all: a write past the end throws
// std::out_of_range. A later write replaces an earlier one at the same offset.
LayoutImage& LayoutImage::u8(std::size_t offset, std::uint8_t value) {
    bytes_.at(offset) = value;
    return *this;
}

LayoutImage& LayoutImage::u16(std::size_t offset, std::uint16_t value) {
    u8(offset, std::uint8_t(value & 0xFF));
    return u8(offset + 1, std::uint8_t(value >> 8));
}

LayoutImage& LayoutImage::u32(std::size_t offset, std::uint32_t value) {
    u16(offset, std::uint16_t(value & 0xFFFF));
    return u16(offset + 2, std::uint16_t(value >> 16));
}

LayoutImage& LayoutImage::f32(std::size_t offset, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return u32(offset, bits);
}

LayoutImage& LayoutImage::u16s(std::size_t offset, std::size_t count, std::uint16_t value) {
    for (std::size_t i = 0; i < count; ++i) {
        u16(offset + 2 * i, value);
    }
    return *this;
}

LayoutImage& LayoutImage::fill(std::size_t offset, std::size_t count, std::uint8_t value) {
    for (std::size_t i = 0; i < count; ++i) {
        u8(offset + i, value);
    }
    return *this;
}

LayoutImage& LayoutImage::text(std::size_t offset, std::size_t length, std::string_view value) {
    fill(offset, length, 0);
    // The last byte stays zero even when the text is too long: with length 4, "ABCD" is stored as
    // A, B, C, 0.
    for (std::size_t i = 0; i < value.size() && i + 1 < length; ++i) {
        u8(offset + i, std::uint8_t(value[i]));
    }
    return *this;
}

std::string DescribeDifferences(const LayoutImage& expected, const void* record, std::size_t size) {
    std::string report;
    // Sizes must match first, since the loop below uses one index for both byte runs.
    if (size != expected.bytes().size()) {
        return "record size " + std::to_string(size) + " but layout size " +
               std::to_string(expected.bytes().size());
    }
    const auto* actual = static_cast<const std::uint8_t*>(record);
    int shown = 0;
    for (std::size_t i = 0; i < size && shown < 12; ++i) {
        if (actual[i] != expected.bytes()[i]) {
            char line[64];
            std::snprintf(line, sizeof line, "offset %zu: got 0x%02X, want 0x%02X\n", i, actual[i],
                          expected.bytes()[i]);
            report += line;
            ++shown;
        }
    }
    return report;
}

std::string NumberedName(const char* prefix, int number) {
    char name[64];
    // Numbers are padded to two places: 7 gives a space and 7, 12 fills both.
    std::snprintf(name, sizeof name, "%s%2d", prefix, number);
    return name;
}
