// Running a program of the machine from a test.
#pragma once

#include <string>
#include <vector>

// Runs a program with its arguments, its output kept; its exit status, or -1 when it could not
// run.
int RunProgram(const std::vector<std::string>& arguments, std::string* output = nullptr);
