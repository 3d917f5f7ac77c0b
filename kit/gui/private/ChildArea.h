#pragma once
// The container of child application windows inside the main frame's canvas: which child is
// active (its title is highlighted, its menu bar is live and it has the keys), the layouts of
// ShellWindow::Arrange, the row of minimised children along the bottom edge, and maximised
// children that follow the canvas's size.
//
// Only one menu bar of the main window takes mnemonic keys at a time: the active child's, or
// the frame's own while no child is active.
#include "kit/gui/ShellWindow.h"

#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <vector>

class ChildFrame;
class QWidget;

// The property that marks a panel (a dialog inside the frame's canvas).
inline constexpr const char* kPanelProperty = "kitPanel";

class ChildArea : public QObject {
public:
    ChildArea(QWidget& canvas, QMenuBar& frameMenuBar);
    ~ChildArea() override;

    QWidget& Canvas() const { return *m_canvas; }
    void Add(ChildFrame* frame);
    void Remove(ChildFrame* frame);
    // null: no child is active.
    void Activate(ChildFrame* frame);
    // A frame was hidden or minimised: when it was active, the topmost shown one takes over.
    void FrameHidden(ChildFrame* frame);
    void Arrange(int style);
    void PlaceMinimised();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusChanged(QWidget* now);
    ChildFrame* FrameOf(QWidget* widget) const;
    std::vector<ChildFrame*> Shown(bool minimised) const;
    void Cascade(const std::vector<ChildFrame*>& frames, const QRect& area);
    void SideBySide(const std::vector<ChildFrame*>& frames, const QRect& area);
    void RaisePanels();

    QPointer<QWidget> m_canvas;
    QPointer<QMenuBar> m_frameMenuBar;
    std::vector<ChildFrame*> m_frames; // oldest first
    ChildFrame* m_active = nullptr;
};
