// The single entry's account and category forms (table 103): the transactions of one account,
// category, CA category or of the VAT account, each with what posting booked on that line and the
// running balance from the opening balance. A category takes each transaction's net amount, an
// account its gross amount, the VAT account the VAT of every transaction on the side posting
// gives it, so that the last Saldo of a form is the line's Balance.
#include "accounting/base/FormLines.h"
#include "accounting/base/FrameProgress.h"
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

using namespace TransactionColumn;
using SE = SingleEntryWorksheet;
using Rule = FormCodeRule;
namespace T = SingleEntryTable;

// The Saldo moves by Rec. Credit less Rec. Debit, so Rec. Credit takes the place the scaffold
// calls the debit.
constexpr FormAmounts kFormAmounts = {FormCredit, FormDebit, FormSaldo};

constexpr FormRow kFormRows[] = {
    {SE::kAccountFormKind, kStrSingleAccountPrompt, kHelpSingleEntry, T::Form, 0, T::Transactions, T::Accounts,
     SingleChart::Code, kFormAmounts, kStrSinglePrintFormsQuestion, kStrSingleAccountsTitle},
    {SE::kCategoryFormKind, kStrSingleCategoryPrompt, kHelpSingleEntry, T::Form, 0, T::Transactions, T::Categories,
     SingleChart::Code, kFormAmounts, kStrSinglePrintFormsQuestion, kStrSingleCategoriesTitle},
};

constexpr int kAccount = SE::kAccountFormKind;
constexpr int kCategory = SE::kCategoryFormKind;
constexpr FormClickRow kClickRows[] = {
    {T::Accounts, SingleChart::Code, kAccount, Rule::Code},
    {T::Categories, SingleChart::Code, kCategory, Rule::Code},
    {T::Transactions, CreditAccount, kAccount, Rule::Code},
    {T::Transactions, DebitAccount, kAccount, Rule::Code},
    {T::Transactions, VatPercent, kAccount, Rule::VatAccount},
    {T::Transactions, Vat, kAccount, Rule::VatAccount},
    {T::Transactions, Category, kCategory, Rule::Code},
    {T::Transactions, CostAllocation, kCategory, Rule::Allocation1},
    {T::Form, CreditAccount, kAccount, Rule::Code},
    {T::Form, DebitAccount, kAccount, Rule::Code},
    {T::Form, VatPercent, kAccount, Rule::VatAccount},
    {T::Form, Vat, kAccount, Rule::VatAccount},
    {T::Form, Category, kCategory, Rule::Code},
    {T::Form, CostAllocation, kCategory, Rule::Allocation1},
};

String Text(std::string_view view) {
    String text;
    text.Assign(view.data(), static_cast<unsigned>(view.size()));
    return text;
}

// Walks the transactions with the progress window and appends a copy, leading back to its line,
// of every one the amounts function books on the form: its Rec. Credit and Rec. Debit, 1 when
// the transaction belongs on the form.
template <class Amounts>
void AppendFormLines(const LineList& transactions, SheetCells* form, long double carry, MainWindow* frame,
                     Amounts amountsOf) {
    const FormLines amounts(*form->GetTableData(), kFormAmounts);
    LineList& target = form->Lines();
    FrameProgress progress(frame, transactions.Count());
    for (int i = 0; i < transactions.Count(); ++i) {
        progress.Step();
        const Line& transaction = *transactions.At(i);
        long double credit = 0.0L, debit = 0.0L;
        if (!amountsOf(transaction, credit, debit)) continue;
        auto line = std::make_unique<Line>(transaction, 0);
        line->SetSourceLine(i);
        amounts.SetDebit(*line, credit);
        amounts.SetCredit(*line, debit);
        carry = amounts.CarryOn(*line, carry);
        target.Append(std::move(line));
    }
}

} // namespace

std::span<const FormRow> SingleEntryWorksheet::FormRows() const {
    return kFormRows;
}

std::span<const FormClickRow> SingleEntryWorksheet::FormClickRows() const {
    return kClickRows;
}

String SingleEntryWorksheet::FormCode(const FormClickRow& row, const String& text) const {
    if (row.rule == FormCodeRule::VatAccount) return VatAccount();
    if (row.rule == FormCodeRule::Allocation1) return text.isEmpty() ? text : MakeCaKey(text);
    return AccountingWorksheet::FormCode(row, text);
}

