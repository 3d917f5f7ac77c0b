#pragma once
// The widget of a window's canvas: it shows the backing image and hands its input, size and
// focus events to the window.
#include <QWidget>

class WindowPrivate;

class CanvasWidget : public QWidget {
public:
    CanvasWidget(WindowPrivate& window, QWidget* parent);
    // The window is going away: events are no longer passed on.
    void Detach() { m_window = nullptr; }
    WindowPrivate* Window() const { return m_window; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool MoveFocusInside(bool next);

    WindowPrivate* m_window;
};
