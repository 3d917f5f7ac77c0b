// The offer's price list: the pricing worksheet named by PricingFile, found among the open
// worksheets or loaded with hidden windows; the codes it offers while a Code is typed; the copy of
// a pricing line into the offer line on F6; and the basic data dialog that names the file.
#include "pricing/OfferDataDialog.h"
#include "pricing/OfferWorksheet.h"
#include "pricing/PricingWorksheet.h"

#include "core/files/DiskFile.h"
#include "core/table/KeyIndex.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/windows/InfoPanel.h"
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"

#include <string_view>
#include <vector>

namespace {

// Bounds the list built for each edit of a Code, however many codes match.
constexpr std::size_t kMaxListLines = 50;
// Both widths are applied to the line as built so far: kTextWidth pads code and text together, not
// the text alone.
constexpr unsigned kCodeWidth = 11;
constexpr unsigned kTextWidth = 41;
constexpr WorksheetKind kPricingKind{PricingWorksheet::PricingGroup, PricingWorksheet::PricingType,
                                     PricingWorksheet::PricingVersion};

String PricingCell(SheetCells* pricing, int line, int columnId) {
    String text;
    pricing->GetCell(line, columnId, text);
    return text;
}

} // namespace

// Returns the worksheet named by m_pricingFile, or null. loaded becomes 1 only when this call
// loaded it, which tells the caller whether the worksheet is its own to close again.
Worksheet* OfferWorksheet::OpenPricing(int& loaded) {
    MainWindow* main = GetMainWindow();
    loaded = 0;
    // An open worksheet is reused before the file checks and the limit, so it needs no free place.
    if (Worksheet* open = main->FindWorksheet(m_pricingFile)) return open;
    // A folder, a device or a named pipe is never opened: reading it could block the typing.
    if (FileExists(m_pricingFile) && !isRegularFile(m_pricingFile)) {
        AddMessage(nullptr, m_pricingFile, kStrPricingFileNotFound, CellPos(-1, -1));
        return nullptr;
    }
    // The loaded pricing is an open worksheet like any other: it counts against the limit.
    if (!main->CanOpenWorksheet()) return nullptr;
    Worksheet* pricing = main->LoadWorksheet(m_pricingFile);
    if (!pricing) {
        AddMessage(nullptr, m_pricingFile, kStrPricingFileNotFound, CellPos(-1, -1));
        return nullptr;
    }
    loaded = 1;
    pricing->ShowWindows(0);
    // The focus goes back to the offer's grid so that typing goes on there after the load.
    if (SheetWindow* own = FindGridWindow(kMainTableId)) own->SetFocus();
    return pricing;
}

// Gives the main table of the pricing, or null. m_lookupFailed remembers a failure: without it
// every further character typed in a Code would try the file again and repeat the message.
// CursorMoved and CellAction clear it, so a new cell or F6 tries once more.
SheetCells* OfferWorksheet::FindPricingTable() {
    // The price list is looked for among the frame's worksheets: without a frame there is none.
    if (m_pricingFile.isEmpty() || m_lookupFailed || !GetMainWindow()) return nullptr;
    int loaded = 0;
    Worksheet* pricing = OpenPricing(loaded);
    if (pricing && pricing->Kind() == kPricingKind) return pricing->FindSheetWindow(PricingWorksheet::kMainTableId);
    // Set for a worksheet of the wrong kind as well as for one that could not be opened; in the
    // second case OpenPricing has already dealt with the message.
    m_lookupFailed = 1;
    if (!pricing) return nullptr;
    AddMessage(nullptr, m_pricingFile, kStrNotPricingFile, CellPos(-1, -1));
    // Only a worksheet loaded by this lookup is closed; one that was already open stays.
    if (loaded) (void)GetMainWindow()->CloseWorksheet(pricing);
    return nullptr;
}

// Leaving the cell ends the code list and allows a new lookup, even when there is no panel to
// clear.
void OfferWorksheet::CursorMoved(SheetCells*, CellPos) {
    m_lookupFailed = 0;
    MainWindow* main = GetMainWindow();
    InfoPanel* panel = main ? main->GetInfoPanel() : nullptr;
    if (!panel) return;
    panel->SetListMode(0);
    panel->Clear();
}

// Runs on each edit of a Code in the main table and lists the matches for the text typed so far;
// edits of other columns never load the pricing.
void OfferWorksheet::CellEdited(SheetCells* window, int, int columnId, const String& text) {
    if (!window || window->TableId() != kMainTableId || columnId != CodeField) return;
    if (SheetCells* pricing = FindPricingTable()) ListCodes(pricing, text);
}

