#pragma once
// The container of child application windows inside the main frame's canvas: which child is
// active (its title is highlighted and it has the keys), the layouts of ShellWindow::Arrange,
// the row of minimised children along the bottom edge, and maximised children that follow the
// canvas's size.
//
// The main frame has the one menu bar: it shows the active child's menu, or the frame's own
// while no child with a menu is active. The items still report to the window that owns the menu.
// Any press inside a child frame (caption, border, title buttons, canvas) activates that child.
#include "kit/gui/ShellWindow.h"

#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <vector>

class ChildFrame;
class QWidget;
class WindowPrivate;

// The property that marks a panel (a dialog inside the frame's canvas).
inline constexpr const char* kPanelProperty = "kitPanel";

class ChildArea : public QObject {
public:
    // frame: the main frame's window, whose canvas holds the children and whose bar is given.
    ChildArea(WindowPrivate& frame, QMenuBar& frameMenuBar);
    ~ChildArea() override;

    QWidget& Canvas() const { return *m_canvas; }
    QMenuBar* Bar() const { return m_frameMenuBar; }
    void Add(ChildFrame* frame);
    void Remove(ChildFrame* frame);
    // null: no child is active.
    void Activate(ChildFrame* frame);
    // A frame was hidden or minimised: when it was active, the topmost shown one takes over.
    void FrameHidden(ChildFrame* frame);
    void Arrange(int style);
    void PlaceMinimised();
    // Shows the menu of the active child, or the frame's own, on the frame's bar.
    void ShowMenu();
    // A child's menu changed: shown again when that child is the active one.
    void ChildMenuChanged(ChildFrame* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusChanged(QWidget* now);
    ChildFrame* FrameOf(QWidget* widget) const;
    std::vector<ChildFrame*> Shown(bool minimised) const;
    void Cascade(const std::vector<ChildFrame*>& frames, const QRect& area);
    void SideBySide(const std::vector<ChildFrame*>& frames, const QRect& area);
    void RaisePanels();

    WindowPrivate& m_frame;
    QPointer<QWidget> m_canvas;
    QPointer<QMenuBar> m_frameMenuBar;
    std::vector<ChildFrame*> m_frames; // oldest first
    ChildFrame* m_active = nullptr;
};
