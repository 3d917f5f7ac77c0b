#pragma once
// A request of another program for one cell of an open worksheet, and its answer over one table.
//
// The request item has four fields separated by ';' (a missing field is empty):
//   worksheet  a part of the worksheet's file name (kept in capitals);
//   table      the name of a table window of that worksheet;
//   line       a line number counted from 1, or a matching "COLUMN=value";
//   column     the name of the column whose cell is answered.
// The frame finds the worksheet and the table window; Answer does the rest over the window's
// table and only reads it.
//
// The line field is a number when it is "0", or an optional '-' and digits without a leading
// zero (what formatting a number gives back); any other text, "01" and "+1" among them, is a
// matching. A number outside 1..line count is "Line not found", also when it would overflow.
// A matching compares the value with the stored form of the cells (an amount with '.' as its
// decimal point), exactly; the first line that holds it is answered.
#include "core/text/String.h"
#include "resources/strings/StringIds.h"

class TableData;

// What the program answers: a text, no data (an empty cell addressed by number) or an error.
struct CellAnswer {
    enum Kind { Text, NoData, Error };
    // The error texts, by string id.
    enum ErrorId {
        WorksheetNotFound = kStrQueryWorksheetNotFound,
        TableNotFound = kStrQueryTableNotFound,
        ColumnNotFound = kStrQueryColumnNotFound,
        LineNotFound = kStrQueryLineNotFound,
        MatchingColumnNotFound = kStrQueryMatchingColumnNotFound,
        MatchingValueNotFound = kStrQueryMatchingValueNotFound,
    };

    static CellAnswer Data(const String& text) { return {Text, text, 0}; }
    static CellAnswer Failure(int errorId) { return {Error, String(), errorId}; }

    Kind kind = NoData;
    String text;
    int errorId = 0;
};

class CellRequest {
public:
    // Splits the item into its fields; the worksheet field is turned into capitals.
    explicit CellRequest(const String& item);

    const String& WorksheetField() const { return m_worksheet; }
    const String& TableField() const { return m_table; }
    const String& LineField() const { return m_line; }
    const String& ColumnField() const { return m_column; }

    // The answer of the line and column fields over a table.
    static CellAnswer Answer(const TableData& table, String lineField, String columnField);

    // 1 when the field is a line number as formatting gives it back; number receives its value,
    // limited to the range of long long (a longer number is beyond any table).
    static int isLineNumber(const String& field, long long& number);

private:
    static int FindColumn(const TableData& table, String name, int& id);
    static CellAnswer AnswerByNumber(const TableData& table, int line, int columnId);
    static CellAnswer AnswerByMatching(const TableData& table, const String& lineField, int columnId);
    static String EditText(const TableData& table, int columnId, String stored);

    String m_worksheet;
    String m_table;
    String m_line;
    String m_column;
};
