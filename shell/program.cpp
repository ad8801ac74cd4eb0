// The program's run from the single-instance check to shutdown.
#include "shell/program.h"

#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/single_instance.h"
#include "platform/windows.h"
#include "shell/about_box.h"
#include "shell/game_messages.h"
#include "shell/main_window.h"
#include "shell/menu_commands.h"

namespace {

constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;
constexpr platform::Colour kGreen{0, 128, 0};

} // namespace

int RunZovurid() {
    if (!platform::AcquireSingleInstanceLock("Quillmont")) {
        platform::ShowMessageBox("Can not run two copies of Quillmont.", "Quillmont");
        return -1;
    }
    const platform::Size screen = platform::ScreenSize();
    const int left = (screen.width - kStartWidth) / 2;
    const int top = (screen.height - kStartHeight) / 2;
    const platform::WindowId main =
        platform::CreateMainWindow({"Quillmont",
                                    {left, top, left + kStartWidth, top + kStartHeight},
                                    kGreen,
                                    "Zovurid",
                                    ZovuridProc});
    InstallMainMenu();
    RunAboutBox();
    platform::ShowWindow(main, true);
    platform::RepaintWindow(main);
    const int code = platform::RunMessageLoop();
    NetShutdown();
    platform::DestroyWindow(main);
    platform::ReleaseSingleInstanceLock();
    return code;
}
