/*
 * Sets up the report once per test and lets the helpers write through the tables' SetCell, so the
 * report's own splits and sums follow each value, and the results are read back as plain strings.
 * The table pointers are taken in SetUp and belong to that one report: a test that reopens a
 * report must look up the new one's tables. A derived setup that makes its own report has to set
 * the report and table pointers before it calls a helper.
 */
#pragma once
// A new VAT report in a frame, with helpers to fill its VAT Code chart, type records and the
// declaration chart, and read cells and the balance back.
#include "AccountingFixture.h"

#include "accounting/vatreport/VatReportTables.h"
#include "accounting/vatreport/VatReportWorksheet.h"

#include <string>

class VatReportTest : public AccountingTest {
protected:
    struct CodeRow {
        const char *code, *rate, *description;
    };

    void SetUp() override {
        AccountingTest::SetUp();
        m_report = New<VatReportWorksheet>();
        ASSERT_NE(m_report, nullptr);
        m_codes = m_report->FindSheetWindow(VatTable::Codes);
        m_records = m_report->FindSheetWindow(VatTable::Records);
        m_totals = m_report->FindSheetWindow(VatTable::Totals);
    }

    // Fills the lines of a table from the first, one row of texts per line in the columns.
    static void Fill(SheetCells* table, std::initializer_list<std::initializer_list<const char*>> rows,
                     std::initializer_list<int> columns) {
        int line = 0;
        for (const auto& row : rows) {
            // Lines are added just when the table is too short. Lines beyond the given rows keep
            // their contents, so a second call overwrites from the top and does not empty the
            // table.
            if (line >= table->LineCount()) {
                ASSERT_EQ(table->AppendLine(), 1);
            }
            // The texts are walked in step with the columns without a check, so a row needs at
            // least as many texts as there are columns.
            auto value = row.begin();
            for (const int column : columns) {
                // An empty text skips the cell and does not clear what it held before.
                if (**value) {
                    ASSERT_EQ(table->SetCell(line, column, String(*value), 0), 1) << *value;
                }
                ++value;
            }
            ++line;
        }
    }
    void Codes(std::initializer_list<std::initializer_list<const char*>> rows) {
        Fill(m_codes, rows, {VatCodeColumn::Code, VatCodeColumn::Rate, VatCodeColumn::Description});
    }
    // Records: Code, Amount.
    void Records(std::initializer_list<std::initializer_list<const char*>> rows) {
        Fill(m_records, rows, {VatRecordColumn::Code, VatRecordColumn::Amount});
    }
    static std::string CellOf(SheetCells* table, int line, int columnId) {
        String text;
        (void)table->GetCell(line, columnId, text);
        return std::string(text.View());
    }
    std::string Record(int line, int columnId) const { return CellOf(m_records, line, columnId); }
    std::string CodeCell(const char* code, int columnId) const {
        const int line = m_codes->FindLineByKey(String(code));
        // "(none)" tells a missing code from a code whose cell is empty.
        return line < 0 ? "(none)" : CellOf(m_codes, line, columnId);
    }
    std::string Balance() const { return std::string(m_report->VatBalance().View()); }
    int MessagesWith(int textId) const {
        int count = 0;
        for (const std::string& line : Messages())
            if (line.find(kit::ResourceString(textId)) != std::string::npos) ++count;
        return count;
    }

    VatReportWorksheet* m_report = nullptr;
    SheetCells *m_codes = nullptr, *m_records = nullptr, *m_totals = nullptr;
};
