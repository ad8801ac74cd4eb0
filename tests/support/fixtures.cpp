// Where the tests' fixture files lie.
#include "tests/support/fixtures.h"

std::filesystem::path FixturePath(const std::string& relative) {
    return std::filesystem::path(ZOVURID_FIXTURES) / relative;
}
