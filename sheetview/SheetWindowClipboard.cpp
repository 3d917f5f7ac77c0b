// Copy and paste of cells and lines in the grid window.
//
// Three ways carry cells: the frame's copy block (a block of one window, read when pasted), the
// paste source of the undo history (lines saved by delete or copy lines) and the system
// clipboard (the block's edit texts, in the format of core/ClipboardBlock.h). Copy fills the
// copy block and the clipboard; paste takes the copy block while one is set, else the
// clipboard's text.
//
// Every paste follows the same steps: all checks first (size, table limits, protection), so a
// refusal changes nothing; then one undo record with each destination line saved once, before
// any store; then the stores through the store path, whose refusals are reported cell by cell
// while the other cells are stored. A block paste reads every source cell before the first
// store, so a destination that overlaps its source receives the source as it was.
#include "sheetview/SheetWindow.h"

#include "core/table/ClipboardBlock.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/DexClipboard.h"
#include "resources/strings/StringIds.h"
#include "sheetview/CopyBlock.h"
#include "sheetview/undo/UndoHistory.h"
#include "sheetview/undo/UndoRecord.h"
#include "shell/MainWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kProgressFromLines = 400;

void Step(BusyIndicator* busy) {
    if (busy) busy->Step();
}

String FromStd(const std::string& text) {
    String value;
    value.Assign(text.data(), static_cast<unsigned>(text.size()));
    return value;
}

} // namespace

// ---- the writer ----

int SheetWindow::CopyToClipboard(const CellSelection& block) {
    const CellPos top = block.TopLeft();
    const CellPos bottom = block.BottomRight();
    std::unique_ptr<BusyIndicator> progress;
    if (bottom.GetLine() - top.GetLine() > kProgressFromLines) {
        progress = StartProgress(bottom.GetLine() - top.GetLine());
        if (progress) progress->ShowBusy(bottom.GetLine() - top.GetLine());
    }
    std::vector<FieldFormat> formats;
    std::vector<int> hasFormat;
    for (int p = top.GetColumn(); p <= bottom.GetColumn(); ++p) {
        formats.emplace_back();
        hasFormat.push_back(m_table->GetFieldFormatAt(p, formats.back()));
    }
    ClipboardWriter writer;
    std::vector<std::string> cells;
    for (int line = top.GetLine(); line <= bottom.GetLine(); ++line) {
        cells.clear();
        for (int p = top.GetColumn(); p <= bottom.GetColumn(); ++p) {
            const std::size_t j = static_cast<std::size_t>(p - top.GetColumn());
            String text;
            if (GetCellAt(line, p, text) && !text.isEmpty() && hasFormat[j]) formats[j].EditText(text);
            cells.emplace_back(text.View());
        }
        if (!writer.AddLine(cells)) break;
        Step(progress.get());
    }
    DexClipboard::Clear();
    DexClipboard::Insert(writer.Text().c_str());
    if (writer.isCut()) ReportClipboardCut(writer.LineCount(), bottom.GetLine() - top.GetLine() + 1);
    return 1;
}

// What was too large, the limit it met and how much of it the clipboard holds.
void SheetWindow::ReportClipboardCut(int copied, int lines) {
    String text(kit::ResourceString(kStrClipboardCut));
    text += (" " + std::to_string(ClipboardWriter::kLimit) + " ").c_str();
    text += kit::ResourceString(kStrClipboardCutLines);
    text += (" " + std::to_string(copied) + " / " + std::to_string(lines)).c_str();
    ReportMessage(text, kNoCell);
}

// ---- paste ----

int SheetWindow::Paste() {
    CopyBlock* block = GetCopyBlock();
    if (block && block->isEnabled()) return PasteBlock();
    return PasteClipboardText();
}

