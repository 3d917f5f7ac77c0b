#pragma once
// The library: a directory of books (code, author, title, collection, editor, year, location and
// notes), one book per line of table 100, with labels to print. Kind (400, 130, 100).
#include "directories/DirectoryWorksheet.h"

class LibraryWorksheet : public DirectoryWorksheet {
public:
    static constexpr int LibraryGroup = 400;
    static constexpr int LibraryType = 130;
    static constexpr int LibraryVersion = 100;

    // Column id 8 is not used.
    enum Field {
        CodeField = 1,
        AuthorField = 2,
        TitleField = 3,
        InField = 4,
        EditorField = 5,
        YearField = 6,
        LocationField = 7,
        NotesField = 9,
    };

    static int ClassGroup() { return LibraryGroup; }
    static int ClassType() { return LibraryType; }
    static int ClassVersion() { return LibraryVersion; }

    explicit LibraryWorksheet(MainWindow* owner);

    std::unique_ptr<SheetMenus> CreateMenus() override;
    void DefineColumns(ColumnList& out, int amountDecimals) override;
    std::unique_ptr<SheetWindow> CreateMainTable() override;
    void SetDefaults() override;
};
