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
// whose allocation is '-' and its code. A book may keep more than one running balance on its
// forms (FormCarry), each moved by its own reading of what a recording books.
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
#include <vector>

namespace {

constexpr FormAmounts kFormAmounts = {RecordingColumn::FormDebit, RecordingColumn::FormCredit,
                                      RecordingColumn::Carry};
constexpr int kHeaderColumns[] = {AccountColumn::Description};
constexpr int kOpeningColumns[] = {AccountColumn::Aperture};
constexpr AccountFormHead kFormHead = {kStrAccountFormTitle, kStrInitialBalance, kHeaderColumns, kOpeningColumns};

using Rule = FormCodeRule;
constexpr int kForm = DoubleEntryFamily::kAccountFormKind;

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

// The amounts of a form's running balances, each with its column formats.
class FormLedger {
public:
    FormLedger(const TableData& form, std::span<FormCarry> carries) : m_carries(carries) {
        m_amounts.reserve(carries.size());
        for (const FormCarry& carry : carries)
            m_amounts.emplace_back(form, carry.columns);
    }
    // The line with every balance's reading of what the recording books, each carry moved on.
    void Book(Line& line, const Line& recording, const FormBooking& booked) {
        for (std::size_t i = 0; i < m_carries.size(); ++i) {
            FormCarry& carry = m_carries[i];
            const FormBooking booking = carry.reading ? carry.reading(recording, booked) : booked;
            m_amounts[i].SetDebit(line, booking.debit);
            m_amounts[i].SetCredit(line, booking.credit);
            carry.carry = m_amounts[i].CarryOn(line, carry.carry);
        }
    }
    // The opening line's carry cells: each carry's opening text, where it has one.
    void Open(Line& line, std::span<const String> openings) const {
        for (std::size_t i = 0; i < m_amounts.size() && i < openings.size(); ++i)
            if (!openings[i].isEmpty()) m_amounts[i].SetCarry(line, openings[i]);
    }

private:
    std::span<FormCarry> m_carries;
    std::vector<FormLines> m_amounts;
};

} // namespace

FormRow DoubleEntryFamily::AccountFormRow(int captionId) {
    return AccountFormRow(kStrAccountPrompt, kStrPrintAllFormsQuestion, captionId);
}

FormRow DoubleEntryFamily::AccountFormRow(int promptId, int questionId, int captionId) {
    return {kAccountFormKind,
            promptId,
            kHelpAccount,
            AccountingTable::AccountForm,
            0,
            AccountingTable::Recordings,
            AccountingTable::Accounts,
            AccountColumn::Account,
            kFormAmounts,
            questionId,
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
    return ShowForm(account, kAccountFormKind);
}

void DoubleEntryFamily::AskAccountForm() {
    (void)ShowAccountForm(String());
}

int DoubleEntryFamily::PrintAllForms() {
    return AccountingWorksheet::PrintAllForms(kAccountFormKind);
}

void DoubleEntryFamily::ShowExpiringDates() {
    AccountingWorksheet::ShowExpiringDates(AccountingTable::Recordings, RecordingColumn::ExpiringDate,
                                           RecordingColumn::PaymentDate);
}

void DoubleEntryFamily::FillForm(const String& code, int formKind, SheetCells* form) {
    if (formKind == kAccountFormKind) FillAccountForm(code, form);
}

void DoubleEntryFamily::FillAccountForm(const String& account, SheetCells* form) {
    FormCarry carries[] = {{kFormAmounts, 0.0L, {}}};
    (void)StartAccountForm(account, form, kFormHead, carries);
    FillFormLines(account, form, carries);
}

int DoubleEntryFamily::StartAccountForm(const String& account, SheetCells* form, const AccountFormHead& head,
                                        std::span<FormCarry> carries) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    const int found = accounts ? accounts->FindLineByKey(account) : -1;
    String title(kit::ResourceString(head.titleId));
    title += String(" : ");
    title += account;
    title += String(" ");
    String header(account);
    if (found >= 0) {
        title += CellText(accounts, found, AccountColumn::Description);
        for (const int column : head.headerColumns) {
            header += String(" ");
            header += CellText(accounts, found, column);
        }
        std::vector<String> openings;
        int opens = 0;
        for (std::size_t i = 0; i < carries.size() && i < head.openingColumns.size(); ++i) {
            openings.push_back(CellText(accounts, found, head.openingColumns[i]));
            carries[i].carry = openings.back().ToReal();
            opens |= carries[i].carry != 0.0L;
        }
        if (opens) {
            auto opening = std::make_unique<Line>();
            FieldFormat format;
            (void)form->GetTableData()->GetFieldFormat(RecordingColumn::Description, format);
            (void)opening->CellOperation(RecordingColumn::Description, String(kit::ResourceString(head.openingTextId)),
                                         format, Line::SetOperation);
            FormLedger(*form->GetTableData(), carries).Open(*opening, openings);
            form->Lines().Append(std::move(opening));
        }
    }
    form->SetTitle(title);
    form->GetTableData()->SetTableHeaders(header, String());
    return found;
}

