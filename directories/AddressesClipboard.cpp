// The address block of the addresses worksheet, for pasting into a letter.
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "directories/AddressesWorksheet.h"
#include "kit/gui/DexClipboard.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"

namespace {

String Cell(const Line& line, int columnId) {
    String text;
    line.GetCell(columnId, text);
    return text;
}

void AddLine(String& block, const String& text) {
    // Without this an unfilled field would leave a line holding only a TAB in the letter.
    if (text.isEmpty()) return;
    block += "\t";
    block += text;
    block += "\r\n";
}

// Post-office box, town and state share one line, followed by an empty line; a state goes only
// with a town.
void AddTownLine(String& block, const Line& line) {
    const String box = Cell(line, AddressesWorksheet::PoBoxField);
    const String town = Cell(line, AddressesWorksheet::TownField);
    // With neither box nor town the empty line after them is left out too, even when a state is
    // filled.
    if (box.isEmpty() && town.isEmpty()) return;
    // Box "Box 5", town "Bern" and state "BE" give TAB, "Box 5 Bern", TAB, "BE", CR LF and then
    // the empty line.
    String text(box);
    if (!town.isEmpty()) {
        if (!text.isEmpty()) text += " ";
        text += town;
        const String state = Cell(line, AddressesWorksheet::StateField);
        if (!state.isEmpty()) {
            text += "\t";
            text += state;
        }
    }
    AddLine(block, text);
    // Appended directly, since AddLine drops an empty text.
    block += "\r\n";
}

} // namespace

String AddressesWorksheet::AddressBlock(const Line& line) {
    String block;
    AddLine(block, Cell(line, TitleField));
    String name = Cell(line, NameField);
    const String surname = Cell(line, SurnameFirmField);
    // The space goes in only between two filled parts; with neither part the name stays empty and
    // AddLine drops the line.
    if (!name.isEmpty() && !surname.isEmpty()) name += " ";
    name += surname;
    AddLine(block, name);
    AddLine(block, Cell(line, Address1Field));
    AddLine(block, Cell(line, Address2Field));
    AddLine(block, Cell(line, StreetField));
    AddTownLine(block, line);
    const String country = Cell(line, CountryField);
    if (!country.isEmpty()) {
        String text("(");
        text += country;
        text += ")";
        AddLine(block, text);
    }
    return block;
}

int AddressesWorksheet::CopyRowToClipboard() {
    SheetCells* window = CommandWindow();
    if (!window) return 0;
    const CellPos cursor = window->CursorPos();
    const int lineIndex = cursor.GetLine();
    const Line* line = window->GetTableData()->Lines().At(lineIndex);
    // A cursor without a line is treated like an empty row. Telephone, fax, codes and notes are
    // not part of the block, so a row holding only those counts as empty too.
    const String block = line ? AddressBlock(*line) : String();
    if (block.isEmpty()) {
        AddMessage(window, kStrEmptyRow, cursor);
        return 0;
    }
    DexClipboard::Clear();
    return DexClipboard::Insert(TextOf(block));
}
