#include "core/WindowPlacement.h"

#include "core/files/RecordFields.h"

#include <algorithm>

void WindowPlacement::FitInto(Dimension area) {
    // A negative size can only come from a damaged file; it becomes 0, which no window takes.
    m_width = std::max(std::min(m_width, area.Width()), 0);
    m_height = std::max(std::min(m_height, area.Height()), 0);
    m_x = std::max(m_x, 0);
    m_y = std::max(m_y, 0);
    // Compared as differences, so that a placement from a damaged file cannot overflow.
    if (m_x > area.Width() - m_width) m_x = area.Width() - m_width;
    if (m_y > area.Height() - m_height) m_y = area.Height() - m_height;
}

int WindowPlacement::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        return WriteNumberRecord(f, 1, {m_x, m_y, m_width, m_height, m_state, m_visible, m_kind});
    });
}

int WindowPlacement::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        if (f.Code() != 1) return LoadStep::Next;
        GetNumbers(f.Payload(), 1, {&m_x, &m_y, &m_width, &m_height, &m_state, &m_visible, &m_kind});
        m_visible = m_visible ? 1 : 0;
        return LoadStep::Next;
    }, {1});
}
