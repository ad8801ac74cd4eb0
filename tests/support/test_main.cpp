// The tests' entry point: every test runs on the headless back end from the start-up state.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "shell/program_state.h"
#include "tests/support/headless.h"

namespace {

platform::HeadlessBackend backend;

class StartUpState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ResetProgramState();
        backend.reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetProgramState(); }
};

} // namespace

platform::HeadlessBackend& Headless() {
    return backend;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::InstallBackend(backend);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartUpState);
    return RUN_ALL_TESTS();
}
