// The account forms of the double entry family: the ledger card of one account in the account
// form window (103), one line per recording that books on the account, with the counter account,
// what the recording books on the account's debit and credit side, and the running balance.
//
// A form books what posting booked (SplitRecording): a recording whose Ct Debit is the account
// debits it with its debit amount, one whose Ct Credit is the account credits it with its credit
// amount, and its VAT goes to the VAT debit account's debit side (the VAT credit account's credit
// side for a negative VAT), also when that account is one of the recording's own two. So the
// last carry of every form equals the account's Balance. A cost allocation account ('.' for CA1,
// ',' for CA2) is debited by the recordings whose allocation is its code and credited by those
// whose allocation is '-' and its code.
#include "accounting/doubleentry/DoubleEntryFamily.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/base/FormLines.h"
#include "accounting/base/FrameProgress.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <string_view>

namespace {

constexpr FormAmounts kFormAmounts = {RecordingColumn::FormDebit, RecordingColumn::FormCredit,
                                      RecordingColumn::Carry};

using Rule = FormCodeRule;
constexpr int kForm = DoubleEntryFamily::AccountFormKind;

constexpr FormClickRow kClickRows[] = {
    {AccountingTable::Recordings, RecordingColumn::Debit, kForm, Rule::Code},
    {AccountingTable::Recordings, RecordingColumn::Credit, kForm, Rule::Code},
    {AccountingTable::Recordings, RecordingColumn::Allocation1, kForm, Rule::Allocation1},
    {AccountingTable::Recordings, RecordingColumn::Allocation2, kForm, Rule::Allocation2},
    {AccountingTable::Recordings, RecordingColumn::Counterpart, kForm, Rule::Code},
    {AccountingTable::Recordings, RecordingColumn::VatPercent, kForm, Rule::VatAccount},
    {AccountingTable::Recordings, RecordingColumn::VatAmount, kForm, Rule::VatAccount},
    {AccountingTable::AccountForm, RecordingColumn::Debit, kForm, Rule::Code},
    {AccountingTable::AccountForm, RecordingColumn::Credit, kForm, Rule::Code},
    {AccountingTable::AccountForm, RecordingColumn::Allocation1, kForm, Rule::Allocation1},
    {AccountingTable::AccountForm, RecordingColumn::Allocation2, kForm, Rule::Allocation2},
    {AccountingTable::AccountForm, RecordingColumn::Counterpart, kForm, Rule::Code},
    {AccountingTable::AccountForm, RecordingColumn::VatPercent, kForm, Rule::VatAccount},
    {AccountingTable::AccountForm, RecordingColumn::VatAmount, kForm, Rule::VatAccount},
    {AccountingTable::Accounts, AccountColumn::Account, kForm, Rule::Code},
    {AccountingTable::Report, AccountColumn::Account, kForm, Rule::Code},
};

// Which VAT a form's account can receive: a positive one as the VAT debit account, a negative one
// as the VAT credit account.
struct VatReceiver {
    int positive;
    int negative;
};

// Whether the recording's Ct Debit or Ct Credit is the account, or it has a VAT of the sign the
// account receives: only such a recording can book on the account.
int NamesInPlace(const Line& recording, const String& account, VatReceiver vat) {
    if (recording.CellView(RecordingColumn::Debit) == account.View() ||
        recording.CellView(RecordingColumn::Credit) == account.View())
        return 1;
    const std::string_view amount = recording.CellView(RecordingColumn::VatAmount);
    if (amount.empty()) return 0;
    return amount.find('-') != std::string_view::npos ? vat.negative : vat.positive;
}

// A copy of the recording for the form, leading back to it.
std::unique_ptr<Line> FormLine(const Line& recording, int line) {
    auto copy = std::make_unique<Line>(recording, 0);
    copy->SetSourceLine(line);
    return copy;
}

} // namespace

FormRow DoubleEntryFamily::AccountFormRow(int captionId) {
    return {AccountFormKind,
            kStrAccountPrompt,
            kHelpAccount,
            AccountingTable::AccountForm,
            0,
            AccountingTable::Recordings,
            AccountingTable::Accounts,
            AccountColumn::Account,
            kFormAmounts,
            kStrPrintAllFormsQuestion,
            captionId};
}

std::span<const FormRow> DoubleEntryFamily::FormRows() const {
    return {&m_formRow, 1};
}

std::span<const FormClickRow> DoubleEntryFamily::FormClickRows() const {
    return kClickRows;
}

String DoubleEntryFamily::FormCode(const FormClickRow& row, const String& text) const {
    if (row.rule != FormCodeRule::VatAccount) return AccountingWorksheet::FormCode(row, text);
    return text.Contains('-') ? VatCreditAccount() : VatDebitAccount();
}

int DoubleEntryFamily::ShowAccountForm(const String& account) {
    return ShowForm(account, AccountFormKind);
}

void DoubleEntryFamily::AskAccountForm() {
    (void)ShowAccountForm(String());
}

int DoubleEntryFamily::PrintAllForms() {
    return AccountingWorksheet::PrintAllForms(AccountFormKind);
}

void DoubleEntryFamily::ShowExpiringDates() {
    AccountingWorksheet::ShowExpiringDates(AccountingTable::Recordings, RecordingColumn::ExpiringDate,
                                           RecordingColumn::PaymentDate);
}

