#pragma once
// The double entry family: the double entry and the multicurrency accountings. Both keep Accounts
// (100), a transaction table (101), the protected Totals (102) and the stored definitions of the
// account form (103) and of the report table (104), and the same five parameters: the report
// chart files 1 and 2, the VAT debit and credit accounts and the VAT-included switch (1 at
// creation). What differs between the two, the texts of the tables, the default Totals lines and
// the views, comes in the family's table of ids (FamilyTexts); the Accounts and transaction
// columns come from the application's own builders.
//
// A new accounting (CreateTables): the title; the Accounts and the transaction windows; the
// application's companions of the transaction window (AddTransactionCompanions); the account
// form's stored definition; the Totals window; the report table's stored definition; the windows
// narrowed by one unit; Accounts, transactions and Totals shown in that order, the transactions
// focused.
#include "accounting/base/AccountingTables.h"
#include "accounting/base/AccountingWorksheet.h"
#include "accounting/doubleentry/AccountFormCarry.h"
#include "worksheet/ColumnRows.h"

#include <functional>
#include <initializer_list>
#include <span>

class DoubleEntryPeriodDialog;
class PeriodBooking;
class SheetWindow;
class TableData;

// A default line of Totals: string ids of its GR, Description and GRT (0: empty), whether it is
// held in the reports, its text style.
struct TotalsLine {
    int groupId;
    int descriptionId;
    int totalGroupId;
    int holdLine;
    int style;
};

// The family's texts and layouts that the multicurrency accounting has of its own.
struct FamilyTexts {
    int worksheetTitleId;
    int accountsTitleId;
    int transactionsTitleId;
    int totalsTitleId;     // the Totals window and its column list
    int accountFormTitleId; // the account form's column list
    // The titles of the Totals columns 31, 2, 33, 34, 35 and 36.
    int totalsColumnTitleIds[6];
    std::span<const TotalsLine> totalsLines;
    // The views 2 and on of Accounts, and of the transactions and of the account form, in the
    // order they are added.
    std::span<const ViewRow> accountViews;
    std::span<const ViewRow> transactionViews;
    // The views 2 and on of the report table.
    std::span<const ViewRow> reportViews;
    // The kind of report chart the reports 1 and 2 accept.
    WorksheetKind reportChartKind;
};

// The messages of the account posting, which each accounting of the family has of its own.
struct AccountMessages {
    int accountWithGroup; // an account line with an account code and a group total
    int classWithGroup;   // an account line with a class and a group total
};

// The messages of the full recalculation: a refusal in the openings or the postings, and in
// the balances.
struct RecalculationMessages {
    int suspended;
    int accountNotFound;
};

// The messages of the search for a difference.
struct DifferenceMessages {
    int vatAccountNotFound;
    int accountNotFound;
    int found;
    int notFound;
};

// The messages of the family's commands.
struct CommandMessages {
    RecalculationMessages recalculation;
    DifferenceMessages difference;
    int duplicateAccount;
};

// What the full recalculation rebuilds beyond the three tables: the Accounts cells it empties
// first, the column whose store replays an account's opening, and the tables that must be there
// too (their key index is rebuilt before anything else).
struct RecalculationRows {
    std::span<const int> derivedColumns;
    int openingColumn;
    std::span<const int> companionTables;
};

// What a recording books: its two accounts as typed with the amount each side takes, and the
// VAT account with the VAT it takes (empty when the recording has no VAT).
struct RecordingSplit {
    String debitAccount;
    String creditAccount;
    String debitAmount;
    String creditAmount;
    String vatAccount;
    String vat;
    int vatOnCredit = 0; // a negative VAT, booked on the credit side of the VAT credit account
};

// ---- year end: the texts, messages and columns each book of the family gives its commands ----
// The closing recordings: the prompt for the own account and its help panel, and the text the
// recordings' descriptions begin with.
struct ClosingTexts {
    int promptId;
    int helpId;
    int labelId;
};

// The period: a debit or credit account, and a VAT account, that no account line has.
struct PeriodMessages {
    int accountNotFound;
    int vatAccountNotFound;
};