int SheetWindow::PasteBlock() {
    CopyBlock* block = GetCopyBlock();
    if (!block || !block->isEnabled() || !block->GetWindow()) return 0;
    const CellSelection source(*block);
    HideMarks();
    CellSelection target(m_selection);
    const int refusal = !target.FitsIn(source)       ? kStrBlocksDoNotMatch
                        : target.hasProtectedCells() ? kStrProtectedBlock
                                                     : 0;
    if (refusal) {
        ReportMessage(refusal, kNoCell);
        ShowMarks();
        return 0;
    }
    const CellPos from = source.TopLeft();
    const int lines = source.LineCount();
    const int columns = source.ColumnCount();
    std::vector<String> cells(static_cast<std::size_t>(lines * columns));
    std::vector<int> present(cells.size());
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < columns; ++j) {
            const std::size_t k = static_cast<std::size_t>(i * columns + j);
            present[k] = source.GetWindow()->GetCellAt(from.GetLine() + i, from.GetColumn() + j, cells[k]);
        }
    const CellPos top = target.TopLeft();
    const CellPos bottom = target.BottomRight();
    m_selection.Set(top, 0, 0);
    m_selection.Extend(bottom);
    std::unique_ptr<BusyIndicator> progress = StartProgress(2 * (bottom.GetLine() - top.GetLine()));
    SaveLinesForUndo(top.GetLine(), bottom.GetLine(), progress.get());
    for (int line = top.GetLine(); line <= bottom.GetLine(); ++line)
        for (int p = top.GetColumn(); p <= bottom.GetColumn(); ++p) {
            const std::size_t k = static_cast<std::size_t>(((line - top.GetLine()) % lines) * columns +
                                                           (p - top.GetColumn()) % columns);
            if (present[k]) SetCellAt(line, p, cells[k]);
            Step(progress.get());
        }
    progress.reset();
    m_selection.Clamp();
    m_cursor.Clamp();
    ShowMarks();
    return 1;
}

int SheetWindow::PasteClipboardText() {
    if (DexClipboard::GetItemSize(ClipboardFormatText) == 0) return 0;
    if (DexClipboard::isItemCut()) {
        ReportMessage(kStrClipboardTooLong, kNoCell);
        return 0;
    }
    // Retrieve writes no terminator: the buffer has room for one all the same.
    std::string text(ClipboardWriter::kLimit + 1, '\0');
    text.resize(static_cast<std::size_t>(DexClipboard::Retrieve(text.data(), ClipboardWriter::kLimit)));
    const ClipboardExtent extent = MeasureClipboardText(text);
    const CellPos top = CursorPos();
    const CellPos bottom(top.GetLine() + extent.lineFeeds, top.GetColumn() + extent.tabs);
    if (bottom.GetLine() >= LineCount() || bottom.GetColumn() >= ColumnCount()) {
        ReportMessage(kStrTextOverflowsTable, kNoCell);
        return 0;
    }
    CellSelection work(this);
    work.Set(top, 0, 0);
    work.Extend(bottom);
    if (work.hasProtectedCells()) {
        ReportMessage(kStrProtectedBlock, kNoCell);
        return 0;
    }
    HideMarks();
    m_selection.Set(top, 0, 0);
    m_selection.Extend(bottom);
    std::unique_ptr<BusyIndicator> counter = StartCounter(kCounterEvery);
    SaveLinesForUndo(top.GetLine(), bottom.GetLine(), nullptr);
    StoreClipboardCells(SplitClipboardText(text), top, counter.get());
    counter.reset();
    m_selection.Clamp();
    m_cursor.Clamp();
    ShowMarks();
    return 1;
}

// The cursor goes with the selection's mark: drawn after it, so that the cursor cell shows as
// it does everywhere else, whatever the stores painted meanwhile.
void SheetWindow::HideMarks() {
    m_selection.Hide();
    m_cursor.Hide();
}

void SheetWindow::ShowMarks() {
    m_selection.Show();
    m_cursor.Show();
}

// Empty cells (also after their control characters are gone) leave the table's cells as they are.
void SheetWindow::StoreClipboardCells(const std::vector<std::vector<std::string>>& lines, CellPos top,
                                      BusyIndicator* counter) {
    std::vector<FieldFormat> formats;
    std::vector<int> hasFormat;
    int line = top.GetLine();
    for (const std::vector<std::string>& cells : lines) {
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const int p = top.GetColumn() + static_cast<int>(j);
            if (j >= formats.size()) {
                formats.emplace_back();
                hasFormat.push_back(m_table->GetFieldFormatAt(p, formats.back()));
            }
            String value = FromStd(cells[j]);
            value.StripControlChars();
            if (value.isEmpty() || !hasFormat[j]) continue;
            formats[j].NormalizeInput(value);
            SetCellAt(line, p, value);
        }
        ++line;
        Step(counter);
    }
}

