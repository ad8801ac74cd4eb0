// The tables the database editors' tests work on, a database file to save them to, and the
// scripting of the editors' boxes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "tests/support/temp_folder.h"

class DatabaseEditors : public ::testing::Test {
  protected:
    // The set-up tables (squads of fourteen players, eight grounds), the database path in a
    // fresh folder and the main window.
    void SetUp() override;
    void TearDown() override;

    // Scripts the next box of the template.
    void Script(const char* templateName, std::vector<platform::DialogAction> actions);
    // The texts of every message box shown so far.
    std::vector<std::string> Messages() const;
    // Whether the database was written to its file.
    bool Saved() const;

    TempFolder folder;
};
