// Where the tests' fixture files lie.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path FixturePath(const std::string& relative);