void DoubleEntryFamily::FillFormLines(const String& account, SheetCells* form, std::span<FormCarry> carries) {
    const char marker = account.isEmpty() ? '\0' : account.CharAt(0);
    if (marker == '.' || marker == ',')
        FillAllocationFormLines(account, form, carries,
                                marker == '.' ? RecordingColumn::Allocation1 : RecordingColumn::Allocation2);
    else
        FillAccountFormLines(account, form, carries, RecordingColumn::Counterpart);
}

void DoubleEntryFamily::FillAccountFormLines(const String& account, SheetCells* form, std::span<FormCarry> carries,
                                             int counterpartColumn) {
    SheetCells* transactions = FindSheetWindow(AccountingTable::Recordings);
    if (!transactions) return;
    FormLedger ledger(*form->GetTableData(), carries);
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
        FormBooking booked;
        booked.debitSide = split.debitAccount == account;
        booked.creditSide = split.creditAccount == account;
        const int vatLine = !split.vat.isEmpty() && split.vatAccount == account;
        if (!booked.debitSide && !booked.creditSide && !vatLine) continue;
        booked.debit = booked.debitSide ? split.debitAmount.ToReal() : 0.0L;
        booked.credit = booked.creditSide ? split.creditAmount.ToReal() : 0.0L;
        if (vatLine && split.vatOnCredit) booked.credit -= split.vat.ToReal();
        if (vatLine && !split.vatOnCredit) booked.debit += split.vat.ToReal();
        const int counterDebit = !booked.debitSide && (booked.creditSide || split.vatOnCredit);
        const Line& recording = *recordings.At(i);
        std::unique_ptr<Line> line = FormLine(recording, i);
        (void)line->CellOperation(counterpartColumn, counterDebit ? split.debitAccount : split.creditAccount,
                                  counterpartFormat, Line::SetOperation);
        ledger.Book(*line, recording, booked);
        lines.Append(std::move(line));
    }
}

void DoubleEntryFamily::FillAllocationFormLines(const String& account, SheetCells* form,
                                                std::span<FormCarry> carries, int columnId) {
    SheetCells* transactions = FindSheetWindow(AccountingTable::Recordings);
    if (!transactions || account.Length() < 2) return;
    String code(account);
    code.DeleteFirstChar();
    String credited("-");
    credited += code;
    FormLedger ledger(*form->GetTableData(), carries);
    const LineList& recordings = transactions->Lines();
    LineList& lines = form->Lines();
    FrameProgress progress(GetMainWindow(), recordings.Count());
    for (int i = 0; i < recordings.Count(); ++i) {
        progress.Step();
        const Line& recording = *recordings.At(i);
        const std::string_view allocation = recording.CellView(columnId);
        FormBooking booked;
        booked.debitSide = allocation == code.View();
        booked.creditSide = !booked.debitSide && allocation == credited.View();
        if (!booked.debitSide && !booked.creditSide) continue;
        String amount;
        recording.GetCell(RecordingColumn::Amount, amount);
        (booked.debitSide ? booked.debit : booked.credit) = amount.ToReal();
        std::unique_ptr<Line> line = FormLine(recording, i);
        ledger.Book(*line, recording, booked);
        lines.Append(std::move(line));
    }
}