void DoubleEntryFamily::FillForm(const String& code, int formKind, SheetCells* form) {
    if (formKind == AccountFormKind) FillAccountForm(code, form);
}

void DoubleEntryFamily::FillAccountForm(const String& account, SheetCells* form) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    const int found = accounts ? accounts->FindLineByKey(account) : -1;
    String title(kit::ResourceString(kStrAccountFormTitle));
    title += String(" : ");
    title += account;
    title += String(" ");
    String description;
    long double carry = 0.0L;
    const FormLines amounts(*form->GetTableData(), kFormAmounts);
    if (found >= 0) {
        description = CellText(accounts, found, AccountColumn::Description);
        title += description;
        const String aperture = CellText(accounts, found, AccountColumn::Aperture);
        carry = aperture.ToReal();
        if (carry != 0.0L) {
            auto opening = std::make_unique<Line>();
            String text(kit::ResourceString(kStrInitialBalance));
            FieldFormat format;
            (void)form->GetTableData()->GetFieldFormat(RecordingColumn::Description, format);
            (void)opening->CellOperation(RecordingColumn::Description, text, format, Line::SetOperation);
            amounts.SetCarry(*opening, aperture);
            form->Lines().Append(std::move(opening));
        }
    }
    form->SetTitle(title);
    String header(account);
    header += String(" ");
    header += description;
    form->GetTableData()->SetTableHeaders(header, String());
    const char marker = account.isEmpty() ? '\0' : account.CharAt(0);
    if (marker == '.' || marker == ',')
        FillAllocationFormLines(account, form, carry,
                                marker == '.' ? RecordingColumn::Allocation1 : RecordingColumn::Allocation2,
                                kFormAmounts);
    else
        FillAccountFormLines(account, form, carry, kFormAmounts, RecordingColumn::Counterpart);
}

void DoubleEntryFamily::FillAccountFormLines(const String& account, SheetCells* form, long double carry,
                                             const FormAmounts& columns, int counterpartColumn) {
    SheetCells* transactions = FindSheetWindow(AccountingTable::Recordings);
    if (!transactions) return;
    const FormLines amounts(*form->GetTableData(), columns);
    FieldFormat counterpartFormat;
    (void)form->GetTableData()->GetFieldFormat(counterpartColumn, counterpartFormat);
    const LineList& recordings = transactions->Lines();
    LineList& lines = form->Lines();
    const VatReceiver vat = {account == VatDebitAccount(), account == VatCreditAccount()};
    FrameProgress progress(GetMainWindow(), recordings.Count());
    for (int i = 0; i < recordings.Count(); ++i) {
        progress.Step();
        // The codes compared in place: only the recordings that can book on the account are split.
        if (!NamesInPlace(*recordings.At(i), account, vat)) continue;
        const RecordingSplit split = SplitRecording(transactions, i);
        const int debitLine = split.debitAccount == account;
        const int creditLine = split.creditAccount == account;
        const int vatLine = !split.vat.isEmpty() && split.vatAccount == account;
        if (!debitLine && !creditLine && !vatLine) continue;
        long double debit = debitLine ? split.debitAmount.ToReal() : 0.0L;
        long double credit = creditLine ? split.creditAmount.ToReal() : 0.0L;
        if (vatLine && split.vatOnCredit) credit -= split.vat.ToReal();
        if (vatLine && !split.vatOnCredit) debit += split.vat.ToReal();
        const int counterDebit = !debitLine && (creditLine || split.vatOnCredit);
        std::unique_ptr<Line> line = FormLine(*recordings.At(i), i);
        (void)line->CellOperation(counterpartColumn, counterDebit ? split.debitAccount : split.creditAccount,
                                  counterpartFormat, Line::SetOperation);
        amounts.SetDebit(*line, debit);
        amounts.SetCredit(*line, credit);
        carry = amounts.CarryOn(*line, carry);
        lines.Append(std::move(line));
    }
}

void DoubleEntryFamily::FillAllocationFormLines(const String& account, SheetCells* form, long double carry,
                                                int columnId, const FormAmounts& columns) {
    SheetCells* transactions = FindSheetWindow(AccountingTable::Recordings);
    if (!transactions || account.Length() < 2) return;
    String code(account);
    code.DeleteFirstChar();
    String credited("-");
    credited += code;
    const FormLines amounts(*form->GetTableData(), columns);
    const LineList& recordings = transactions->Lines();
    LineList& lines = form->Lines();
    FrameProgress progress(GetMainWindow(), recordings.Count());
    for (int i = 0; i < recordings.Count(); ++i) {
        progress.Step();
        const Line& recording = *recordings.At(i);
        const std::string_view allocation = recording.CellView(columnId);
        const int debited = allocation == code.View();
        if (!debited && allocation != credited.View()) continue;
        String amount;
        recording.GetCell(RecordingColumn::Amount, amount);
        std::unique_ptr<Line> line = FormLine(recording, i);
        if (debited)
            amounts.SetDebit(*line, amount.ToReal());
        else
            amounts.SetCredit(*line, amount.ToReal());
        carry = amounts.CarryOn(*line, carry);
        lines.Append(std::move(line));
    }
}
