/*
 * Turns an operation's position into a bar height that changes by whole steps only.
 */
#include "shell/windows/ProgressBar.h"

#include <algorithm>

void ProgressBar::Start(int total, int height) {
    m_position = 0;
    m_drawn = 0;
    m_height = std::max(height, 1);
    if (total < kMinTotal) {
        m_total = 0;
        m_step = 1;
        return;
    }
    m_total = total;
    // The + 1 keeps the step above 0: a total of 1000 on height 140 gives 7 + 1 = 8.
    m_step = total / m_height + 1;
}

int ProgressBar::MoveTo(int position) {
    if (m_total == 0) return 0;
    m_position = std::clamp(position, 0, m_total);
    const int drawn = m_position / m_step * m_step;
    if (drawn == m_drawn) return 0;
    m_drawn = drawn;
    return 1;
}

int ProgressBar::Bottom() const {
    if (m_total == 0) return 0;
    const long long h = m_height;
    return static_cast<int>(h - h * (m_total - m_drawn) / m_total);
}
