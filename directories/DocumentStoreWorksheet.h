#pragma once
// The document store: a directory of filed documents (number, client, name, date, place, store
// number, code and notes), one document per line of table 100. Besides the directory commands it
// copies the current line's main fields to the clipboard and prints labels. Kind (400, 120, 100).
#include "directories/DirectoryWorksheet.h"

class DocumentStoreWorksheet : public DirectoryWorksheet {
public:
    static constexpr int DocumentStoreGroup = 400;
    static constexpr int DocumentStoreType = 120;
    static constexpr int DocumentStoreVersion = 100;

    enum Field {
        DocNumberField = 1,
        ClientNameField = 2,
        DocNameField = 3,
        DateField = 4,
        PlaceField = 5,
        StoreNumberField = 6,
        CodeField = 7,
        NotesField = 8,
    };

    static int ClassGroup() { return DocumentStoreGroup; }
    static int ClassType() { return DocumentStoreType; }
    static int ClassVersion() { return DocumentStoreVersion; }

    explicit DocumentStoreWorksheet(MainWindow* owner);

    std::unique_ptr<SheetMenus> CreateMenus() override;
    void DefineColumns(ColumnList& out, int amountDecimals) override;
    std::unique_ptr<SheetWindow> CreateMainTable() override;
    void SetDefaults() override;
    // The cursor line's number, client, name, date, place and store number, each filled one as
    // a TAB, its stored text and CR LF. A line without any posts "Empty row" and leaves the
    // clipboard alone.
    int CopyRowToClipboard() override;

    // The copied text of a line's cells; empty when none of the six fields is filled.
    static String RowText(const Line& line);
};