// One undo record of changed lines, each of first..last saved with its number.
void SheetWindow::SaveLinesForUndo(int first, int last, BusyIndicator* progress) {
    UndoHistory* undo = GetUndoHistory();
    const int saving = undo && undo->Push(UndoModifiedKind, this, CursorPos(), first, 0);
    const LineList& lines = m_table->Lines();
    for (int i = first; i <= last; ++i) {
        if (saving) undo->SaveLine(*lines.At(i), i);
        Step(progress);
    }
}

// ---- delete, fast copy, paste lines ----

void SheetWindow::ClearBlock() {
    if (m_selection.hasProtectedCells()) {
        ReportMessage(kStrProtectedBlock, kNoCell);
        return;
    }
    const CellPos top = m_selection.TopLeft();
    const CellPos bottom = m_selection.BottomRight();
    std::unique_ptr<BusyIndicator> progress = StartProgress(2 * (bottom.GetLine() - top.GetLine()));
    SaveLinesForUndo(top.GetLine(), bottom.GetLine(), progress.get());
    const String empty;
    for (int line = top.GetLine(); line <= bottom.GetLine(); ++line) {
        for (int p = top.GetColumn(); p <= bottom.GetColumn(); ++p)
            SetCellAt(line, p, empty);
        Step(progress.get());
    }
    progress.reset();
    m_cursor.Clamp();
}

// Every line of the block receives the cells of the one line directly above the block.
int SheetWindow::FastCopy() {
    if (m_selection.hasProtectedCells()) {
        ReportMessage(kStrProtectedBlock, kNoCell);
        return 0;
    }
    const CellPos top = m_selection.TopLeft();
    const CellPos bottom = m_selection.BottomRight();
    if (top.GetLine() == 0) return 0;
    UndoHistory* undo = GetUndoHistory();
    const int saving = undo && undo->Push(UndoModifiedKind, this, CursorPos(), top.GetLine(), 0);
    std::vector<String> above(static_cast<std::size_t>(bottom.GetColumn() - top.GetColumn() + 1));
    for (int p = top.GetColumn(); p <= bottom.GetColumn(); ++p)
        GetCellAt(top.GetLine() - 1, p, above[static_cast<std::size_t>(p - top.GetColumn())]);
    for (int line = top.GetLine(); line <= bottom.GetLine(); ++line) {
        Line old;
        m_table->GetLine(line, old);
        for (int p = top.GetColumn(); p <= bottom.GetColumn(); ++p)
            SetCellAt(line, p, above[static_cast<std::size_t>(p - top.GetColumn())]);
        if (saving) undo->SaveLine(old, line);
    }
    m_cursor.Clamp();
    return 1;
}

// The saved lines arrive free, in their saved order, before the first selected line.
void SheetWindow::PasteLines() {
    UndoHistory* undo = GetUndoHistory();
    if (!undo || !undo->isPasteSourceOf(this) || !undo->PasteLines()) return;
    if (m_table->isProtected()) {
        ReportMessage(kStrProtectedTable, kNoCell);
        return;
    }
    const LineList& source = *undo->PasteLines();
    const int count = source.Count();
    if (count == 0) return;
    const int p = m_selection.TopLeft().GetLine();
    std::unique_ptr<BusyIndicator> progress = StartProgress(count);
    for (int k = count - 1; k >= 0; --k) {
        Line copy(*source.At(k));
        copy.SetProtection(Line::Free);
        if (m_table->InsertLine(p, copy)) LineAdded(p);
        Step(progress.get());
    }
    undo->Push(UndoInsertedKind, this, CursorPos(), p, count - 1);
    progress.reset();
    Refresh();
}

// ---- the grid commands' rows of the dispatcher ----
