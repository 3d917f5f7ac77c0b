#include "shell/AppMain.h"

#include "core/BaseServices.h"
#include "core/SystemServices.h"
#include "kit/gui/App.h"
#include "kit/gui/DialogWindow.h"
#include "kit/gui/SessionEnd.h"
#include "shell/windows/InfoBanner.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <cstdint>
#include <string>
#include <unistd.h>

namespace {

MainWindow* g_mainWindow = nullptr;
std::uint64_t g_bannerCloseTime = 0;
std::function<void(MainWindow&)> g_beforeLoopHook;
InfoBanner* g_banner = nullptr;

constexpr std::uint64_t kBannerMilliseconds = 2000;

// The executable's own path, so that the program directory is found whatever the launch (a
// relative argv[0], a name found on PATH, a symbolic link).
std::string ExecutablePath(char** argv) {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0) return std::string(buffer, static_cast<size_t>(length));
    return argv && argv[0] ? std::string(argv[0]) : std::string();
}

void CloseBanner() {
    delete g_banner;
    g_banner = nullptr;
}

// Modeless, and painted at once so that it shows before the message loop starts.
void OpenBanner(MainWindow& frame) {
    g_banner = new InfoBanner(&frame, 0);
    g_banner->RePaint();
    g_banner->Show(ShowNormal);
    g_banner->Update();
    g_bannerCloseTime = CurrentMilliseconds() + kBannerMilliseconds;
    App::WakeIdleAt(g_bannerCloseTime + 1);
}

} // namespace

int AppMain(App& app, int argc, char** argv) {
    g_mainWindow = nullptr;
    CloseBanner();
    const std::string programPath = ExecutablePath(argv);
    BaseServices services(programPath.c_str());
    g_mainWindow = new MainWindow();
    // A logout asks the worksheets' close questions, as the system menu's Close does.
    kit::SetSessionEndQuestion([] { return g_mainWindow ? g_mainWindow->QueryCloseAll() : 1; });
    g_mainWindow->StartUp(argc > 1 && argv[1] ? argv[1] : "");
    g_mainWindow->Show(ShowNormal);
    g_mainWindow->SetFocus();
    // A worksheet named on the command line was loaded before the frame showed, so no window of
    // it could take the focus then: its window takes it now, as a window opened later would.
    if (g_mainWindow->WorksheetCount() > 0) g_mainWindow->Worksheets().back()->FocusWindow();
    OpenBanner(*g_mainWindow);
    if (g_beforeLoopHook) g_beforeLoopHook(*g_mainWindow);
    app.Run();
    kit::SetSessionEndQuestion(nullptr);
    CloseBanner();
    MainWindow* frame = g_mainWindow;
    g_mainWindow = nullptr;
    delete frame;
    return 0;
}

void AppIdleTick(int flag) {
    if (g_banner && CurrentMilliseconds() > g_bannerCloseTime) {
        CloseBanner();
        return;
    }
    if (flag == 0 && g_mainWindow) g_mainWindow->IdleTick(0);
}

MainWindow* AppMainWindow() {
    return g_mainWindow;
}

int isBannerOpen() {
    return g_banner ? 1 : 0;
}

void SetBeforeLoopHookForTests(std::function<void(MainWindow&)> hook) {
    g_beforeLoopHook = std::move(hook);
}
