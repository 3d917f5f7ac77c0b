#pragma once
// A top level application window: menu bar above the canvas, managed by the desktop. The main
// frame's bar shows the active child's menu (its child area decides); any other shows its
// window's menu, hidden while that has no items.
#include "kit/gui/private/FrameHost.h"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

class CanvasWidget;
class WindowPrivate;

class TopFrameWidget : public QWidget {
public:
    explicit TopFrameWidget(WindowPrivate& window);
    void Detach() { m_window = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    WindowPrivate* m_window;
};

class TopFrame : public FrameHost {
public:
    // Builds the frame's widgets and gives them to the window.
    explicit TopFrame(WindowPrivate& window);

    void Detach() override;
    void SetCaption(const QString& caption) override;
    QString Caption() const override;
    void SetIcon(const QImage& icon) override;
    void SetDecoration(FrameDecoration decoration, bool on) override;
    void MenuChanged() override;
    QMenuBar& Bar() const { return *m_menuBar; }
    // The desktop's first place for a main frame, until the program places it itself: most of
    // the free area of the screen (without the desktop's panels), centred on it.
    void TakeMainFramePlace();
    void Show(ShowState state) override;
    void Hide() override;
    bool isMinimised() const override;
    bool isMaximised() const override;
    bool EndsLoop() const override { return true; }
    void Activate() override;

private:
    WindowPrivate* m_window;
    QPointer<TopFrameWidget> m_widget;
    QPointer<QMenuBar> m_menuBar;
};
