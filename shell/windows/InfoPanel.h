#pragma once
// The information panel: a strip along the bottom of the main frame's canvas in which the
// applications show facts about the current line (balances, totals, matching accounts). It has
// two modes: a grid of 6 rows of 6 text cells, and a list mode in which a list box covering the
// panel shows lines of text.
//
// Protocol. The frame creates it, places it (Place, when it lays out its children), shows it
// while the active grid window asks for it and names the window that gets the focus back when
// the user clicks or types in the panel (SetTarget). The applications fill it: SetListMode(0),
// Clear, one SetCell per value, RePaint; or SetListMode(1), Clear, one AddListLine per line.
// SetCell does not repaint; a cell outside 0..5 is ignored. Cells set in list mode are drawn
// once the grid mode is back. A text wider than its cell is cut from its end; a right-aligned
// cell too narrow for its text starts at its own x. The panel stays enabled in both modes, so
// that a press on it reaches it and gives the focus back to the target like a key does.
#include "kit/gui/DialogWindow.h"
#include "kit/gui/Font.h"
#include "kit/gui/ListBox.h"
#include "shell/windows/InfoPanelCell.h"

class InfoPanel : public DialogWindow {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 6;

    explicit InfoPanel(Window* parent);
    ~InfoPanel() override;

    void SetCell(int row, int column, const InfoPanelCell& cell);
    void Clear();
    void AddListLine(const String& text);
    void SetListMode(int on);
    void SetTarget(Window* window) { m_target = window; }
    Window* Target() const { return m_target; }
    // Along the bottom of the parent's canvas, as wide as it and 6 rows high.
    void Place();

    int isListMode() const { return m_listMode; }
    int RowHeight() const { return m_rowHeight; }
    int CharacterWidth() const { return m_characterWidth; }
    const InfoPanelCell& CellAt(int row, int column) const { return m_cells[row][column]; }
    ListBox& List() { return m_list; }
    // What a used cell shows: its text cut to its width, and the x where it starts; 0 for a
    // cell that is not used or has no text.
    int CellLayout(int row, int column, String& shown, int& x) const;

protected:
    long KeyDown(const KeyEvt& event) override;
    long MouseButtonDn(const MouseEvt& event) override;
    long ButtonClick(const ControlEvt& event) override;
    long ReSize(const Event& event) override;
    long Expose(const ExposeEvt& event) override;

private:
    void Measure();
    void FocusTarget();

    Window* m_target = nullptr;
    int m_listMode = 0;
    InfoPanelCell m_cells[kRows][kColumns];
    int m_rowHeight = 0;
    int m_characterWidth = 0;
    Font m_font;
    ListBox m_list;
};
