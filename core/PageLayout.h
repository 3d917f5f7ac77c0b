#pragma once
// How a table is laid out on printed pages: the four margins, which parts of a page are printed,
// and the six texts of the three header lines. Every column set holds one, so each view of a
// table prints in its own way; the worksheet holds one more for its own headers. A plain value:
// the page layout dialog edits a copy and the printing job prints from a copy scaled to the
// printer.
//
// The header texts, by number: 1 and 2 the table header (left and right part; a named column set
// puts its name into text 1), 3 and 4 the worksheet header, 5 and 6 the worksheet text line.
//
// Group 1111: record 1 the five reserved numbers (tags 1-5), record 2 the margins (tags 1-4 left,
// right, top, bottom), record 3 the nine print flags (tags 1-9 in the order of PrintPart), records
// 10, 11 and 12 the texts 1 and 2, 3 and 4, 5 and 6 (tags 1 and 2). Numbers equal to 0 are not
// written and read back as 0; a record that is missing leaves its fields as they were.
#include "core/files/PersistentObject.h"
#include "core/text/String.h"

class PageLayout : public PersistentObject {
public:
    static constexpr int kCode = 1111;
    static constexpr int kTextCount = 6;
    enum Side { LeftMargin = 0, RightMargin, TopMargin, BottomMargin, SideCount };
    // The parts of a page that can be switched off, in the order of the print flags.
    enum PrintPart {
        WorksheetHeader = 0, TableHeader, WorksheetText, ColumnHeaders, PageNumbers, PrintoutTime,
        PrintoutDate, LineNumbers, Grid, PrintPartCount
    };

    // Margins of 100 (1 cm); every part printed except the line numbers and the grid.
    PageLayout();
    PageLayout(const PageLayout&) = default;
    PageLayout& operator=(const PageLayout&) = default;
    ~PageLayout() override = default;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    // A margin in tenths of a millimetre (device units after ScaleMargins); 0 for an unknown side.
    int Margin(int side) const;
    void SetMargin(int side, int value);
    int isPrinted(int part) const;
    void SetPrinted(int part, int on);
    // Header text 1 to 6; an empty text for any other number.
    const String& Text(int number) const;
    void SetText(int number, const String& text);

    // Converts the margins from tenths of a millimetre to device units: left and right divided
    // by the horizontal factor, top and bottom by the vertical one, truncated toward zero. The
    // factors are tenths of a millimetre per device unit; a factor of 0 leaves its margins.
    void ScaleMargins(long double horizontal, long double vertical);

    bool operator==(const PageLayout& other) const;

private:
    static constexpr int kReservedCount = 5;

    int m_reserved[kReservedCount] = {};
    int m_margins[SideCount] = {100, 100, 100, 100};
    int m_printed[PrintPartCount] = {1, 1, 1, 1, 1, 1, 1, 0, 0};
    String m_texts[kTextCount];
};
