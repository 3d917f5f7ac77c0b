#pragma once
// The double entry accounting (100, 100, 100): a chart of accounts (Accounts, 100, keyed on the
// account code), the journal of recordings posted to them in double entry (Recordings, 101),
// and the protected control totals (Totals, 102, keyed on GR, eleven fixed lines), with the
// stored definitions of the account form (103) and the report table (104). Help 4000, icon 5005.
//
// Views: 1 to 5 show tables 100 to 104. Modified state: the worksheet's flag or one of the
// tables 100, 101, 102. Loading needs all three; the Recordings take the focus. The account form
// follows the Recordings' field changes. Parameters record 1: tags 1 and 2 the report charts,
// 10 and 11 the VAT debit and credit accounts, 12 VAT included (ParameterSet.h).
#include "accounting/base/AccountingKinds.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "accounting/doubleentry/OldAccountingFile.h"

#include <vector>

class DiskFile;

class DoubleEntryWorksheet : public DoubleEntryFamily {
public:
    static int ClassGroup() { return DoubleEntryGroup(); }
    static int ClassType() { return DoubleEntryType(); }
    static int ClassVersion() { return DoubleEntryVersion(); }

    // Kind, help 4000, icon 5005, empty texts and VAT included.
    explicit DoubleEntryWorksheet(MainWindow* owner);

    // F6 on the Doc column of the Recordings copies the example lines of the code typed there
    // (AccountingWorksheet::CopyExampleLines); anywhere else 0.
    int CellAction(SheetCells* window, int line, int columnId, String& text) override;
    // Narrows the open account form to the lines whose cell in the column is the value, carried
    // anew from 0.
    void FilterAccountForm(int columnId, const String& value);

    // ---- old accountings (DoubleEntryImport.cpp) ----
    // Converts an old accounting file (open, at its start) into this new accounting: headers,
    // report charts (name and ".PR2"), the password (asked at once, before any line is read),
    // the accounts and the recordings, the file's name with ".AC2" for its extension when no
    // such file exists, then the full recalculation. 1 when converted; 0 for a short read, a
    // wrong version mark (3057) or a password not given (3064, 3065); lines converted so far stay
    // for the caller to discard. The old file is only read.
    int ImportOldFormat(DiskFile& file);

    // The five column lists, each named and built as its table shows it.
    static ColumnList AccountsColumns(int amountDecimals);
    static ColumnList RecordingsColumns(int amountDecimals);
    ColumnList TotalsColumns(int amountDecimals) const { return DoubleEntryFamily::TotalsColumns(amountDecimals); }
    ColumnList AccountFormColumns(int amountDecimals) const override;
    ColumnList ReportColumns(int amountDecimals) const override;

private:
    int ImportOldHeader(OldAccountingFile& reader);
    // The lines of one block into the table, each built detached and put in place.
    int ImportOldBlock(OldAccountingFile& reader, SheetCells* window, std::span<const OldLineField> fields,
                       std::vector<OldFieldRefusal>& refusals);

protected:
    // An Accounts cell posts with the double entry's messages; a recording by PostRecording.
    void PostAccounts(SheetCells* accounts, int add, int line, int columnId) override;
    void PostTransactions(SheetCells* recordings, int add, int line, int columnId) override {
        PostRecording(recordings, add, line, columnId);
    }
    // The codes typed into Ct Debit and Ct Credit lose their leading '.' and ',' (the cost
    // allocations' marks), an account code its leading '(' (a code that names no account).
    std::span<const InputRow> InputRows() const override;
    // The panel of a recording: rows 1 to 4 the accounts of Ct Debit, Ct Credit, CA1 and CA2 with
    // their descriptions and balances, a negative one in red; row 0 the debit-credit difference
    // of Totals line 0 while it is not 0.
    const PanelPlan* PanelRows() const override;
    // Account 1 (5010) and Account 2 (5020).
    std::span<const ApplicationMenu> ApplicationMenus() const override;
    // A recording's VAT (computed when its Amount or VAT perc. is stored), its two sides and its
    // VAT into the accounts and Totals line 0, its cost allocations into their accounts; an
    // account that is not found is reported when posting (the allocations' silently skipped).
    void PostRecording(SheetCells* recordings, int add, int line, int columnId);
    // PostRecording of every recording's Amount, added up (PostingAccumulator).
    int PostRecordingsAtOnce(SheetCells* accounts, SheetCells* recordings, SheetCells* totals,
                             const std::function<void()>& step) override;

    std::unique_ptr<SheetWindow> CreateAccountsWindow() override;
    std::unique_ptr<SheetWindow> CreateRecordingsWindow() override;
    std::unique_ptr<SheetWindow> CreateTotalsWindow() override;
    std::unique_ptr<AccountingDataDialog> CreateDataDialog() override;
};
