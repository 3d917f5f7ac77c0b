/*
 * Carries state, visibility and bounds between a window and a WindowPlacement. Bounds and
 * visibility are applied by separate calls, so a caller can move and size a window before it is
 * shown.
 */
#include "shell/WindowPlacementWindows.h"

#include "kit/gui/Window.h"

int ReadFrom(WindowPlacement& placement, const Window& window) {
    placement.SetState(window.isMinimised() ? WindowPlacement::MinimisedState : WindowPlacement::NormalState);
    placement.SetVisible(window.isVisible());
    // A minimised window's current bounds are not the ones it returns to, so the placement keeps
    // its earlier ones.
    if (placement.State() != WindowPlacement::NormalState) return 1;
    const Point position = window.GetPosition();
    const Dimension size = window.GetSize();
    placement.SetPosition(position.x, position.y);
    placement.SetSize(size.Width(), size.Height());
    return 1;
}

int ApplyTo(const WindowPlacement& placement, Window& window) {
    // A zero side marks a placement without usable bounds.
    if (placement.Width() == 0 || placement.Height() == 0) return 0;
    if (window.isMaximised()) return 1;
    window.ChangePosition(Point(placement.X(), placement.Y()));
    window.ChangeSize(Dimension(placement.Width(), placement.Height()));
    return 1;
}

void ApplyVisibility(const WindowPlacement& placement, Window& window) {
    if (!placement.isVisible()) {
        if (window.isVisible()) window.Hide();
        return;
    }
    window.Show(placement.State() == WindowPlacement::MinimisedState ? ShowMinimised : ShowNormal);
}
