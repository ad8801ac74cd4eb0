// Dialogs from templates driven by their procedure, and the controls a procedure works with.
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/dialog_template.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "resources/dialog_templates.h"
#include "tests/support/headless.h"

namespace {

using platform::ControlKind;
using platform::DialogAction;
using platform::Message;
using platform::NumberEntry;
using platform::WindowId;

// The tests queue a script in the headless back end and then call RunDialog, which builds the box
// from its template, plays the script's actions against it and hands the resulting messages to the
// test's procedure. The script must be queued before RunDialog, because that call returns when the
// box is done. The procedure ends the box with EndDialog, whose number becomes the result. The
// last two tests open no dialog: they put controls on a plain child window and work them directly.
class Dialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::CreateMainWindow({"Main", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
    }
};

TEST_F(Dialogs, AreBuiltFromTheirTemplate) {
    const platform::DialogTemplate& about = *resources::FindDialogTemplate("AboutBox");
    // Filled from inside the look action, so it also shows whether that action ran.
    std::vector<std::pair<int, std::string>> seen;
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {DialogAction::look([&](WindowId box) {
              const platform::Rect rect = platform::WindowRectangle(box);
              EXPECT_EQ(rect.width(), platform::DialogUnitsToPixelsX(about.width));
              EXPECT_EQ(rect.height(), platform::DialogUnitsToPixelsY(about.height));
              for (const platform::ControlTemplate& control : about.controls) {
                  // Controls with a negative id are passed over, since the lookup below finds a
                  // control's window by its id.
                  if (control.id < 0) {
                      continue;
                  }
                  const platform::WindowRecord& made =
                      *platform::FindWindow(platform::ControlWindow(box, control.id));
                  EXPECT_EQ(made.control, control.kind);
                  // The template counts in dialog units and the window record in pixels, so both
                  // edges are converted before they are compared.
                  EXPECT_EQ(made.rect.left, platform::DialogUnitsToPixelsX(control.x));
                  EXPECT_EQ(made.rect.top, platform::DialogUnitsToPixelsY(control.y));
                  seen.emplace_back(control.id, made.text);
              }
          }),
          DialogAction::click(150)}});
    platform::RunDialog("AboutBox", [](WindowId box, const Message& message) {
        if (message.number == platform::kCommandMessage) {
            platform::EndDialog(box, 1);
        }
    });
    // Four of the box's controls have an id of zero or more. Without this count the test would
    // pass even if the look action had never run, since its expectations would never have been
    // tried.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(Dialogs, TheProcedureSeesInitPaintAndCommandsAndEndsWithItsResult) {
    std::vector<std::uint32_t> got;
    Headless().dialogScripts.push_back(
        {"AboutBox", {DialogAction::click(154), DialogAction::click(150)}});
    const int result = platform::RunDialog("AboutBox", [&](WindowId box, const Message& message) {
        // A command is noted by the id it carries and any other message by its number, so one list
        // shows the order of both. Clicks on 154 and 150 therefore appear as 154 and 150.
        got.push_back(message.number == platform::kCommandMessage ? message.wParam
                                                                  : message.number);
        // The click on 154 is noted but must not end the box, otherwise the script's second click
        // would have no box to go to.
        if (message.number == platform::kCommandMessage && message.wParam == 150) {
            platform::EndDialog(box, 7);
        }
    });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(got, (std::vector<std::uint32_t>{platform::kInitDialogMessage,
                                               platform::kPaintMessage, 154, 150}));
    // By the time RunDialog returns, the box is no longer among the main window's children.
    EXPECT_TRUE(platform::ChildWindows(platform::MainWindow()).empty());
}

TEST_F(Dialogs, AnUnknownTemplateOpensNothing) {
    // A null procedure will do here, because no box is opened that could send it a message. The
    // result is then -1.
    EXPECT_EQ(platform::RunDialog("NoSuchBox", nullptr), -1);
    EXPECT_TRUE(Headless().shownDialogs.empty());
}

