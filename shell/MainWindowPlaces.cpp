// Where table windows open that have no stored place: the new accountings' tables, forms and
// reports. Each takes the next step of a cascade, so a new window never lies exactly over one
// already shown and its caption stays in sight.
#include "shell/MainWindow.h"

#include "kit/base/SystemValues.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/InfoPanel.h"
#include "shell/windows/SheetBar.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The share of the room a new window takes, in each direction.
constexpr int kShareOf = 4;
constexpr int kShare = 3;

int CascadeStep() {
    return std::max(1, kit::SysValue(kit::SysTitleBarHeight) + kit::SysValue(kit::SysSizeBorderWidth));
}

// A window that begins less than a step above or below a step's top covers the caption of a
// window opened there: the bar pushes the windows it grows over down by one of its rows, so they
// need not begin on a step.
int isWindowTopNear(const Worksheet& worksheet, int y, int step) {
    for (const auto& window : worksheet.Windows())
        if (window->isVisible() && !window->isMinimised() && std::abs(window->GetPosition().y - y) < step) return 1;
    return 0;
}

// 1 when a shown grid window of an open worksheet or of the opening one begins near the height y.
int isWindowTopNear(const MainWindow& frame, const Worksheet* opening, int y, int step) {
    if (opening && isWindowTopNear(*opening, y, step)) return 1;
    for (int index = 0; Worksheet* worksheet = frame.OpenWorksheetAt(index); ++index)
        if (isWindowTopNear(*worksheet, y, step)) return 1;
    return 0;
}

// The worksheets the bar lays out once the opening one is among the open ones.
int WorksheetsWith(const MainWindow& frame, const Worksheet* opening) {
    for (int index = 0; Worksheet* worksheet = frame.OpenWorksheetAt(index); ++index)
        if (worksheet == opening) return frame.WorksheetCount();
    return frame.WorksheetCount() + (opening ? 1 : 0);
}

} // namespace

Rectangle MainWindow::NewWindowPlace(const Worksheet* opening) const {
    const Rectangle canvas = CanvasRect();
    // A new worksheet's row is added to the bar once it opens, pushing down what lies under it.
    const int top = m_sheetBar ? m_sheetBar->ReservedHeightFor(WorksheetsWith(*this, opening)) : 0;
    // The information panel shows as soon as a window that asks for it is active.
    const int bottom = std::max(top, canvas.Height() - (m_infoPanel ? m_infoPanel->GetSize().Height() : 0));
    const int width = canvas.Width() * kShare / kShareOf;
    const int height = (bottom - top) * kShare / kShareOf;
    const int step = CascadeStep();
    for (int slot = 0;; ++slot) {
        const int offset = slot * step;
        if (offset + width > canvas.Width() || top + offset + height > bottom)
            return Rectangle(0, top, width, height);
        if (!isWindowTopNear(*this, opening, top + offset, step)) return Rectangle(offset, top + offset, width, height);
    }
}

void MainWindow::PlaceNewWindow(Window& window, const Worksheet* opening) const {
    const Rectangle place = NewWindowPlace(opening);
    window.ChangePosition(place.TopLeft());
    window.ChangeSize(place.Size());
}
