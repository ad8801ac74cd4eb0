// The expected bytes of a stored record, written from its documented layout, over one fill byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LayoutImage {
  public:
    LayoutImage(std::size_t size, std::uint8_t fill) : bytes_(size, fill) {}

    LayoutImage& u8(std::size_t offset, std::uint8_t value);
    LayoutImage& u16(std::size_t offset, std::uint16_t value);
    LayoutImage& u32(std::size_t offset, std::uint32_t value);
    LayoutImage& f32(std::size_t offset, float value);
    LayoutImage& u16s(std::size_t offset, std::size_t count, std::uint16_t value);
    LayoutImage& fill(std::size_t offset, std::size_t count, std::uint8_t value);
    // A text field: the text, then zero bytes to the field's end.
    LayoutImage& text(std::size_t offset, std::size_t length, std::string_view value);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Empty when the record's bytes equal the image; else the first differing offsets with both values.
std::string DescribeDifferences(const LayoutImage& expected, const void* record, std::size_t size);

// A number-named default ("Player No.  1").
std::string NumberedName(const char* prefix, int number);
