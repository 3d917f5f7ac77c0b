#pragma once
// The base of the busy indicators of long operations: a small panel (template 4006) at the
// bottom left corner of its parent's canvas, inside the border, and the desktop's wait pointer
// over all the program's windows while it shows. The operation creates it, advances it and
// destroys it when it ends; the destructor hides it and gives the pointer back, also when the
// operation ends early.
#include "kit/gui/Brush.h"
#include "kit/gui/DialogWindow.h"

class BusyWindow : public DialogWindow {
public:
    // The size the busy indicators take.
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 140;

    // Not shown yet.
    explicit BusyWindow(Window* parent);
    ~BusyWindow() override;

    // Sets the wait pointer (once), places the window at the corner, shows it and draws it at
    // once, before the operation goes on. The base does not use the total.
    virtual void ShowBusy(int total);
    // Gives the pointer back and hides the window.
    virtual void HideBusy();

protected:
    long Expose(const ExposeEvt& event) override;
    // Fills the whole canvas with the brush.
    void FillCanvas(Brush& brush);
    // The canvas in pixels.
    Dimension CanvasSize() const;

    Brush m_barBrush;
    Brush m_emptyBrush;

private:
    void PlaceAtCorner();
    void EndWait();

    int m_waiting = 0;
};
