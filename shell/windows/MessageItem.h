#pragma once
// One message of the messages window: the grid window it concerns (not owned; null for none),
// the cell position (line, display position; -1 when not given) and the complete line as
// listed, prefix included.
//
// A message outlives its window only as text: when the window is destroyed the frame tells the
// messages window, which forgets the pointer and marks the message as one of a closed window,
// so that no message ever holds a pointer to a destroyed window.
#include "core/table/CellPos.h"
#include "core/text/String.h"

class SheetWindow;

class MessageItem {
public:
    MessageItem(SheetWindow* source, CellPos position, const String& text)
        : m_source(source), m_position(position), m_text(text) {}

    SheetWindow* Source() const { return m_source; }
    CellPos Position() const { return m_position; }
    String Text() const { return m_text; }
    // 1 once the message's window is gone.
    int isOrphaned() const { return m_orphaned; }
    void ForgetSource() {
        m_source = nullptr;
        m_orphaned = 1;
    }

private:
    SheetWindow* m_source = nullptr;
    CellPos m_position;
    String m_text;
    int m_orphaned = 0;
};
