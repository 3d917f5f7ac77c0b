#include "pricing/ColumnSpec.h"

#include "core/ColumnList.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Menu.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"
#include "worksheet/Worksheet.h"

namespace {

constexpr int kMainTableId = 100;

Column MakeColumn(const ColumnSpec& spec, int amountDecimals) {
    FieldFormat format(spec.type);
    if (spec.maxLength > 0) format.SetMaxLength(spec.maxLength);
    if (spec.type != FieldFormat::Text)
        format.SetDecimals(spec.decimals == ColumnSpec::AmountDecimals ? amountDecimals : spec.decimals);
    format.SetCapitals(spec.flags & ColumnSpec::Capitals);
    format.SetLowerLimit(String(spec.lowerLimit));
    format.SetUpperLimit(String(spec.upperLimit));
    Column column(kit::ResourceString(spec.titleId), spec.id, format, spec.width);
    column.SetFormat(String(spec.pattern));
    column.SetSystem(spec.flags & ColumnSpec::System);
    column.SetLineBreak(spec.flags & ColumnSpec::LineBreak);
    column.SetProtectionFixed(spec.flags & ColumnSpec::FixedProtection);
    column.SetVisible(!(spec.flags & ColumnSpec::Hidden));
    return column;
}

} // namespace

void BuildColumns(ColumnList& out, int nameId, std::span<const ColumnSpec> columns, int amountDecimals) {
    out = ColumnList(String(kit::ResourceString(nameId)));
    out.SetId(1);
    for (const ColumnSpec& spec : columns)
        out.CreateColumn(MakeColumn(spec, amountDecimals));
}

int isMainTableModified(const Worksheet& worksheet) {
    if (worksheet.Worksheet::isModified()) return 1;
    const SheetWindow* window = worksheet.FindSheetWindow(kMainTableId);
    return window && window->isModified() ? 1 : 0;
}

void ClearMainTableModified(Worksheet& worksheet) {
    if (SheetWindow* window = worksheet.FindSheetWindow(kMainTableId)) window->SetModified(0);
}

std::unique_ptr<SheetMenus> AppendApplicationMenu(Worksheet& worksheet, int menuId, int titleId) {
    std::unique_ptr<SheetMenus> menus = worksheet.Worksheet::CreateMenus();
    auto submenu = std::make_unique<Menu>(ResID(menuId));
    if (menus->MenuBar()) menus->MenuBar()->AppendItem(submenu.get(), kit::ResourceString(titleId));
    menus->SetSubMenu1(std::move(submenu));
    return menus;
}

int FinishMainTableLoad(Worksheet& worksheet) {
    if (!worksheet.FindSheetWindow(kMainTableId)) {
        worksheet.Reset();
        return 0;
    }
    worksheet.RestoreWindowPlacements();
    return 1;
}
