#pragma once
// The private part of every kit window: its widgets, its backing image, its frame (caption,
// menu bar, state) when it has one, what is attached to it, and the path of its events.
//
// The outer widget is the one that is moved, sized, shown and hidden; the canvas widget is drawn
// on and takes the input. They are the same widget for plain windows and dialogs. Controls have
// no canvas: they report to the window that holds them.
#include "kit/gui/Window.h"
#include "kit/gui/private/CanvasWidget.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class ChildArea;
class Control;
class DrawingSurface;
class FrameHost;
class KeyRouter;
class Surface;
class QKeyEvent;
class QListWidget;
class QMouseEvent;

namespace kit {
// The property of a control's widget that holds its id.
inline constexpr const char* kControlIdProperty = "kitId";
// The property of a window's outer widget whose size only the program changes: the desktop is
// told it cannot be resized.
inline constexpr const char* kFixedSizeProperty = "kitFixedSize";
} // namespace kit

class WindowPrivate {
public:
    explicit WindowPrivate(Window& owner);
    WindowPrivate(const WindowPrivate&) = delete;
    WindowPrivate& operator=(const WindowPrivate&) = delete;
    virtual ~WindowPrivate();

    Window& Owner() const { return m_owner; }
    Window* Parent() const { return m_parent; }
    void SetParent(Window* parent) { m_parent = parent; }

    // owned: the window deletes the outer widget (bound controls leave theirs to the dialog).
    void SetWidgets(QWidget* outer, CanvasWidget* canvas, bool owned);
    QWidget* Outer() const { return m_outer; }
    CanvasWidget* Canvas() const { return m_canvas; }
    Surface* GetSurface() const { return m_surface.get(); }
    // What the drawing calls of the window paint on: the backing image, or a printer's page.
    virtual DrawingSurface* Drawing() const;
    FrameHost* Frame() const { return m_frame.get(); }
    void SetFrame(std::unique_ptr<FrameHost> frame);

    // Hands an event to the window's Dispatch, unless the window is being destroyed.
    long Send(const Event& event);
    // Called first by the window's destructor: from now on no event reaches it.
    void Detach();

    // The kit's default handling of a system close.
    virtual long DefaultClose(const Event& event);
    // Keys that controls report before the window sees them: Enter in a list box, and in
    // dialogs Esc and Enter; 1 when the key was taken.
    virtual bool PreTranslateKey(QKeyEvent& key);
    // Drawing windows take Tab and Shift+Tab as keys; dialogs move the focus with them.
    virtual bool TakesTab() const { return true; }
    // 1 for windows inside another window's canvas: they pass commands and help on.
    virtual bool isChild() const;

    // Controls held by this window: their widgets by id (from a template, or created on it),
    // and the kit objects bound to the ids.
    void AddControlWidget(int id, QWidget* widget);
    QWidget* ControlWidget(int id) const;
    void Bind(int id, Control* control);
    void Unbind(int id, Control* control);
    Control* Bound(int id) const;
    // A control of this window reports an event; the result is the handler's (0: not handled).
    long ReportControl(EventKind kind, int id);
    void ReportScroll(EventKind kind, int id, ScrollType type, int position);

    // The list box of this window that holds the focus, or null.
    QListWidget* FocusedList() const;
    void OnKey(QKeyEvent& key, bool down);
    void OnFocus(bool gained);
    void OnMouse(QMouseEvent& mouse, EventKind kind);
    bool HelpEnabledInChain() const;

    Menu* menu = nullptr;
    Accel* accel = nullptr;
    bool helpEnabled = false;
    // MouseTrap(1) until MouseTrap(0) or the release of the last held button.
    bool mouseTrapped = false;
    Pointer* pointer = nullptr;
    int controlId = 0;
    // The container of child windows, for the main frame.
    std::unique_ptr<ChildArea> childArea;
    // The context of the window's signal connections: they end with it.
    QObject context;

private:
    Window& m_owner;
    Window* m_parent = nullptr;
    QPointer<QWidget> m_outer;
    QPointer<CanvasWidget> m_canvas;
    bool m_owned = false;
    bool m_detached = false;
    std::unique_ptr<Surface> m_surface;
    std::unique_ptr<FrameHost> m_frame;
    std::unique_ptr<KeyRouter> m_keys;
    std::vector<std::pair<int, QPointer<QWidget>>> m_controlWidgets;
    std::map<int, Control*> m_bound;
};
