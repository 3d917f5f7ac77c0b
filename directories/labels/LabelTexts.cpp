// The label texts of a table: one text per line, built from the layout's field list. A row
// gathers the fields' display texts (no separator between two fields); 1000 puts one blank into
// a row that is not empty, 1010 ends a row that is not empty, 1020 ends the row in any case (an
// empty one as a single blank). The rows go into cells 2, 4, 6 ... of the label text, each cut to
// 80 characters. A line whose listed fields are all empty gives no label.
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "directories/labels/LabelLayout.h"
#include "worksheet/SheetCells.h"

namespace {

struct Step {
    int code;
    FieldFormat format; // a column's display conversion
};

class LabelBuilder {
public:
    explicit LabelBuilder(Line& label) : m_label(label) {}
    void Append(const String& text) { m_row += text; }
    bool isRowEmpty() const { return m_row.isEmpty(); }
    void EndRow() {
        (void)m_label.CellOperation(m_cell, m_row, m_rowFormat, Line::SetOperation);
        m_cell += 2;
        m_row.Clear();
    }

private:
    Line& m_label;
    String m_row;
    int m_cell = 2;
    FieldFormat m_rowFormat{FieldFormat::Text};
};

std::vector<Step> PrepareSteps(const std::vector<int>& codes, const TableData& table) {
    std::vector<Step> steps;
    for (const int code : codes) {
        Step step{code, FieldFormat(FieldFormat::Text)};
        if (code != LabelLayout::kSpaceCode && code != LabelLayout::kReturnCode &&
            code != LabelLayout::kReturnAlwaysCode)
            (void)table.GetFieldFormat(code, step.format);
        steps.push_back(step);
    }
    return steps;
}

// 1 when some field of the line was not empty.
int BuildLabel(const Line& line, const std::vector<Step>& steps, Line& label) {
    static const String kBlank(" ");
    static const String kNoPattern;
    LabelBuilder builder(label);
    int found = 0;
    String cell;
    for (const Step& step : steps) {
        switch (step.code) {
        case LabelLayout::kSpaceCode:
            if (!builder.isRowEmpty()) builder.Append(kBlank);
            break;
        case LabelLayout::kReturnCode:
            if (!builder.isRowEmpty()) builder.EndRow();
            break;
        case LabelLayout::kReturnAlwaysCode:
            if (builder.isRowEmpty()) builder.Append(kBlank);
            builder.EndRow();
            break;
        default:
            cell.Clear();
            line.GetCell(step.code, cell);
            if (cell.isEmpty()) break;
            found = 1;
            (void)step.format.DisplayText(cell, kNoPattern);
            builder.Append(cell);
        }
    }
    if (!builder.isRowEmpty()) builder.EndRow();
    return found;
}

} // namespace

void LabelLayout::BuildLabels(SheetCells* table, LineList& labels) const {
    if (!table) return;
    const TableData& data = *table->GetTableData();
    const std::vector<Step> steps = PrepareSteps(FieldCodes(), data);
    if (steps.empty()) return;
    const LineList& lines = data.Lines();
    for (int index = 0; index < lines.Count(); ++index) {
        auto label = std::make_unique<Line>();
        if (BuildLabel(*lines.At(index), steps, *label)) labels.Append(std::move(label));
    }
}