// A column of Accounts whose text the new year carries into another column of the same line.
// With emptyWhenClosed a cost or revenue account (class "3" or "4") without Balance carries an
// empty text: its closing emptied the Balance only, and the year must not open it again.
struct CarryRow {
    int from;
    int to;
    int emptyWhenClosed = 0;
};

// The opening balances from another year: the column read there, the column stored here, and
// the message (with the code) of an account of the other year that this one lacks.
struct OpeningRow {
    int balanceColumn;
    int openingColumn;
    int missingMessage;
};

// The ids of a book's year-end commands.
struct YearEndIds {
    ClosingTexts closing;
    PeriodMessages period;
    std::span<const CarryRow> newYear;
    OpeningRow opening;
};

// ---- reports: the messages and the title each book of the family gives its reports ----
struct ReportTexts {
    int notFoundId; // no chart of the name (with the name last tried)
    int notChartId; // a worksheet that is not the book's kind of report chart
    int titleId;    // the report window's title
};

class DoubleEntryFamily : public AccountingWorksheet {
public:
    // The fields of the parameter set.
    enum Field {
        ReportFile1Field = 1,
        ReportFile2Field,
        VatDebitAccountField,
        VatCreditAccountField,
        VatIncludedField,
        FirstOwnField, // the application's own fields start here
    };

    DoubleEntryFamily(MainWindow* owner, const FamilyTexts& texts, TableList tables,
                      std::span<const ParameterRow> parameters);

    void CreateTables() override;

    const String& ReportFile1() const { return Parameters().Text(ReportFile1Field); }
    const String& ReportFile2() const { return Parameters().Text(ReportFile2Field); }
    const String& VatDebitAccount() const { return Parameters().Text(VatDebitAccountField); }
    const String& VatCreditAccount() const { return Parameters().Text(VatCreditAccountField); }
    int VatIncluded() const { return Parameters().Flag(VatIncludedField); }

    // The Totals columns (31 GR, 2 Description, 33 GRT, 34 Balance, 35 Tot. only, 36 Hold Line).
    ColumnList TotalsColumns(int amountDecimals) const;
    // The account form: the transaction columns named after the form, with the rows inserted at
    // position and on, and the hidden columns hidden.
    ColumnList FormColumns(const ColumnList& transactions, std::span<const ColumnRow> inserted, int position,
                           std::initializer_list<int> hidden) const;
    // The report table: the Accounts columns with Totals' GR first and its GRT, Tot. only and Hold
    // Line last (each with its settings there, system and protected for good), and the hidden
    // columns hidden.
    ColumnList ReportColumnsOf(const ColumnList& accounts, int amountDecimals, std::initializer_list<int> hidden) const;
    // Resizes the windows of Accounts, transactions and Totals each to its width less one unit.
    void NarrowWindows();

    // ---- posting ----
    // The account code of a cost allocation: a leading '-' becomes the marker ('.' for the first
    // allocation, ',' for the second) and the result is 1 (the allocation is credited); else the
    // marker goes in front and the result is 0.
    static int MarkCode(String& code, char marker);
    // Moves the VAT of a recording onto one side. Both outputs hold the amount on entry; with the
    // VAT included a positive VAT lowers the debit, a negative one the credit; with net amounts a
    // positive VAT raises the credit, a negative one the debit.
    void SideAmounts(const String& amount, const String& vat, String& debitAmount, String& creditAmount) const;
    // What the recording of the transaction window at the line books.
    virtual RecordingSplit SplitRecording(SheetCells* transactions, int line) const;

