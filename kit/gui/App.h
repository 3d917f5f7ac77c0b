#pragma once
// The application object: the connection to the desktop, the message loop and the program's
// idle callback.
//
// The idle step (the callback, with the flag 0) runs only when there is work for it, never as a
// fixed poll, so a program that waits uses no processor time:
// - once after a burst of input has been handled (keys, mouse, wheel, window activation, closes,
//   socket activity), when the loop is about to wait again, and once after a modal run ended;
// - at a moment the program asked for with WakeIdleAt (the banner's close, the autosave
//   reminder): one step per request, at that moment or as soon after it as the loop is free;
// - every interval of a repeating request, from StartIdleRepeat until StopIdleRepeat (auto-scroll
//   while a drag is held outside the cells, about every 15 ms).
// It does not run while a modal dialog, message box, file dialog or print job runs its own loop
// (a print job runs one step between its pages itself); what fell due meanwhile runs once after
// the run. At start the application also reads the desktop's system values, colours,
// resolution and locale into the kit's base, resets the numeric locale to "C" and installs the
// desktop's warning sound.
#include <cstdint>
#include <functional>
#include <memory>

struct AppPrivate;

class App {
public:
    using IdleCallback = std::function<void(int flag)>;

    // argc and argv must outlive the application, as those of main do. One per process.
    App(int& argc, char** argv, IdleCallback idle);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // Runs the message loop until Quit; returns at once when Quit came first.
    int Run();
    // Ends the message loop (and any modal loop running inside it).
    static void Quit();
    // The application object of the process; null before it exists and after it is destroyed.
    static App* Instance();

    // One idle step at a moment of kit::MonotonicMilliseconds() (kit/base/Clock.h); a moment that
    // has passed runs it as soon as the loop is free. Each call is one request: a program that
    // wants several moments calls it for each. Before the application exists it does nothing.
    static void WakeIdleAt(std::uint64_t milliseconds);
    // Starts an idle step every intervalMs milliseconds (at least 1) while a condition lasts;
    // returns the request's number (above 0; 0 before the application exists). Requests are
    // independent: each runs until its own StopIdleRepeat.
    static int StartIdleRepeat(int intervalMs);
    // Ends a repeating request; an unknown or ended number (0 included) changes nothing.
    static void StopIdleRepeat(int request);

private:
    std::unique_ptr<AppPrivate> m_d;
};
