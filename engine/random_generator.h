// The engine's one pseudo-random generator: seedable, each draw a value modulo its range.
#pragma once

#include <cstdint>
#include <vector>

// Starts the generator's sequence again from a seed.
void SeedRandom(std::uint64_t seed);

// A value from 0 to n - 1; 0 without drawing when n is 0 or below.
int Draw(int n);

// Makes the coming draws take these values (each still taken modulo its range), in order, before
// the generator's own sequence goes on; for tests.
void ScriptRandomValues(std::vector<std::uint32_t> values);
