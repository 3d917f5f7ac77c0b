#pragma once
// The program's entry into its own logic, called by main once the kit's application exists.
//
// Start-up (AppMain): the base services (with the executable's real path), the main frame,
// StartUp with the first command-line argument, the frame shown and focused, the start-up banner
// shown at once; then the message loop until the quit message; then the frame is deleted (its
// worksheets removed unasked, the settings written) and the base services after it.
//
// Idle step (AppIdleTick): the kit calls it only when something is due. The banner closes at the
// first idle step after its close time (2000 ms after start) and that step does nothing else;
// otherwise the frame's IdleTick runs. Every program-wide moment (the banner's close, the save
// reminder) asks the kit for an idle step at its due time (App::WakeIdleAt).
#include <functional>

class App;
class MainWindow;

int AppMain(App& app, int argc, char** argv);
void AppIdleTick(int flag);

// The one main frame; null before AppMain creates it and after it is deleted.
MainWindow* AppMainWindow();
// 1 while the start-up banner is open.
int isBannerOpen();

// Test seam: runs with the frame just before the message loop starts (after the banner opened).
void SetBeforeLoopHookForTests(std::function<void(MainWindow&)> hook);
