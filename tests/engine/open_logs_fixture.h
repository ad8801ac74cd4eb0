// A Test in play with both match logs open in a fresh folder, and what each log holds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

class OpenLogs : public ::testing::Test {
  protected:
    void SetUp() override;

    // What each log holds while it is still open.
    std::string BallByBall() const;
    std::string Commentary() const;

    TempFolder folder;
};
