// Word wrapping of the cell painters, the cut rows of printed cells and the font table's styles.
#include "GridFixture.h"

#include "kit/gui/Brush.h"
#include "kit/gui/Font.h"
#include "kit/gui/Printer.h"
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"
#include "sheetview/paint/BarRowPainter.h"
#include "sheetview/paint/CellPainter.h"
#include "sheetview/paint/FontEntry.h"
#include "sheetview/paint/FontTable.h"
#include "sheetview/printing/PrintCellPainter.h"
#include "sheetview/paint/ToolSet.h"

namespace {

// Characters are 7 pixels wide: a cell of width w takes rows of less than w - 2 pixels.
TEST_F(GridTest, TakeRowBreaksAfterTheLastBreakCharacterOrInsideAWord) {
    MakeWindow({{1, 50}}, 1);
    // A text that fits whole may fill the width less 2 exactly: "abc" is 21 pixels and fits a
    // width of 23. A row broken off a longer text must stay below that: at width 30, four
    // characters would be exactly 28 pixels, so "abcdefgh" gives "abc", then "def" and "gh", three
    // rows.
    const struct {
        const char* name;
        const char* text;
        int width;
        int delivered;
        const char* row;
        // What the painter still holds after one TakeRow, that is, the text for the next rows.
        const char* rest;
        // 0 stands both for a text that fits on one row and for a cell in which nothing can be
        // drawn, so it is not a row count in those cases.
        int rowsNeeded;
    } cases[] = {
        {"fits the width less 2", "abc", 23, 1, "abc", "", 0},
        {"one pixel short", "abc", 22, 1, "ab", "c", 2},
        {"blank stays at the row end", "ab cd", 24, 1, "ab ", "cd", 2},
        {"long word breaks hard", "abcdefgh", 30, 1, "abc", "defgh", 3},
        {"national letter is no break", "x-\xE9y", 29, 1, "x-", "\xE9y", 2},
        {"times sign breaks", "x-\xD7y", 29, 1, "x-\xD7", "y", 2},
        {"narrower than 3 pixels", "abc", 2, 0, "", "abc", 0},
        {"first character too wide", "abc", 8, 0, "", "", 0},
        {"empty text", "", 50, 0, "", "", 0},
    };
    for (const auto& c : cases) {
        CellPainter painter(m_window.get());
        painter.SetRect(Rectangle(0, 0, c.width, 15));
        painter.SetText(String(c.text));
        String row;
        EXPECT_EQ(painter.TakeRow(row), c.delivered) << c.name;
        // When no row is delivered, the row's content is left open and not checked.
        if (c.delivered) {
            EXPECT_EQ(Text(row), c.row) << c.name;
        }
        // The two failures differ here: a cell narrower than 3 pixels keeps its text, while a
        // first character that is too wide empties it.
        EXPECT_EQ(Text(painter.GetText()), c.rest) << c.name;
        // TakeRow has used up the text, so it is set again before the rows are counted.
        painter.SetText(String(c.text));
        EXPECT_EQ(painter.LinesNeeded(), c.rowsNeeded) << c.name;
        // Counting uses up the text too, so a caller that wants to paint afterwards must set it
        // again.
        EXPECT_TRUE(painter.GetText().isEmpty()) << c.name;
    }
}

// A print job that draws one cell, so that the cut made by PrintCellPainter can be read back from
// the recording device. It keeps the text as a bare pointer, so the text has to outlive the job.
class PagePrinter : public Printer {
public:
    PagePrinter(PrintingDevice* device, const char* text, int alignment)
        : Printer("cells", device), m_text(text), m_alignment(alignment) {}

protected:
    int PrinterExpose(const PrinterExposeEvt&) override {
        ToolSet tools(1);
        FontTable fonts;
        PrintCellPainter painter(this, &tools, &fonts, String());
        // The cell runs from x 100 to 130 and has room for 28 pixels, or four characters of 7.
        painter.SetRect(Rectangle(100, 50, 30, 15));
        painter.SetAlignment(m_alignment);
        painter.SetText(String(m_text));
        painter.Paint();
        return 0;
    }

private:
    const char* m_text;
    int m_alignment;
};

TEST_F(GridTest, PrintedRowsAreCutToTheCellWidth) {
    auto device = kit::test::MakeRecordingDevice(Dimension(2000, 3000), 300);
    // "abcdef" is 42 pixels wide and loses two characters. Alignment 0 puts the rest 2 pixels from
    // the left edge, 1 ends it 1 pixel before the right edge at x 101, and 2 centres it: half of
    // 30 less half of 28, less 1, gives x 100.
    const struct {
        int alignment;
        const char* printed;
        int x;
    } cases[] = {
        {0, "abcd", 102},               // the end goes
        {1, "cdef", 130 - 28 - 1},      // the start goes
        {2, "bcde", 100 + 15 - 14 - 1}, // end, start, end...
    };
    for (const auto& c : cases) {
        PagePrinter printer(device.get(), "abcdef", c.alignment);
        ASSERT_TRUE(printer.Start(Range(1, 2)));
        const kit::test::PrintRecord& record = kit::test::RecordOf(*device);
        // The three jobs share one device, so one page each time also means that the record covers
        // just the latest job.
        ASSERT_EQ(record.pages.size(), 1u);
        ASSERT_EQ(record.pages[0].Texts(), std::vector<std::string>{c.printed}) << c.alignment;
        // The page may hold other items besides text, and only the text's position matters here.
        for (const auto& item : record.pages[0].items)
            if (item.kind == kit::test::PrintedItem::Text) {
                EXPECT_EQ(item.from.x, c.x) << c.alignment;
            }
    }
}

TEST_F(GridTest, TheFontTableKeepsOneEntryPerStyleMadeOnDemand) {
    MakeWindow({{1, 50}}, 1);
    FontTable fonts;
    FontEntry* bold12 = fonts.StyleEntry(m_window.get(), 4, String());
    ASSERT_NE(bold12, nullptr);
    // Asking again gives the same entry, so callers share one font per style.
    EXPECT_EQ(fonts.StyleEntry(m_window.get(), 4, String()), bold12);
    EXPECT_EQ(fonts.Count(), 1);
    EXPECT_EQ(bold12->GetFont()->PointSize(), 12);
    EXPECT_TRUE(bold12->GetFont()->isBold());
    EXPECT_EQ(bold12->Height(), 10);
    const struct {
        int style;
        int size;
        int italic;
        int entryStyle;
    } styles[] = {{0, 10, 0, 0}, {8, 14, 1, 8}, {11, 8, 1, 11}, {12, 10, 0, 0}, {-1, 10, 0, 0}};
    for (const auto& s : styles) {
        FontEntry* entry = fonts.StyleEntry(m_window.get(), s.style, String());
        EXPECT_EQ(entry->StyleCode(), s.entryStyle) << s.style;
        EXPECT_EQ(entry->GetFont()->PointSize(), s.size) << s.style;
        EXPECT_EQ(entry->GetFont()->isItalic(), s.italic) << s.style;
    }
    EXPECT_EQ(fonts.Find(12), nullptr);
    // Styles 4, 0, 8 and 11 have an entry each. The two unknown styles share the one for 0.
    EXPECT_EQ(fonts.Count(), 4);
    // Adding a style that is already there puts the new entry in place of the old one, so the
    // count stays at 4.
    FontEntry* again = fonts.Add(m_window.get(), 8, String());
    EXPECT_EQ(fonts.Find(8), again);
    EXPECT_EQ(fonts.Count(), 4);
    EXPECT_TRUE(fonts.Clear());
    EXPECT_EQ(fonts.Find(4), nullptr);
    // Removing a style that is not in the table is reported with 0.
    EXPECT_EQ(fonts.Remove(4), 0);
}

TEST_F(GridTest, ABarRowIsFilledUnlessPlainAndOutlinedAsATab) {
    MakeWindow({{1, 50}}, 1);
    ToolSet& tools = *m_frame->Tools();
    // Red stands for "not painted": a pixel still red after Paint was left alone by the painter.
    const Color red(255, 0, 0);
    const Color window = tools.BackgroundBrush()->GetColor();
    for (int plain : {0, 1}) {
        Brush brush(red);
        Brush* previous = m_window->ChangeBrush(&brush);
        // The red area reaches beyond the cell on all sides, and painting it anew in each pass
        // wipes out the outline of the pass before.
        m_window->PaintRectangle(Rectangle(100, 100, 80, 30));
        // The window gets its own brush back before the local one goes out of scope.
        m_window->ChangeBrush(previous);
        BarRowPainter painter(m_window.get(), &tools);
        painter.SetPlain(plain);
        painter.SetRect(Rectangle(110, 105, 40, 15));
        painter.Paint();
        EXPECT_EQ(At(120, 110), plain ? red : window) << plain;
        EXPECT_EQ(At(110, 115), tools.TextColor()) << plain;    // left edge
        EXPECT_EQ(At(130, 106), tools.TextColor()) << plain;    // top, one pixel down
        EXPECT_EQ(At(110, 105), plain ? red : window) << plain; // outside the cut corner
        // The cell ends at x 150, so this point lies 5 pixels to its right.
        EXPECT_EQ(At(155, 110), red) << plain;                  // nothing beyond the cell
    }
}

} // namespace
