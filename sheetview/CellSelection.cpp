#include "sheetview/CellSelection.h"

CellSelection::CellSelection(SheetWindow* window) : m_window(window) {}
CellSelection::~CellSelection() = default;
int CellSelection::CalcRect() {
    return 0;
}
void CellSelection::Clamp() {}
void CellSelection::EraseMark() {}
void CellSelection::Hide() {
    m_shown = 0;
}
void CellSelection::DrawMark() {}
void CellSelection::Show() {}
void CellSelection::Set(CellPos pos, int, int) {
    m_anchor = m_current = m_topLeft = m_bottomRight = pos;
}
void CellSelection::Extend(CellPos) {}
void CellSelection::Normalise() {}
int CellSelection::isOnScreen() const {
    return 0;
}
int CellSelection::hasProtectedCells() const {
    return 0;
}
void CellSelection::RepaintChange(CellSelection&) {}
int CellSelection::FitsIn(const CellSelection&) {
    return 0;
}
void CellSelection::Move(int) {}
void CellSelection::InvertRect() {}
int CellSelection::WindowLines() const {
    return 0;
}
int CellSelection::WindowColumns() const {
    return 0;
}