void SingleEntryWorksheet::AskAccountForm() {
    (void)ShowForm(String(), kAccountFormKind);
}

void SingleEntryWorksheet::AskCategoryForm() {
    (void)ShowForm(String(), kCategoryFormKind);
}

int SingleEntryWorksheet::PrintAllAccountForms() {
    return PrintAllForms(kAccountFormKind);
}

int SingleEntryWorksheet::PrintAllCategoryForms() {
    return PrintAllForms(kCategoryFormKind);
}

void SingleEntryWorksheet::FillForm(const String& code, int formKind, SheetCells* form) {
    const int isCategory = formKind == kCategoryFormKind;
    SheetCells* master = FindSheetWindow(isCategory ? T::Categories : T::Accounts);
    if (!master) return;
    (void)master->GetTableData()->RefreshKeyIndex(0);
    String title(kit::ResourceString(kStrSingleFormTitle));
    title += String(" : ");
    title += code;
    title += String(" ");
    String header(code);
    header += String(" ");
    long double balance = 0.0L;
    const int found = master->FindLineByKey(code);
    if (found >= 0) {
        String description, aperture;
        (void)master->GetCell(found, SingleChart::Description, description);
        (void)master->GetCell(found, SingleChart::Aperture, aperture);
        title += description;
        header += description;
        balance = aperture.ToReal();
        if (balance != 0.0L) {
            // The opening balance, on the side its sign gives it.
            auto opening = std::make_unique<Line>();
            FieldFormat format;
            (void)form->GetTableData()->GetFieldFormat(Description, format);
            (void)opening->CellOperation(Description, String(kit::ResourceString(kStrSingleBeginningAmount)), format,
                                         Line::SetOperation);
            const FormLines amounts(*form->GetTableData(), kFormAmounts);
            if (balance > 0.0L) amounts.SetDebit(*opening, balance);
            else amounts.SetCredit(*opening, balance);
            amounts.SetCarry(*opening, aperture);
            form->Lines().Append(std::move(opening));
        }
    }
    form->SetTitle(title);
    form->GetTableData()->SetTableHeaders(header, String());
    if (isCategory) FillCategoryLines(code, form, balance);
    else FillAccountLines(code, form, balance);
}

void SingleEntryWorksheet::FillCategoryLines(const String& code, SheetCells* form, long double balance) {
    SheetCells* transactions = FindSheetWindow(T::Transactions);
    if (!transactions) return;
    const int byCa = !code.isEmpty() && code.CharAt(0) == '.';
    AppendFormLines(transactions->Lines(), form, balance, GetMainWindow(), [&](const Line& line, long double& credit,
                                                                               long double& debit) {
        String matched = Text(line.CellView(byCa ? CostAllocation : Category));
        if (byCa) matched = MakeCaKey(matched);
        if (matched != code) return 0;
        const long double net =
            VatSplit(Text(line.CellView(Amount)), Text(line.CellView(Vat)), VatIncluded()).net.ToReal();
        if (!line.CellView(CreditAccount).empty()) credit = net;
        if (!line.CellView(DebitAccount).empty()) debit = net;
        return 1;
    });
}

void SingleEntryWorksheet::FillAccountLines(const String& code, SheetCells* form, long double balance) {
    SheetCells* transactions = FindSheetWindow(T::Transactions);
    if (!transactions) return;
    const int isVatAccount = code == VatAccount();
    AppendFormLines(transactions->Lines(), form, balance, GetMainWindow(), [&](const Line& line, long double& credit,
                                                                               long double& debit) {
        const int onCredit = Text(line.CellView(CreditAccount)) == code;
        const int onDebit = Text(line.CellView(DebitAccount)) == code;
        const String vat = Text(line.CellView(Vat));
        const int takesVat = isVatAccount && !vat.isEmpty();
        if (!onCredit && !onDebit && !takesVat) return 0;
        const long double gross = VatSplit(Text(line.CellView(Amount)), vat, VatIncluded()).gross.ToReal();
        if (onCredit) credit = gross;
        if (onDebit) debit = gross;
        // The VAT account takes the VAT on the side opposite to the money's.
        if (takesVat && !line.CellView(DebitAccount).empty()) credit += vat.ToReal();
        if (takesVat && !line.CellView(CreditAccount).empty()) debit += vat.ToReal();
        return 1;
    });
}
