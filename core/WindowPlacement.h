#pragma once
// The stored position, size and show state of a window: the frame and the messages window in
// the settings file, and the table windows that a worksheet opens from its stored table
// definitions. This is the value and its record group; reading it from a live window and applying
// it to one belong to the window code, which holds the windows.
//
// Group 1117: record 1 with the tags 1 x, 2 y, 3 width, 4 height, 5 state, 6 visible, 7 kind
// (zeros are not written and read back as 0).
#include "core/files/PersistentObject.h"

#include "kit/base/Geometry.h"

class WindowPlacement : public PersistentObject {
public:
    static constexpr int kCode = 1117;
    enum WindowKind { NoKind = 0, MainWindowKind = 1, MessagesWindowKind = 2 };
    enum ShowState { NormalState = 0, MinimisedState = 2 };

    // Everything 0 except visible.
    WindowPlacement() = default;
    WindowPlacement(const WindowPlacement&) = default;
    WindowPlacement& operator=(const WindowPlacement&) = default;
    ~WindowPlacement() override = default;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    int Kind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    int X() const { return m_x; }
    int Y() const { return m_y; }
    void SetPosition(int x, int y) {
        m_x = x;
        m_y = y;
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    // 0 normal, 2 minimised; any other state is treated as normal.
    int State() const { return m_state; }
    void SetState(int state) { m_state = state; }
    int isVisible() const { return m_visible; }
    void SetVisible(int visible) { m_visible = visible ? 1 : 0; }

    // Keeps the window inside the area: width and height are cut to the area's, a negative x or
    // y becomes 0, and a window reaching past the right or bottom edge is moved back inside.
    void FitInto(Dimension area);

    bool operator==(const WindowPlacement& o) const {
        return m_kind == o.m_kind && m_x == o.m_x && m_y == o.m_y && m_width == o.m_width && m_height == o.m_height &&
               m_state == o.m_state && m_visible == o.m_visible;
    }

private:
    int m_kind = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_state = 0;
    int m_visible = 1;
};
