// The About box: its controls, the generator it seeds, and the addresses its buttons open.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/random_generator.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "shell/about_box.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Gives each test a main window for the box to be centred over. Its edges are 100, 50, 740 and
// 530, so its centre is at (100 + 740) / 2 = 420 and (50 + 530) / 2 = 290.
class AboutBox : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::CreateMainWindow({"Quillmont", {100, 50, 740, 530}, {0, 128, 0}, "", nullptr});
    }
};

// Each call moves the generator on, so two results can be compared only if both start from a known
// seed. Four draws below a million make it very unlikely that different seeds give the same list.
std::vector<int> Draws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(Draw(1000000));
    }
    return draws;
}

TEST_F(AboutBox, ShowsItsControlsCentredOverTheMainWindow) {
    // The script is queued before the box is run, because RunAboutBox returns only once the box
    // has been closed. The checks must therefore sit inside a look step, and the last step must
    // close the box.
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {DialogAction::look([](WindowId box) {
              EXPECT_EQ(platform::WindowText(box), "About Quillmont");
              EXPECT_EQ(platform::ControlText(box, 150), "OK");
              EXPECT_TRUE(platform::FindWindow(platform::ControlWindow(box, 150))->isDefault);
              EXPECT_EQ(platform::ControlText(box, 154), "Send an e-mail message");
              EXPECT_EQ(platform::ControlText(box, 156), "Goto Quillmont Homepage");
              EXPECT_EQ(platform::ControlText(box, 152), "v2.01");
              EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, 150));
              const platform::Rect rect = platform::WindowRectangle(box);
              EXPECT_EQ(rect.left + rect.width() / 2, 420);
              EXPECT_EQ(rect.top + rect.height() / 2, 290);
          }),
          DialogAction::click(150)}});
    RunAboutBox();
    // Checked after the box has closed, so a fault in any step of the script fails the test.
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(AboutBox, ItsProgramIconExists) {
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {DialogAction::look([](WindowId box) {
              bool found = false;
              // The icon's control is found by the name of its icon among all the child windows,
              // so the test does not depend on the control's number.
              for (const WindowId control : platform::ChildWindows(box)) {
                  found = found || platform::FindWindow(control)->iconName == "AA_Zovurid";
              }
              EXPECT_TRUE(found);
          }),
          DialogAction::close()}});
    RunAboutBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(AboutBox, OpeningItSeedsTheGeneratorFromTheClock) {
    SeedRandom(12345);
    // These are the draws that would follow if the box left the generator alone.
    const std::vector<int> unseeded = Draws(4);
    // Seeding again puts the generator back where it was before those draws. Without it the later
    // list would differ from the first even if the box did no seeding.
    SeedRandom(12345);
    const auto before = std::uint64_t(std::time(nullptr));
    Headless().dialogScripts.push_back({"AboutBox", {DialogAction::click(150)}});
    RunAboutBox();
    const auto after = std::uint64_t(std::time(nullptr));
    // Drawn before the loop below, which seeds the generator again on every turn.
    const std::vector<int> drawn = Draws(4);
    EXPECT_NE(drawn, unseeded);
    bool clockSeed = false;
    // The clock counts whole seconds and may tick while the box runs. Every second from before to
    // after is tried: with 1000 and 1001, both seeds are, and one of them must give the same
    // draws.
    for (std::uint64_t seed = before; seed <= after; ++seed) {
        SeedRandom(seed);
        clockSeed = clockSeed || Draws(4) == drawn;
    }
    EXPECT_TRUE(clockSeed);
}

TEST_F(AboutBox, ItsButtonsOpenTheAddressesAndTheBoxStaysOpen) {
    bool openAfterMail = false;
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {DialogAction::click(154), DialogAction::look([&](WindowId box) {
              // Looked at between the two clicks, because by the end of the script the box has
              // been closed by its OK button in any case.
              openAfterMail = !platform::FindWindow(box)->ended;
              // The focus is back on the OK button and does not stay on the button just clicked.
              EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, 150));
          }),
          DialogAction::click(156), DialogAction::click(150)}});
    RunAboutBox();
    EXPECT_TRUE(openAfterMail);
    // The list is in the order of the clicks, mail first.
    EXPECT_EQ(Headless().openedAddresses,
              (std::vector<std::string>{kContactMailAddress, kHomePageAddress}));
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(std::string(kContactMailAddress).rfind("mailto:", 0), 0u);
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(AboutBox, AnAddressTheDesktopCannotOpenIsToldInABox) {
    // Makes each attempt to open an address fail, so the box has to report it.
    Headless().openAddressSucceeds = false;
    bool openAfterBoxes = false;
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {DialogAction::click(154), DialogAction::click(156), DialogAction::look([&](WindowId box) {
              // The look step comes after both clicks, so the box has outlived two failures and
              // not just one.
              openAfterBoxes = !platform::FindWindow(box)->ended;
              EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, 150));
          }),
          DialogAction::click(150)}});
    RunAboutBox();
    EXPECT_TRUE(openAfterBoxes);
    // The size is asserted first because the checks below index both entries.
    ASSERT_EQ(Headless().shownBoxes.size(), 2u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              "Unable to write an e-mail message to contact@quillmont.example.org:\nno mail "
              "program is set up on this desktop.");
    EXPECT_EQ(Headless().shownBoxes[1].text, "Unable to open https://quillmont.example.org/:\nno "
                                             "web browser is set up on this desktop.");
    for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
        EXPECT_EQ(box.title, "About Quillmont");
        EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
    }
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

} // namespace
