#include "sheetview/CellCursor.h"

CellCursor::CellCursor(SheetWindow* window, int line, int column) : CellPos(line, column), m_window(window) {}
CellCursor::~CellCursor() = default;
void CellCursor::Reload() {}
void CellCursor::MoveTo(int line, int column) {
    Set(line, column);
}
void CellCursor::Clamp() {}
void CellCursor::Show() {
    m_shown = 1;
}
void CellCursor::Hide() {
    m_shown = 0;
}
void CellCursor::Draw() {}
void CellCursor::Erase() {}
void CellCursor::Paint() {}
int CellCursor::CalcRect() {
    return 0;
}
void CellCursor::MakeVisible() {}
void CellCursor::ShowEditText(const String&) {}
void CellCursor::KeyMove(int) {}
void CellCursor::FillInside() {}
void CellCursor::DrawFrame() {}
int CellCursor::NextCell(int&, int&) {
    return 0;
}
int CellCursor::FirstUnskipped(int) const {
    return 0;
}
void CellCursor::PageMove(int) {}
