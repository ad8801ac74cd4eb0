// The program's run from the single-instance check to shutdown.
#include "shell/program.h"

#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/single_instance.h"
#include "platform/windows.h"
#include "shell/about_box.h"
#include "shell/engine_steps.h"
#include "shell/main_window.h"
#include "shell/match_boxes.h"
#include "shell/match_handlers.h"
#include "shell/match_window_hooks.h"
#include "shell/match_windows.h"
#include "shell/menu_commands.h"
#include "shell/series_steps.h"
#include "shell/start_up.h"
#include "shell/title_screen.h"

namespace {

// The run takes the single-instance lock, builds the main window, installs the steps and handlers,
// and has a database chosen and loaded before the message loop starts. Once the window exists,
// each return goes through ShutDown, which releases what was acquired and passes the exit code on.
// A refused second copy returns -1 earlier, with no window or lock of its own to release.
constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;
constexpr platform::Colour kGreen{0, 128, 0};

// What the program releases however its run ends, once the main window exists.
int ShutDown(platform::WindowId main, int code) {
    FreeTables();
    platform::DestroyWindow(main);
    platform::ReleaseSingleInstanceLock();
    return code;
}

} // namespace

int RunZovurid() {
    if (!platform::AcquireSingleInstanceLock("Quillmont")) {
        platform::ShowMessageBox("Can not run two copies of Quillmont.", "Quillmont");
        return -1;
    }
    LoadStartUpOptions();
    LeagueComplete = 1;
    ReplayState = 0;
    const platform::Size screen = platform::ScreenSize();
    // Half the spare width and height centres the window: a 1024 by 768 screen gives left 192 and
    // top 144.
    const int left = (screen.width - kStartWidth) / 2;
    const int top = (screen.height - kStartHeight) / 2;
    const platform::WindowId main =
        platform::CreateMainWindow({"Quillmont",
                                    {left, top, left + kStartWidth, top + kStartHeight},
                                    kGreen,
                                    "Zovurid",
                                    ZovuridProc});
    InstallMainMenu();
    InstallEngineSteps();
    InstallSeriesSteps();
    InstallMatchBoxes();
    InitToolbar(ToolbarButtons);
    CreateMatchWindows(main);
    InstallMatchWindows();
    // The installed set is copied, given the title painter and put back, so the other handlers
    // stay as they were.
    MatchHandlers handlers = InstalledMatchHandlers();
    handlers.paintTitleScreen = PaintTitleScreen;
    InstallMatchHandlers(handlers);
    SizeMainWindow(true);
    RunAboutBox();
    if (!PickDatabaseFile()) {
        // Leaving without picking a database is an ordinary exit with 0, while a failed load below
        // exits with -1.
        return ShutDown(main, 0);
    }
    if (!LoadChosenDatabase()) {
        return ShutDown(main, -1);
    }
    EnableMenusForRecordedData();
    platform::ShowWindow(main, true);
    platform::RepaintWindow(main);
    // The loop runs as an argument, so it has finished before ShutDown frees the tables and
    // destroys the window.
    return ShutDown(main, platform::RunMessageLoop());
}
