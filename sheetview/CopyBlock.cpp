#include "sheetview/CopyBlock.h"

CopyBlock::CopyBlock(SheetWindow* window) : CellSelection(window) {}
CopyBlock::~CopyBlock() = default;
void CopyBlock::Assign(const CellSelection&) {}
int CopyBlock::CalcRect() {
    return 0;
}
void CopyBlock::Clamp() {}
void CopyBlock::EraseMark() {}
void CopyBlock::DrawMark() {}
void CopyBlock::DrawFrame() {}
void CopyBlock::DrawWith(Pen*) {}
