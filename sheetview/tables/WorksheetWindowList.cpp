// The worksheet's table windows: adding, finding, showing and deleting them. The worksheet base
// holds them through a deleter defined here, so that it builds without the grid window.
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

#include <algorithm>

namespace {

// Works on a copy, so the title or name being compared keeps its own spelling.
String Capitalised(const String& text) {
    String result(text);
    result.ToUpper();
    return result;
}

} // namespace

// Deleting the list destroys the windows it owns, which needs the full SheetWindow type included
// here.
void Worksheet::WindowListDeleter::operator()(WindowList* list) const {
    delete list;
}

// Takes ownership and appends, so list order is the order of adding. A table id already in the
// list is not refused; FindGridWindow then keeps returning the earlier window.
int Worksheet::AddSheetWindow(std::unique_ptr<SheetWindow> window) {
    if (!window) return 0;
    m_windows->push_back(std::move(window));
    return 1;
}

// Grid windows go before registered cells: if both have the table id, the grid window is returned.
SheetCells* Worksheet::FindSheetWindow(int tableId) const {
    if (SheetWindow* window = FindGridWindow(tableId)) return window;
    for (SheetCells* cells : m_registeredCells)
        if (cells->TableId() == tableId) return cells;
    return nullptr;
}

SheetWindow* Worksheet::FindGridWindow(int tableId) const {
    for (const auto& window : *m_windows)
        if (window->TableId() == tableId) return window.get();
    return nullptr;
}

// Gives null for null and for cells that are not a grid window, so callers can test both cases at
// once.
SheetWindow* Worksheet::GridWindowOf(SheetCells* cells) {
    return dynamic_cast<SheetWindow*>(cells);
}

SheetCells* Worksheet::ActiveCells() const {
    SheetWindow* active = m_frame ? m_frame->ActiveSheet() : nullptr;
    // The frame's active sheet may belong elsewhere, so it counts only if this worksheet owns it.
    // Without a frame the null pointer passes through HasSheetWindow, which answers 0.
    return HasSheetWindow(active) ? active : nullptr;
}

// Compares whole titles without regard to case: "accounts" finds "Accounts". With equal titles the
// first in the list wins.
SheetWindow* Worksheet::FindSheetWindow(const String& name) const {
    const String wanted = Capitalised(name);
    for (const auto& window : *m_windows)
        if (Capitalised(window->Title()) == wanted) return window.get();
    return nullptr;
}

// Compares addresses and does not look into the window, so the pointer need not refer to a living
// one.
int Worksheet::HasSheetWindow(const SheetWindow* window) const {
    if (!window) return 0;
    for (const auto& own : *m_windows)
        if (own.get() == window) return 1;
    return 0;
}

// The pointers do not own their windows and hold only while those stay in the list.
std::vector<SheetCells*> Worksheet::StoredWindows() const {
    std::vector<SheetCells*> stored;
    for (const auto& window : *m_windows)
        if (!window->isTransient()) stored.push_back(window.get());
    return stored;
}

void Worksheet::RefreshVisibleWindows() {
    for (const auto& window : *m_windows)
        if (window->isVisible()) window->RepaintCells();
}

void Worksheet::ShowWindows(int show) {
    for (const auto& window : *m_windows) {
        if (show)
            window->Show(ShowNormal);
        else
            window->HideSheet();
    }
}

void Worksheet::RestoreWindowPlacements() {
    for (const auto& window : *m_windows) {
        const WindowPlacement& placement = window->Placement();
        // A placement never taken from a window (no size) leaves the window where it is.
        if (placement.Width() > 0 && placement.Height() > 0) {
            window->ChangePosition(Point(placement.X(), placement.Y()));
            window->ChangeSize(Dimension(placement.Width(), placement.Height()));
        }
        // Visibility comes after position and size, so a window is shown with its restored bounds.
        // States other than minimised are shown as normal.
        if (!placement.isVisible())
            window->HideSheet();
        else
            window->ShowSheet(placement.State() == WindowPlacement::MinimisedState ? ShowMinimised
                                                                                   : ShowNormal);
    }
}

// The first visible window in list order gets the focus. If none is visible, the first window is
// shown instead; an empty list is left alone.
void Worksheet::FocusWindow() {
    for (const auto& window : *m_windows) {
        if (!window->isVisible()) continue;
        window->SetFocus();
        return;
    }
    if (!m_windows->empty()) m_windows->front()->ShowSheet(ShowNormal);
}

void Worksheet::Reset() {
    m_title.Clear();
    m_pageLayout = PageLayout();
    for (const auto& window : *m_windows)
        window->HideSheet();
    // Each window is taken out of the list before it is destroyed, so that whatever its
    // destruction reaches never finds a window that is half gone.
    while (!m_windows->empty()) {
        // The window dies at the end of each pass, after pop_back. Testing for empty afresh,
        // rather than iterating, keeps the loop valid if a destructor changes the list.
        std::unique_ptr<SheetWindow> last = std::move(m_windows->back());
        m_windows->pop_back();
    }
}

void Worksheet::DeleteSheetWindow(int tableId) {
    // The returned list is dropped, so the windows are destroyed here, once they have left
    // m_windows.
    RemoveSheetWindow(tableId);
}

// Takes out every window with the table id and hands ownership to the caller. The partition is
// stable, so both groups keep their order: ids 5, 1000, 7, 1000 without 1000 leave 5, 7 and return
// two windows. Without a match the result is empty.
Worksheet::WindowList Worksheet::RemoveSheetWindow(int tableId) {
    const auto split =
        std::stable_partition(m_windows->begin(), m_windows->end(),
                              [tableId](const auto& window) { return window->TableId() != tableId; });
    WindowList removed(std::make_move_iterator(split), std::make_move_iterator(m_windows->end()));
    // Moving out left null pointers in this range. They must go before anything else walks the
    // list, since the loops here dereference each entry unchecked.
    m_windows->erase(split, m_windows->end());
    return removed;
}