TEST_F(Dialogs, ADialogItsScriptLeavesOpenIsClosedAndReported) {
    // With no actions the script is over while the box is still open. The box is then sent a close
    // message, which the procedure answers by ending it with -1.
    Headless().dialogScripts.push_back({"AboutBox", {}});
    const int result = platform::RunDialog("AboutBox", [](WindowId box, const Message& message) {
        if (message.number == platform::kCloseMessage) {
            platform::EndDialog(box, -1);
        }
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Headless().scriptFaults,
              std::vector<std::string>{"AboutBox left open by its script"});
}

// A procedure that adds a check box, an edit and a scroll bar to the box and reads them at OK.
TEST_F(Dialogs, ScriptsClickTypeAndScrollAsAPersonWould) {
    NumberEntry entry;
    bool checked = false;
    int position = 0;
    // The actions are played in this order, and the click on 150 must come last because the
    // procedure reads the controls there and ends the box.
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {DialogAction::click(103), DialogAction::type(200, " 42 "),
          DialogAction::scroll(100, platform::kScrollPageRight),
          DialogAction::scroll(100, platform::kScrollThumbReleased, -3),
          DialogAction::click(150)}});
    platform::RunDialog("AboutBox", [&](WindowId box, const Message& message) {
        switch (message.number) {
        case platform::kInitDialogMessage:
            platform::CreateControl(box, {ControlKind::CheckBox, 103, "Plain", {0, 0, 50, 10}});
            platform::CreateControl(box, {ControlKind::NumberEdit, 200, "", {0, 20, 50, 30}});
            platform::CreateControl(box,
                                    {ControlKind::HorizontalScrollBar, 100, "", {0, 40, 100, 50}});
            // The range has to be in place before the first scroll action, since positions are
            // held to it: the 9 set later becomes 5, while -3 lies inside and stays.
            platform::SetScrollRange(box, 100, -5, 5);
            break;
        case platform::kCommandMessage:
            if (message.wParam == 103) {
                // A click reports the command but leaves the mark alone, so the procedure turns it
                // over itself. One click takes it from unchecked to checked; if the click turned
                // it as well, the box would end unchecked.
                platform::CheckControl(box, 103, !platform::IsControlChecked(box, 103));
            } else if (message.wParam == 150) {
                // The three values are copied out before EndDialog, while the box and its controls
                // still exist.
                entry = platform::ReadUnsignedNumber(box, 200);
                checked = platform::IsControlChecked(box, 103);
                position = platform::ScrollPosition(box, 100);
                platform::EndDialog(box, 1);
            }
            break;
        case platform::kHorizontalScrollMessage:
            if (platform::ScrollRequestOf(message) == platform::kScrollPageRight) {
                // For a scroll message lParam carries the id of the scroll bar, here 100, and can
                // be passed on as the control's id.
                platform::SetScrollPosition(box, message.lParam, 9);
            } else if (platform::ScrollRequestOf(message) == platform::kScrollThumbReleased) {
                // The page request before this one asked for 9, beyond the upper end of the range,
                // and the bar stopped at 5.
                EXPECT_EQ(platform::ScrollPosition(box, message.lParam), 5);
                platform::SetScrollPosition(box, message.lParam,
                                            platform::ScrollPositionOf(message));
            }
            break;
        default:
            break;
        }
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(entry.status, NumberEntry::Status::Number);
    // The spaces typed around 42 are not part of the number.
    EXPECT_EQ(entry.value, 42u);
    EXPECT_EQ(position, -3);
}

TEST_F(Dialogs, NumberEditsTellEmptyFromNotANumber) {
    // Controls need no dialog around them: a child window without a procedure is enough to hold
    // them.
    const WindowId window = platform::CreateChildWindow(platform::MainWindow(), {}, {}, false, {});
    platform::CreateControl(window, {ControlKind::NumberEdit, 200, "", {}});
    // Blanks alone count as empty, and blanks at the ends are ignored, but one between digits
    // spoils the number. 4294967295 is the largest value 32 bits hold, so 4294967296 is refused
    // rather than wrapped round to 0. Whatever is not a number reads as value 0, which is why
    // callers must look at the status to tell it from a typed 0.
    const struct {
        const char* text;
        NumberEntry::Status status;
        std::uint32_t value;
    } kEntries[] = {
        {"", NumberEntry::Status::Empty, 0},
        {"   ", NumberEntry::Status::Empty, 0},
        {"0", NumberEntry::Status::Number, 0},
        {" 120 ", NumberEntry::Status::Number, 120},
        {"4294967295", NumberEntry::Status::Number, 4294967295u},
        {"4294967296", NumberEntry::Status::NotNumber, 0},
        {"12a", NumberEntry::Status::NotNumber, 0},
        {"-3", NumberEntry::Status::NotNumber, 0},
        {"1 2", NumberEntry::Status::NotNumber, 0},
    };
    for (const auto& entry : kEntries) {
        platform::SetControlText(window, 200, entry.text);
        const NumberEntry read = platform::ReadUnsignedNumber(window, 200);
        // The quotation marks make entries of blanks visible in a failure's text.
        EXPECT_EQ(read.status, entry.status) << '"' << entry.text << '"';
        EXPECT_EQ(read.value, entry.value) << '"' << entry.text << '"';
    }
}

TEST_F(Dialogs, RadioButtonsAreCheckedOneOfAGroup) {
    const WindowId window = platform::CreateChildWindow(platform::MainWindow(), {}, {}, false, {});
    for (int id = 1000; id < 1003; ++id) {
        platform::CreateControl(window, {ControlKind::RadioButton, id, "", {}});
    }
    // The arguments are the first and last id of the group, both included, and then the one to
    // check.
    platform::CheckRadioButton(window, 1000, 1002, 1001);
    EXPECT_FALSE(platform::IsControlChecked(window, 1000));
    EXPECT_TRUE(platform::IsControlChecked(window, 1001));
    // Nothing unchecks 1001 by hand; checking 1002 within the same group clears it.
    platform::CheckRadioButton(window, 1000, 1002, 1002);
    EXPECT_FALSE(platform::IsControlChecked(window, 1001));
    EXPECT_TRUE(platform::IsControlChecked(window, 1002));
}

} // namespace
