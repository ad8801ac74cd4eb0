// The players' recovery from tiredness during the breaks of a Test.
#pragma once

#include <cstdint>

// Lowers the tiredness of every XI position of both sides by n, not below 0.
void RecoverTiredness(std::uint16_t n);