    // ---- commands of the family's menus (DoubleEntryRecalculation.cpp, DoubleEntryCommands.cpp),
    // virtual for the multicurrency's own; each reports with the application's Messages ----
    // The full recalculation: the derived cells of Accounts and Totals emptied, then the hooks
    // replayed in three passes, each with the automatic calculation it needs forced on or off:
    // the openings (Aperture of every account, Accounts and Totals on), the postings (Amount of
    // every recording, only the transactions on) and the balances (the movements of every
    // account, all on). The windows' own flags come back at the end and at a refusal, which stops
    // the passes with its message at the line; the group totals follow a complete run.
    virtual void Recalculate();
    // The recording from which the journal stops balancing: the running sum of what each
    // recording books on accounts that exist; the first line where it leaves 0, dropped when it
    // comes back to 0. Found: the message at that line and the cursor there; else the message
    // without a line. Codes that no account has are reported on the way.
    virtual void SearchDifference();
    // Every account line whose code the key index finds on another line is reported with the
    // code and the message's text joined; the cursor goes to the first, in its column.
    virtual void SearchDuplicateAccounts();
    // The group totals of Accounts (F9): the lines with a TotGR add up the columns Aperture to
    // Partial end (AddAmounts) of the lines whose GR names them.
    virtual void ComputeAccountTotals();
    // The transactions sorted by date (AccountingWorksheet::SortRecordingsByDate).
    void SortRecordingsByDate();
    // The examples window of the transactions.
    void ShowRecordingExamples();
    // Adds every amount of the source line from Aperture (7) to Partial end (17) that is not
    // empty into the same cell of the total, a line of the report's table, through that table's
    // detached store (input check and format included). 1.
    static int AddAmounts(SheetCells* report, const Line& source, Line& total);

    // ---- input aids (DoubleEntryAids.cpp), with the rows of each book ----
    // Typing a code into Ct Debit, Ct Credit, CA1 or CA2 of the transactions lists the accounts
    // that begin with it (SuggestAccounts), typing a Doc the example lines (SuggestExamples).
    void CellEdited(SheetCells* window, int line, int columnId, const String& text) override;
    // At most 50 accounts whose code begins with the text in capitals, for CA1 and CA2 marked as
    // the allocations' codes ('.' and ','), so that an empty text lists every allocation account;
    // an empty text in Ct Debit or Ct Credit lists every account, or only those that are no cost
    // allocation where the book says so (ListsAllocationsForEmptyCode).
    void SuggestAccounts(SheetCells* window, int line, int columnId, const String& text);
    // At most 50 example lines of the transactions whose Doc begins with the text in capitals:
    // the Doc padded to 8, the Description to 40, Ct Debit and Ct Credit to 10, then the Amount.
    void SuggestExamples(SheetCells* window, int line, int columnId, const String& text);

    // ---- reports from report charts (DoubleEntryReport.cpp) ----
    // The report kinds, each also the Accounts column of the code that attaches an account.
    static constexpr int kIncomeBalanceSheetKind = AccountColumn::Class;
    static constexpr int kReport1Kind = AccountColumn::Group1;
    static constexpr int kReport2Kind = AccountColumn::Group2;
    // Computes the report of the kind into the report window (table 104, titled by ReportIds): the
    // chart is Totals for the income and balance sheet, else the report chart named by
    // ReportFile1 or ReportFile2 (FindReportChart). A chart this command loaded is closed again
    // once its lines are read; a loop in its GRT codes deletes the report window. Nothing
    // without the chart's table, Accounts or the report's definition.
    void ComputeReport(int kind);
    // Commands 5005, 5006 and 5007.
    void ComputeIncomeBalanceSheet();
    void ComputeReport1();
    void ComputeReport2();
    // Fills the report table from copies of the chart lines: every account whose cell in the
    // group column names a line's GR adds its amounts into the first line of that GR and, unless
    // the line is Tot. only, is listed above it with GRT the code; the lines total into their
    // GRT lines level by level; a line that received something is held ("1"), a line neither
    // held nor receiving is left out. The amounts pass the report table's detached store. 1 when
    // built; 0 for a loop in the GRT codes (3021 with the last GRT read, the table left empty).
    int BuildReport(SheetCells* report, const LineList& chart, SheetCells* accounts, int groupColumn,
                    std::span<const int> amountColumns);
    // The report chart of report 1 or 2: the name as given (in full), else (for a name not from
    // the root) in this accounting's folder, else in the program's, an open worksheet of that name
    // or else the file loaded (only regular files count). loaded says whether it was loaded here. Null after ReportIds'
    // not-found message (with the message dialog on; an empty name at once) or its not-a-chart
    // message for a worksheet that is not the book's kind of report chart (closed again when
    // loaded), each with the name last tried.
    Worksheet* FindReportChart(int kind, int& loaded);
    // Adds the non-empty amounts of the columns of the source into the total, through the
    // report table's detached store.
    static void AddReportAmounts(TableData& report, const Line& source, Line& total, std::span<const int> amountColumns);
    // The amount columns a report adds: Aperture (7) to Partial end (17); the application's
    // reports may add their own.
    static std::span<const int> ReportAmounts();
    virtual std::span<const int> ReportAmountColumns() const;

