#pragma once
// The application object: the connection to the desktop, the message loop and the program's
// idle callback.
//
// The idle callback runs with the flag 0 on a short timer (every 15 ms) while the message loop
// waits, so that an idle program uses hardly any processor time; it does not run while a modal
// dialog, message box, file dialog or print job runs its own loop. At start the application also
// reads the desktop's system values, colours, resolution and locale into the kit's base, resets
// the numeric locale to "C" and installs the desktop's warning sound.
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

private:
    std::unique_ptr<AppPrivate> m_d;
};
