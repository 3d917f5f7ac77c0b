#pragma once
// The arithmetic of a progress window's bar, apart from any window. The bar stands for a total
// number of positions on a canvas of a given height, one pixel row per step of positions; it
// fills from the top down to Bottom() and is full when the position reaches the total. It moves
// by whole steps only, so an operation may advance it for every line and the window repaints at
// most once per pixel row.
class ProgressBar {
public:
    // Totals below this show the busy window without a bar.
    static constexpr int kMinTotal = 5;

    // A fresh, empty bar; a total below MinTotal gives no bar (total 0).
    void Start(int total, int height);
    // Moves to the position (limited to 0 and the total); 1 when the drawn part changed, so the
    // bar must be painted again.
    int MoveTo(int position);

    int Total() const { return m_total; }
    int Step() const { return m_step; }
    int Position() const { return m_position; }
    // The position up to which the bar is drawn: a multiple of the step.
    int Drawn() const { return m_drawn; }
    // The pixel row below the bar: H - H * (total - drawn) / total; 0 without a bar.
    int Bottom() const;

private:
    int m_total = 0;
    int m_height = 0;
    int m_drawn = 0;
    int m_step = 1;
    int m_position = 0;
};