    // ---- account forms (DoubleEntryForms.cpp) ----
    static constexpr int kAccountFormKind = 1;
    // The form of the account (asked when empty) in the account form window; 1 when shown.
    int ShowAccountForm(const String& account);
    // Title ("Account form : " code, blank, description), print headers (code, blank,
    // description; empty), an "Initial balance" line carrying a non-zero Aperture, then the lines
    // of an allocation account ('.' CA1, ',' CA2) or of an ordinary one (FillFormLines). An
    // account that Accounts does not have starts from 0 without description.
    virtual void FillAccountForm(const String& account, SheetCells* form);
    // The head of an account form: the title (the head's title, " : ", the account, a blank, the
    // account's description), the print headers (the account, then a blank and the text of each
    // header column of its line; empty), and the carries started from the line's opening
    // columns, with an opening line (the head's text, each carry's opening in its carry cell)
    // when one of them is not 0. The account's Accounts line; -1 without one (carries from 0).
    int StartAccountForm(const String& account, SheetCells* form, const AccountFormHead& head,
                         std::span<FormCarry> carries);
    // The lines of an allocation account ('.' CA1, ',' CA2; FillAllocationFormLines) or of an
    // ordinary account (FillAccountFormLines).
    void FillFormLines(const String& account, SheetCells* form, std::span<FormCarry> carries);
    // A line per recording that books on the account: Debit what its debit side books there (the
    // debit amount when Ct Debit is the account, plus the VAT when the account is the VAT debit
    // account), Credit the same for the credit side (with |VAT| for the VAT credit account);
    // the counter account the other side's into counterpartColumn. Every carry moves by its
    // reading of the line (the booked amounts when it has none).
    void FillAccountFormLines(const String& account, SheetCells* form, std::span<FormCarry> carries,
                              int counterpartColumn);
    // A line per recording whose allocation column (7 CA1, 8 CA2) holds the account's code
    // (Debit the Amount) or '-' and the code (Credit the Amount), every carry moved alike.
    void FillAllocationFormLines(const String& account, SheetCells* form, std::span<FormCarry> carries,
                                 int columnId);
    // Command 5002: the form of an account asked for.
    void AskAccountForm();
    // Command 5003: every account's form printed (AccountingWorksheet::PrintAllForms).
    int PrintAllForms();
    // Command 5027: the recordings with an expiring date and no payment date.
    void ShowExpiringDates();

    // ---- year end: the commands of 5026, 5008, 5025, 5009, 5022, 5023 and 5024, each with the
    // book's ids (YearEnd), and their engines (DoubleEntryYearEnd.cpp, DoubleEntryClosing.cpp,
    // DoubleEntryPeriod.cpp, DoubleEntryNewYear.cpp) ----
    // The closing recordings into the own account the user names (CloseAccounts).
    void CreateClosingRecordings();
    // Budget diff. = Balance - Budget and Previous diff. = Balance - Previous of every account,
    // written straight into the lines (no hooks, no undo); Accounts is marked modified.
    void UpdateMatches();
    // Locks a range of the transactions (the worksheet's LockLines on Date, with the stamps in
    // Locking data and Locking time), then shows them in their view 3, whatever the lock did.
    void LockRecordings();
    // The period asked in the book's period dialog (CreatePeriodDialog), computed on OK.
    void ComputePeriod();
    // The union with an accounting file the user chooses (Union without a partner).
    void CombineAccountings();
    // The worksheet's close question (which offers to save the old year), then the new year
    // unless it was cancelled.
    void CarryBalances();
    // The next year in place with the book's carried columns (CarryIntoNewYear).
    void NewYear();
    // The openings from another year's file with the book's columns (TakeOpeningBalances).
    void GetOpeningBalances();

