// The cash book's category forms: the recordings of one category, CA category or the VAT
// account in the form window (102), each with what posting booked on that line and the running
// balance. A category and a CA category take each recording's net amount, the VAT account the
// VAT of every recording that has one, on the recording's side, and the whole (gross) amount of a
// recording booked to it as its category. So the last balance of a form equals the line's Balance.
#include "accounting/base/FormLines.h"
#include "accounting/base/FrameProgress.h"
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

using namespace CashColumn;
using Rule = FormCodeRule;
constexpr int kForm = CashBookWorksheet::kCategoryFormKind;

// The form's balance moves by the Credit less the Debit, so the Credit takes the place the
// scaffold calls the debit.
constexpr FormAmounts kFormAmounts = {Credit, Debit, Balance};

constexpr FormRow kFormRow = {kForm,
                              kStrCategoryPrompt,
                              kHelpCashBook,
                              CashBookTable::CategoryForm,
                              0,
                              CashBookTable::Recordings,
                              CashBookTable::Categories,
                              CategoryColumn::Category,
                              kFormAmounts,
                              kStrPrintCategoryFormsQuestion,
                              kStrCategoriesTitle};

constexpr FormClickRow kClickRows[] = {
    {CashBookTable::Categories, CategoryColumn::Category, kForm, Rule::Code},
    {CashBookTable::Recordings, Category, kForm, Rule::Code},
    {CashBookTable::Recordings, CostAllocation, kForm, Rule::Allocation1},
    {CashBookTable::Recordings, VatPercent, kForm, Rule::VatAccount},
    {CashBookTable::Recordings, VatAmount, kForm, Rule::VatAccount},
    {CashBookTable::CategoryForm, Category, kForm, Rule::Code},
    {CashBookTable::CategoryForm, CostAllocation, kForm, Rule::Allocation1},
    {CashBookTable::CategoryForm, VatPercent, kForm, Rule::VatAccount},
    {CashBookTable::CategoryForm, VatAmount, kForm, Rule::VatAccount},
};

String Text(std::string_view view) {
    String text;
    text.Assign(view.data(), static_cast<unsigned>(view.size()));
    return text;
}

} // namespace

std::span<const FormRow> CashBookWorksheet::FormRows() const {
    return {&kFormRow, 1};
}

std::span<const FormClickRow> CashBookWorksheet::FormClickRows() const {
    return kClickRows;
}

String CashBookWorksheet::FormCode(const FormClickRow& row, const String& text) const {
    if (row.rule == FormCodeRule::VatAccount) return VatAccount();
    if (row.rule == FormCodeRule::Allocation1) return text.isEmpty() ? text : MakeCaKey(text);
    return AccountingWorksheet::FormCode(row, text);
}

int CashBookWorksheet::ShowCategoryForm(const String& code) {
    return ShowForm(code, kForm);
}

void CashBookWorksheet::AskCategoryForm() {
    (void)ShowCategoryForm(String());
}

int CashBookWorksheet::PrintAllCategoryForms() {
    return PrintAllForms(kForm);
}

void CashBookWorksheet::FillForm(const String& code, int formKind, SheetCells* form) {
    if (formKind == kForm) FillCategoryForm(code, form);
}

void CashBookWorksheet::FillCategoryForm(const String& code, SheetCells* form) {
    String title(code);
    if (SheetCells* categories = FindSheetWindow(CashBookTable::Categories)) {
        (void)categories->GetTableData()->RefreshKeyIndex(0);
        const int found = categories->FindLineByKey(code);
        String description;
        if (found >= 0 && categories->GetCell(found, CategoryColumn::Description, description)) {
            title += String(" ");
            title += description;
        }
    }
    form->SetTitle(title);
    form->GetTableData()->SetTableHeaders(title, String());
    SheetCells* recordings = FindSheetWindow(CashBookTable::Recordings);
    if (!recordings) return;
    const int byCa = !code.isEmpty() && code.CharAt(0) == '.';
    const int isVatAccount = code == VatAccount();
    const FormLines amounts(*form->GetTableData(), kFormAmounts);
    const LineList& lines = recordings->Lines();
    LineList& target = form->Lines();
    FrameProgress progress(GetMainWindow(), lines.Count());
    long double carry = 0.0L;
    for (int i = 0; i < lines.Count(); ++i) {
        progress.Step();
        const Line& recording = *lines.At(i);
        String matched = Text(recording.CellView(byCa ? CostAllocation : Category));
        if (byCa) matched = MakeCaKey(matched);
        const String credit = Text(recording.CellView(Credit));
        const String debit = Text(recording.CellView(Debit));
        const String vat = Text(recording.CellView(CashColumn::VatAmount));
        String received, paid;
        if (matched == code) {
            const VatParts creditParts = VatSplit(credit, vat, VatIncluded());
            const VatParts debitParts = VatSplit(debit, vat, VatIncluded());
            received = isVatAccount ? creditParts.gross : creditParts.net;
            paid = isVatAccount ? debitParts.gross : debitParts.net;
        } else if (isVatAccount && !vat.isEmpty()) {
            if (!credit.isEmpty()) received = vat;
            if (!debit.isEmpty()) paid = vat;
        } else {
            continue;
        }
        auto line = std::make_unique<Line>(recording, 0);
        line->SetSourceLine(i);
        line->ClearCell(Credit);
        line->ClearCell(Debit);
        amounts.SetDebit(*line, received.ToReal());
        amounts.SetCredit(*line, paid.ToReal());
        carry = amounts.CarryOn(*line, carry);
        target.Append(std::move(line));
    }
}
