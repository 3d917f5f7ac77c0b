#pragma once
// A child application window inside the main frame's canvas: a border for sizing, a title bar
// with icon, caption and the minimise, maximise and close buttons, and its canvas. Its menu
// shows on the main frame's bar while it is active. A press anywhere in the frame activates it:
// the frame widget takes click focus and hands it to the canvas, so that Qt's click focus never
// falls through to the main frame's canvas. The close button is the system menu's Close and
// reaches the window as such.
#include "kit/gui/private/FrameHost.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>

class CanvasWidget;
class ChildArea;
class QToolButton;
class WindowPrivate;

class ChildFrame;

// The title bar: a drag moves the frame, a double click maximises or restores it. A caption too
// long for the room before the buttons is cut with "…". The buttons are drawn as buttons of
// their own, so their glyphs read the same on the active and the inactive caption; a minimised
// frame offers restore and close.
class TitleBar : public QWidget {
public:
    TitleBar(ChildFrame& frame, QWidget* parent);
    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    // The caption as drawn at the bar's width.
    QString ShownCaption() const;
    // The buttons shown, left to right: "minimise", "maximise" or "restore", "close".
    QStringList ShownButtons() const;
    void SetIcon(const QImage& icon);
    void SetActive(bool active);
    void SetButton(FrameDecoration decoration, bool on);
    void ShowStateButtons(ShowState state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QToolButton* AddButton(int standardIcon);
    int CaptionLeft() const;
    void ShowMinimiseButton();

    ChildFrame& m_frame;
    QString m_caption;
    QImage m_icon;
    bool m_active = false;
    bool m_minimiseAllowed = true;
    bool m_restore = false;
    bool m_minimised = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    QToolButton* m_minimise;
    QToolButton* m_maximise;
    QToolButton* m_close;
};

// The frame widget: its border sizes the frame.
class ChildFrameWidget : public QFrame {
public:
    ChildFrameWidget(ChildFrame& frame, QWidget* parent);
    void Detach() { m_frame = nullptr; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int EdgesAt(QPoint point) const;
    void ShowEdgeCursor(int edges);

    ChildFrame* m_frame;
    int m_edges = 0; // the edges being dragged
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
};

class ChildFrame : public FrameHost {
public:
    ChildFrame(WindowPrivate& window, ChildArea& area);
    ~ChildFrame() override;

    void Detach() override;
    void SetCaption(const QString& caption) override;
    QString Caption() const override;
    void SetIcon(const QImage& icon) override;
    void SetDecoration(FrameDecoration decoration, bool on) override;
    void MenuChanged() override;
    void Show(ShowState state) override;
    void Hide() override;
    bool isMinimised() const override { return m_state == ShowMinimised; }
    bool isMaximised() const override { return m_state == ShowMaximised; }
    bool EndsLoop() const override { return false; }

    WindowPrivate* Window() const { return m_window; }
    QWidget* Widget() const { return m_widget; }
    QWidget* Title() const { return m_title; }
    ChildArea* Area() const { return m_area; }
    bool isSizable() const { return m_sizable; }
    bool isShown() const;
    void SetActive(bool active);
    // The close button.
    void SystemClose();
    void ToggleMaximised();
    void Activate() override;
    // The main frame went away before this child.
    void AreaGone() { m_area = nullptr; }
    // A maximised frame fills the area again after the area changed its size.
    void FollowArea();
    // Sets the frame to its normal state at a place.
    void PlaceNormal(const QRect& geometry);

private:
    void SetState(ShowState state);

    WindowPrivate* m_window;
    ChildArea* m_area;
    QPointer<ChildFrameWidget> m_widget;
    TitleBar* m_title;
    CanvasWidget* m_canvas;
    ShowState m_state = ShowNormal;
    QRect m_normal;
    bool m_sizable = true;
};