    // Closes the cost and revenue accounts (Class exactly "3" or "4", a Balance, not a cost
    // allocation account) into an own account that the user names: each takes a recording
    // today on the side that zeroes its Balance, then one recording books the sum on the own
    // account (Ct Debit when positive, else Ct Credit; empty Amount for 0). Every recording is
    // appended and posted; one undo step removes them all. Cancel or an empty name: nothing.
    void CloseAccounts(const ClosingTexts& texts);
    // Partial start, Partial trans. and Partial end of every account for the period from begin
    // to end (stored dates, both included; empty: open): the Aperture, then each recording with
    // an Amount booked as the posting books it (SplitRecording, the cost allocations with the
    // posting's signs) into Partial start when dated before begin, else into Partial trans.,
    // unless dated after end; then Partial end = Partial start + Partial trans. Accounts is shown
    // in view 5. Codes that no account has are reported at their recording's line.
    void ComputePeriodBalances(const String& begin, const String& end, const PeriodMessages& messages);
    // The next year in place: the undo history emptied, every transaction deleted at once (one
    // empty line stays), every account's movements and Balance removed without hooks and its
    // Balance carried by the rows; no file name; then the full recalculation.
    void CarryIntoNewYear(std::span<const CarryRow> carried);
    // The opening balances from another accounting file that the user loads (the worksheet's
    // ChooseUnionPartner: the kind compared, the warning asked, the undo history emptied): every
    // opening here is emptied, then each account of class "1" or "2" there with a balance gives
    // its balance as the opening of the account of its code here, through the hooks. The other
    // worksheet is closed again, unchanged.
    void TakeOpeningBalances(const OpeningRow& row);

protected:
    // Accounts post through PostAccounts, the transactions through PostTransactions, Totals
    // through PostTotalsLine; the report table posts nothing.
    void PostTable(SheetCells* window, int add, int line, int columnId) override;
    // The application's posting of an Accounts cell and of a transaction cell.
    virtual void PostAccounts(SheetCells* accounts, int add, int line, int columnId) = 0;
    virtual void PostTransactions(SheetCells* transactions, int add, int line, int columnId) = 0;
    // Posts (add 1) or removes (add 0) the contribution of an Accounts cell: the checks of a group
    // total line (posting only), the opening balances of classes 1 to 4 into Totals line 1, the
    // Balance from Aperture and the movements, the Balance into its class's Totals line.
    void PostAccountLine(SheetCells* accounts, int add, int line, int columnId, const AccountMessages& messages);
    // The Balance of the class lines of Totals into their results: lines 2 and 3 into UT1 (4),
    // 5 and 6 into UT2 (7), all four into DIFF (8).
    void PostTotalsLine(SheetCells* totals, int add, int line, int columnId);
    // Adds amount to the Balance of Totals line 0, the debit-credit difference.
    static void AddToDifference(SheetCells* totals, const String& amount, int add);

    // ---- what the postings of a recording share ----
    // The text of a cell; empty when the line has none.
    static String CellText(SheetCells* window, int line, int columnId);
    // 1 when the column is one of the ids.
    static int isOneOf(int columnId, std::initializer_list<int> ids);
    // A side of a recording names an account unless it is empty or a code in parentheses.
    static int NamesAccount(const String& code);
    // The Accounts line of a code that the recording at the line names; -1 when there is none,
    // reported with the code at the recording's line when posting (add 1) and message is not 0.
    int FindRecordingAccount(SheetCells* accounts, SheetCells* recordings, int line, const String& code, int add,
                             int message);
    // The Accounts line of the cost allocation in the recording's column, its code marked with the
    // marker (MarkCode); -1 for an empty code or one no account has, never reported. credited
    // tells whether the allocation books the credit side.
    static int FindAllocation(SheetCells* accounts, SheetCells* recordings, int line, int columnId, char marker,
                              String& code, int& credited);

