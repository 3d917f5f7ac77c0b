/*
 * Keeps a grid of text cells and a list box over the same canvas and shows one of them at a time.
 * SetCell turns character units into pixels with the measured font and stores the cell; Expose
 * asks CellLayout for the cut text and its start and draws that. Switching the mode leaves the
 * contents of both alone, while Clear empties both. Keys, presses and button clicks all end in
 * FocusTarget.
 */
#include "shell/windows/InfoPanel.h"

#include "kit/base/Color.h"
#include "kit/gui/DrawObject.h"
#include "resources/dialogs/DialogIds.h"

#include <algorithm>

namespace {

constexpr int kListId = 10;

int isCellIndex(int row, int column) {
    return row >= 0 && row < InfoPanel::kRows && column >= 0 && column < InfoPanel::kColumns;
}

// A cell's colour number is a standard colour of the kit; a number outside them draws black.
Color CellColor(int number) {
    if (number < StdBlack || number > StdLightGray) return Color(StdBlack);
    return Color(static_cast<StandardColor>(number));
}

} // namespace

InfoPanel::InfoPanel(Window* parent)
    : DialogWindow(parent, kDlgInfoPanel, 0), m_font(StdFontNormal),
      m_list(this, kListId, Rectangle(0, 0, 100, 100), ListBoxPlain) {
    m_list.Hide();
    m_list.ChangeSize(CanvasRect().Size());
    ChangeFont(&m_font, 0);
    Measure();
}

// The panel's font is measured in the parent; a parent that cannot measure gives no row height,
// so placing and filling measure (and place) again until there is one.
void InfoPanel::Measure() {
    Window* measure = GetParent() ? GetParent() : this;
    Font* previous = measure->ChangeFont(&m_font);
    // The row is a tenth higher than the text, cut to whole pixels: a text height of 16 gives
    // 17.6, stored as 17.
    m_rowHeight = static_cast<int>(measure->TextSize("|").Height() * 1.1);
    m_characterWidth = measure->TextSize("a").Width();
    // The parent only lends itself for measuring, so it gets its own font back.
    measure->ChangeFont(previous);
}

InfoPanel::~InfoPanel() {
    ChangeFont(nullptr, 0);
}

void InfoPanel::SetCell(int row, int column, const InfoPanelCell& cell) {
    if (!isCellIndex(row, column)) return;
    // The conversion below needs the character width, and stored cells are not converted again
    // later, so a missing measure is fetched first through Place.
    if (m_rowHeight <= 0) Place();
    InfoPanelCell& stored = m_cells[row][column];
    stored = cell;
    stored.SetUsed(1);
    // With a character width of 7, an x of 10 becomes 70 and a width of 12 becomes 84.
    stored.SetX(cell.X() * m_characterWidth);
    stored.SetWidth(cell.Width() * m_characterWidth);
}

void InfoPanel::Clear() {
    m_list.Clear();
    for (auto& row : m_cells)
        for (InfoPanelCell& cell : row)
            cell.SetUsed(0);
    RePaint();
}

void InfoPanel::AddListLine(const String& text) {
    if (text.isEmpty()) return;
    m_list.AddString(text.Text());
}

void InfoPanel::SetListMode(int on) {
    // Reduced to 0 or 1 first, so that 1 followed by 2 counts as no change and does not repaint.
    on = on ? 1 : 0;
    if (on == m_listMode) return;
    m_listMode = on;
    if (on)
        m_list.Show();
    else
        m_list.Hide();
    RePaint();
}

void InfoPanel::Place() {
    Window* parent = GetParent();
    if (!parent) return;
    if (m_rowHeight <= 0) Measure();
    const Rectangle canvas = parent->CanvasRect();
    const int height = kRows * m_rowHeight;
    // A parent lower than the panel puts it at y 0 instead of above the canvas: 100 - 108 would
    // give -8.
    ChangePosition(Point(0, std::max(0, canvas.Height() - height)));
    ChangeSize(Dimension(canvas.Width(), height));
}

int InfoPanel::CellLayout(int row, int column, String& shown, int& x) const {
    shown.Clear();
    x = 0;
    if (!isCellIndex(row, column)) return 0;
    const InfoPanelCell& cell = m_cells[row][column];
    if (!cell.isUsed() || cell.Text().isEmpty()) return 0;
    std::string_view text = cell.Text().View();
    int drawn = TextSize(text.data(), static_cast<int>(text.size())).Width();
    // The text is measured again after each cut. A cell of width 0 loses its whole text and still
    // returns 1, which is why Expose also tests for an empty string.
    while (!text.empty() && drawn > cell.Width()) {
        text.remove_suffix(1);
        drawn = TextSize(text.data(), static_cast<int>(text.size())).Width();
    }
    shown.Assign(text.data(), static_cast<unsigned>(text.size()));
    // Right-aligned, a text drawn 50 wide in a cell at x 70 with width 84 starts at 70 + 84 - 50 =
    // 104.
    if (cell.Alignment() == 0)
        x = cell.X();
    else if (cell.Alignment() == 1)
        x = std::max(cell.X(), cell.X() + cell.Width() - drawn);
    return 1;
}

long InfoPanel::Expose(const ExposeEvt&) {
    if (m_listMode) return 1;
    int y = 0;
    for (int row = 0; row < kRows; ++row) {
        // Advanced before the cells are drawn: row 0 is placed at one row height, row 5 at six,
        // the height Place gives the panel.
        y += m_rowHeight;
        for (int column = 0; column < kColumns; ++column) {
            String shown;
            int x = 0;
            if (!CellLayout(row, column, shown, x) || shown.isEmpty()) continue;
            TextObject text(Point(x, y), shown.Text());
            text.SetColor(CellColor(m_cells[row][column].ColorNumber()));
            text.SetFont(&m_font);
            Draw(text);
        }
    }
    return 1;
}

void InfoPanel::FocusTarget() {
    if (m_target) m_target->SetFocus();
}

long InfoPanel::KeyDown(const KeyEvt&) {
    FocusTarget();
    return 1;
}

long InfoPanel::MouseButtonDn(const MouseEvt&) {
    FocusTarget();
    return 1;
}

long InfoPanel::ButtonClick(const ControlEvt&) {
    FocusTarget();
    return 1;
}

long InfoPanel::ReSize(const Event&) {
    m_list.ChangeSize(CanvasRect().Size());
    return 1;
}
