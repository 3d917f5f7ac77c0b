#pragma once
// The address book: a directory whose table 100 holds one address per line (title, name, firm,
// address lines, street, post-office box, town, state, country, telephone, fax, codes and notes).
// Besides the directory commands it copies the address of the current line to the clipboard as
// a ready-made address block for a letter. Kind (400, 100, 100).
#include "directories/DirectoryWorksheet.h"

class AddressesWorksheet : public DirectoryWorksheet {
public:
    static constexpr int AddressesGroup = 400;
    static constexpr int AddressesType = 100;
    static constexpr int AddressesVersion = 100;

    // The columns of table 100.
    enum Field {
        NameField = 1,
        SurnameFirmField = 2,
        FieldField = 3,
        Address1Field = 4,
        Address2Field = 5,
        StreetField = 6,
        PoBoxField = 7,
        TownField = 8,
        StateField = 9,
        CountryField = 10,
        NotesField = 11,
        TelField = 12,
        FaxField = 13,
        TitleField = 14,
        CodeField = 15,
    };

    static int ClassGroup() { return AddressesGroup; }
    static int ClassType() { return AddressesType; }
    static int ClassVersion() { return AddressesVersion; }

    explicit AddressesWorksheet(MainWindow* owner);

    std::unique_ptr<SheetMenus> CreateMenus() override;
    void DefineColumns(ColumnList& out, int amountDecimals) override;
    std::unique_ptr<SheetWindow> CreateMainTable() override;
    void SetDefaults() override;
    // The address block of the cursor's line: each text line starts with a TAB and ends with
    // CR LF. A line without any copied field posts "Empty row" and leaves the clipboard alone.
    int CopyRowToClipboard() override;

    // The address block of a line's cells; empty when none of the copied fields is filled.
    static String AddressBlock(const Line& line);
};