    // The account form and the cells that open it: account codes in Recordings, the form,
    // Accounts and the report; the VAT cells open the VAT account of their sign.
    std::span<const FormRow> FormRows() const override;
    std::span<const FormClickRow> FormClickRows() const override;
    String FormCode(const FormClickRow& row, const String& text) const override;
    void FillForm(const String& code, int formKind, SheetCells* form) override;
    // The account form's row, with the application's caption for its print question; the
    // double entry's prompt and question, or the book's own.
    static FormRow AccountFormRow(int captionId);
    static FormRow AccountFormRow(int promptId, int questionId, int captionId);

    // The application's tables.
    virtual std::unique_ptr<SheetWindow> CreateAccountsWindow() = 0;
    virtual std::unique_ptr<SheetWindow> CreateRecordingsWindow() = 0;
    virtual std::unique_ptr<SheetWindow> CreateTotalsWindow() = 0;
    virtual ColumnList AccountFormColumns(int amountDecimals) const = 0;
    virtual ColumnList ReportColumns(int amountDecimals) const = 0;
    // The windows that go with the transaction window in a new accounting. Base: none.
    virtual void AddTransactionCompanions();

    // The Totals window: view 1 with the Totals columns and the family's default lines, their
    // key index built and the table protected.
    std::unique_ptr<SheetWindow> MakeTotalsWindow();
    const FamilyTexts& Texts() const { return m_texts; }

    // ---- menus and commands ----
    // The commands of the double entry's menus and keys, which the multicurrency shares.
    std::span<const MenuCommandRow> CommandRows() const override;
    // The messages of the commands. Base: the double entry's.
    virtual const CommandMessages& Messages() const;
    // The full recalculation (after a change of the parameters the postings read).
    void Rebuild() override;
    // The ids of the year-end commands. Base: the double entry's.
    virtual const YearEndIds& YearEnd() const;
    // The period dialog of the book, on the main window. Base: the double entry's (5001).
    virtual std::unique_ptr<DoubleEntryPeriodDialog> CreatePeriodDialog();
    // The messages and the title of the reports. Base: the double entry's (5136, 5138, "Report").
    virtual const ReportTexts& ReportIds() const;
    // A union keeps this accounting's account for a code and for a TotGR code.
    std::span<const UnionRow> UnionRows() const override;

    // ---- the recordings' pass of the recalculation, added up (PostingAccumulator.h) ----
    // Posts every recording at once as replaying the store of its Amount would, calling step once
    // per line; 0 when the recordings are to be replayed instead: always in the base, and when a
    // recording holds an amount the exact sums cannot follow (nothing of the accounts written).
    virtual int PostRecordingsAtOnce(SheetCells* accounts, SheetCells* recordings, SheetCells* totals,
                                     const std::function<void()>& step);

    // ---- what the books of the family do each in their own way ----
    // The cells, opening column and companion tables of the full recalculation. Base: the
    // double entry's (the movements and derived columns, openings in Aperture, no companion).
    virtual const RecalculationRows& RecalculationPlan() const;
    // The group totals of Accounts over the total columns given, in order.
    void TotalAccountGroups(std::span<const int> columns);
    // Row 0 of the transactions' panel: while Totals line 0 (the debit-credit difference) is not
    // 0, the label at the left and the difference in the layout of the plan's last cell.
    void PanelRowZero(InfoPanel& panel, SheetCells* window, CellPos position) override;
    // The label of row 0. Base: the double entry's.
    virtual int DifferenceLabelId() const;
    // 1 when an empty code in Ct Debit or Ct Credit lists the cost allocation accounts too.
    // Base: 1.
    virtual int ListsAllocationsForEmptyCode() const;

private:
    // The three passes of the recalculation; 0 at the first refusal, after its message.
    int ReplayPostings(SheetCells* accounts, SheetCells* transactions, SheetCells* totals,
                       const RecalculationMessages& messages, int openingColumn);
    // One recording of the period into the accounts' period columns, through the booking: each
    // amount stored at once, or added into exact sums written once (DoubleEntryPeriod.cpp).
    void BookPeriodRecording(SheetCells* accounts, SheetCells* recordings, int line, const String& begin,
                             const String& end, const PeriodMessages& messages, PeriodBooking& booking);

    const FamilyTexts& m_texts;
    FormRow m_formRow;
};
