// The label texts of a table: rows built from the field list, separators, display forms, the
// 80-character rows, and no label for a line whose fields are all empty.
#include "LabelFixture.h"

#include "directories/DocumentStoreWorksheet.h"

namespace {

using A = AddressesWorksheet;
// Turns lines of a directory into label texts and compares them row by row. Build puts field and
// separator codes into a layout, lets it fill a list of labels from the main sheet and reads the
// rows back as plain strings. Lines go into the directory before Build is called, since it works
// on what the sheet holds at that moment.
constexpr int kSpace = LabelLayout::kSpaceCode;
constexpr int kReturn = LabelLayout::kReturnCode;
constexpr int kAlways = LabelLayout::kReturnAlwaysCode;

class LabelTextsTest : public LabelTest {
protected:
    static std::vector<std::vector<std::string>> Build(DirectoryWorksheet* directory,
                                                       std::vector<int> codes) {
        LabelLayout layout;
        for (const int code : codes)
            EXPECT_EQ(layout.AddField(code), 1);
        LineList labels;
        layout.BuildLabels(directory->MainSheet(), labels);
        std::vector<std::vector<std::string>> texts;
        for (int i = 0; i < labels.Count(); ++i) {
            std::vector<std::string> rows;
            // Rows stand in the even cells from 2 on, and the first empty cell ends the label. A
            // blank row can be seen here only because it holds a space.
            for (int cell = 2; !labels.At(i)->CellView(cell).empty(); cell += 2)
                rows.emplace_back(labels.At(i)->CellView(cell));
            texts.push_back(rows);
        }
        return texts;
    }
    using Labels = std::vector<std::vector<std::string>>;
};

TEST_F(LabelTextsTest, SeparatorsShapeTheRowsAndEmptyLinesGiveNoLabel) {
    A* book = NewAddresses();
    PutLine(book, 0, {{A::NameField, "A"}, {A::StreetField, "B"}, {A::TownField, "C"}});
    PutLine(book, 1, {});
    PutLine(book, 2, {{A::NameField, "N"}, {A::SurnameFirmField, "S"}});
    const std::vector<int> list = {A::NameField, kSpace,  A::SurnameFirmField, kReturn, A::StreetField,
                                   kReturn,      kAlways, A::TownField};
    // In the first label the empty surname leaves "A " with its blank, and the second return makes
    // a row of one space. In the other label the empty street gives no row, but the return that
    // always counts still does. The line between them has no text and is left out.
    EXPECT_EQ(Build(book, list), (Labels{{"A ", "B", " ", "C"}, {"N S", " "}}));
    EXPECT_EQ(Build(book, {kReturn, A::NameField, A::SurnameFirmField}), (Labels{{"A"}, {"NS"}}))
        << "no empty first row; two fields join directly";
    EXPECT_EQ(Build(book, {kAlways, A::NameField}), (Labels{{" ", "A"}, {" ", "N"}}));
    EXPECT_EQ(Build(book, {A::FaxField, kAlways, kSpace}), Labels{}) << "separators alone make no label";
    EXPECT_EQ(Build(book, {}), Labels{});
    LineList labels;
    // Without a sheet the list has to stay empty.
    LabelLayout().BuildLabels(nullptr, labels);
    EXPECT_EQ(labels.Count(), 0);
}

TEST_F(LabelTextsTest, RowsAreCutTo80AndDatesShowInTheNationalPattern) {
    A* book = NewAddresses();
    PutLine(book, 0, {{A::NotesField, std::string(100, 'x').c_str()}});
    EXPECT_EQ(Build(book, {A::NotesField}), (Labels{{std::string(80, 'x')}}));
    // Day 5 and month 3 differ, so a wrong order would show: 20260305 has to become 05.03.26, day
    // first.
    SetProfile("iDate", "1");
    SetProfile("sDate", ".");
    DirectoryWorksheet* store = NewDirectory(120);
    PutLine(store, 0, {{DocumentStoreWorksheet::DateField, "20260305"}});
    EXPECT_EQ(Build(store, {DocumentStoreWorksheet::DateField}), (Labels{{"05.03.26"}}));
}

} // namespace