// The caller must have found the pricing through FindPricingTable, which also makes sure that
// there is a main window; it is not tested again here.
void OfferWorksheet::ListCodes(SheetCells* pricing, const String& typed) {
    InfoPanel* panel = GetMainWindow()->GetInfoPanel();
    if (!panel) return;
    panel->SetListMode(1);
    panel->Clear();
    String prefix(typed);
    // The prefix test is case-sensitive, so the typed text is raised to capitals first: "ab1"
    // finds keys that start with "AB1". An empty text matches every key.
    prefix.ToUpper();
    const KeyIndex* index = pricing->GetTableData()->GetKeyIndex();
    if (!index) return;
    const int priceColumn = PricingWorksheet::PriceColumn(m_priceNumber);
    // A view into prefix, which must stay unchanged until the visit is over.
    const std::string_view wanted = prefix.View();
    std::vector<String> lines;
    // The visitor returns true to go on: a key that does not match is skipped, and the 50th
    // collected line returns false and ends the visit.
    index->VisitInLineOrder(0, [&](std::string_view key, int line) {
        if (!key.starts_with(wanted)) return true;
        String text;
        // The key is a view without a terminating zero, so its length is passed along.
        text.Assign(key.data(), static_cast<unsigned>(key.size()));
        text.PadBlanks(kCodeWidth, 1);
        text += PricingCell(pricing, line, PricingWorksheet::TextField);
        text.PadBlanks(kTextWidth, 1);
        text += PricingCell(pricing, line, priceColumn);
        lines.push_back(text);
        return lines.size() < kMaxListLines;
    });
    for (const String& line : lines)
        panel->AddListLine(line);
    panel->RePaint();
}

// Returns 1 only when a pricing line was copied; 0 means another table or column, no price list,
// or an unknown code.
int OfferWorksheet::CellAction(SheetCells* window, int line, int columnId, String& text) {
    if (!window || window->TableId() != kMainTableId || columnId != CodeField) return 0;
    // An explicit request tries the file again even if typing in this cell has already failed to
    // find it.
    m_lookupFailed = 0;
    SheetCells* pricing = FindPricingTable();
    if (!pricing) return 0;
    String code(text);
    code.ToUpper();
    return CopyPricingLine(window, pricing, line, code);
}

// Searches the pricing from its first line, so with duplicate codes the first one is taken.
// Capitals are ignored, because both codes are raised before the comparison.
int OfferWorksheet::CopyPricingLine(SheetCells* window, SheetCells* pricing, int line, const String& code) {
    ProgressWindow progress(GetMainWindow(), pricing->LineCount());
    for (int source = 0; source < pricing->LineCount(); ++source) {
        String pricingCode = PricingCell(pricing, source, PricingWorksheet::CodeField);
        pricingCode.ToUpper();
        if (pricingCode != code) {
            progress.Step();
            continue;
        }
        SheetWindow* grid = GridWindowOf(window);
        UndoHistory* undo = grid ? grid->GetUndoHistory() : nullptr;
        const Line* before = window->Lines().At(line);
        // The line must be saved before the first SetCell, while it still holds its old values.
        // Without a grid, a history or a successful Push the copy still takes place, but without
        // an undo record.
        if (before && undo && undo->Push(UndoModifiedKind, grid, window->CursorPos(), line, 0)) {
            undo->SaveLine(*before, line);
            undo->CloseRecord();
        }
        // Pairs of target and source column; the price comes from the column that the offer's
        // price number selects.
        const struct {
            int offer;
            int pricing;
        } copied[] = {
            {TextField, PricingWorksheet::TextField},
            {UnitField, PricingWorksheet::UnitField},
            {PriceField, PricingWorksheet::PriceColumn(m_priceNumber)},
            {CostField, PricingWorksheet::CostField},
        };
        // Held until the return, across all the stores below. The Code is written in capitals,
        // whatever the case in either table.
        const RepaintHold hold(window);
        (void)window->SetCell(line, CodeField, pricingCode, Line::SetOperation);
        // The stores go through the window, so with automatic calculation on, Price and Cost also
        // recompute the amounts that depend on them.
        for (const auto& cell : copied)
            (void)window->SetCell(line, cell.offer, PricingCell(pricing, source, cell.pricing), Line::SetOperation);
        return 1;
    }
    // Reached when no pricing line has the code, also for an empty pricing; the offer line is
    // untouched.
    AddMessage(window, code, kStrNoExampleLines, window->CursorPos());
    return 0;
}

int OfferWorksheet::EditBasicData() {
    OfferDataDialog dialog(GetMainWindow());
    dialog.SetHeader1(Header1());
    dialog.SetHeader2(Header2());
    dialog.SetPricingFile(m_pricingFile);
    dialog.SetPriceNumber(m_priceNumber);
    dialog.Show();
    const int result = dialog.Result();
    // Any result but 1 goes back to the caller with the offer's file, price number and headers
    // unchanged.
    if (result != 1) return result;
    SetPricingFile(dialog.PricingFile());
    SetPriceNumber(dialog.PriceNumber());
    TakeHeaders(dialog.Header1(), dialog.Header2());
    return result;
}
