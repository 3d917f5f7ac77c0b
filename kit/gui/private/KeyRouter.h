#pragma once
// The way of a key through a window, in this order: the dialog's own keys (Esc, Enter), the
// window's accelerator table (a key found there becomes a menu command and never reaches
// KeyDown or KeyUp), F1 as a help request, and finally KeyDown or KeyUp.
//
// An accelerator marked lone acts when its key is released, and only when no other key was
// pressed since the key went down.
#include <QKeyEvent>
#include <set>

class WindowPrivate;

class KeyRouter {
public:
    explicit KeyRouter(WindowPrivate& window) : m_window(window) {}

    void Key(QKeyEvent& key, bool down);
    // The window lost the focus: keys pressed before are forgotten.
    void Reset();
    // 1 when the window's accelerator table holds the key.
    static bool isAccelerator(const WindowPrivate& window, const QKeyEvent& key);

private:
    void Press(QKeyEvent& key);
    void Release(QKeyEvent& key);
    bool Accelerate(const QKeyEvent& key);

    WindowPrivate& m_window;
    int m_loneKey = 0; // the Qt key of a lone accelerator waiting for its release
    int m_loneCommand = 0;
    std::set<int> m_translated; // keys whose press became a command: their release is swallowed
};
