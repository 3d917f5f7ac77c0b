// List-column definitions: the list texts built from lines, the preview, and the limit of 254
// entries.
#include "../core/ServicesFixture.h"

#include "core/table/ColumnList.h"
#include "core/table/Line.h"
#include "directories/ListColumn.h"
#include "kit/base/Alarm.h"

#include <vector>

namespace {

// Builds the text of a list column from a line's cells and from a definition made of column ids
// and separator codes. Definition appends the entries to a tagged text; Build fills a line, makes
// a plan from the definition and the columns in m_view, and returns the text. The columns supply
// both the names for the preview and the formats for display, so SetUp creates them before a plan
// or preview is made.
constexpr int kName = 1, kSurname = 2, kDate = 3, kFlag = 4, kTown = 8;
// The separator codes share one number range with the column ids. In a stored definition they
// appear as 1000 and 1010.
constexpr int kFixed = kListFixedSeparator, kIfNext = kListConditionalSeparator;

// An empty text is stored without a colon, so just the code remains.
struct Entry {
    int code;
    const char* text;
};

class ListColumnTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Sets month first with slashes, so that dates do not depend on the settings of the
        // machine.
        SetProfile("iDate", "0");
        SetProfile("sDate", "/");
        for (const auto& [name, id, type] : {std::tuple{"Name", kName, FieldFormat::Text},
                                             {"Surname Firm", kSurname, FieldFormat::Text},
                                             {"Born", kDate, FieldFormat::Date},
                                             {"Member", kFlag, FieldFormat::TrueFalse},
                                             {"Town", kTown, FieldFormat::Text},
                                             {"List", kListColumnId, FieldFormat::Text}})
            m_view.CreateColumn(Column(name, id, FieldFormat(type), 100));
    }
    static TaggedText Definition(const std::vector<Entry>& entries) {
        TaggedText list;
        // Entries become tags 1, 2, 3 and so on in the order given, and each append has to report
        // 1.
        for (const Entry& entry : entries)
            EXPECT_EQ(AppendListColumnEntry(list, entry.code, String(entry.text)), 1);
        return list;
    }
    std::string Build(const TaggedText& list,
                      std::initializer_list<std::pair<int, const char*>> cells) const {
        Line line;
        for (const auto& [id, text] : cells)
            EXPECT_EQ(line.SetCell(id, String(text), FieldFormat(FieldFormat::Text)), 0);
        String out;
        ListColumnPlan(list, m_view).Build(line, out);
        return TextBytes(out);
    }
    ColumnList m_view;
};

TEST_F(ListColumnTest, EntriesAreStoredAsCodeColonText) {
    const TaggedText list = Definition({{kName, ""}, {kIfNext, ", Phone: "}, {kFixed, ""}});
    EXPECT_EQ(std::string(list.TagView(1)), "1");
    // The code ends at the first colon, so the text after it may hold further colons.
    EXPECT_EQ(std::string(list.TagView(2)), "1010:, Phone: ");
    EXPECT_EQ(std::string(list.TagView(3)), "1000");
    EXPECT_EQ(CountListColumnEntries(list), 3);
}

TEST_F(ListColumnTest, SeparatorsStandOnlyWhereTheirRuleAllows) {
    // The cases below hold references to these definitions, so each needs a name and has to
    // outlive the table.
    const TaggedText nameComma = Definition({{kName, ""}, {kIfNext, ", "}, {kSurname, ""}});
    const TaggedText labelFirst = Definition({{kFixed, "Name: "}, {kName, ""}});
    const TaggedText dash = Definition({{kName, ""}, {kIfNext, "; "}, {kFixed, " - "}, {kSurname, ""}});
    const TaggedText leading = Definition({{kIfNext, "> "}, {kName, ""}});
    const TaggedText emptySeparators = Definition({{kName, ""}, {kFixed, ""}, {kIfNext, ""}, {kSurname, ""}});
    const TaggedText colonInText = Definition({{kName, ""}, {kIfNext, " a:b "}, {kSurname, ""}});
    const struct {
        const TaggedText& list;
        std::initializer_list<std::pair<int, const char*>> cells;
        const char* expected;
    } cases[] = {
        {nameComma, {{kName, "Ann"}, {kSurname, "Lee"}}, "Ann, Lee"},
        {nameComma, {{kSurname, "Lee"}}, "Lee"},
        {nameComma, {{kName, "Ann"}}, "Ann"},
        {nameComma, {{kTown, "Berne"}}, ""},
        {labelFirst, {}, "Name: "},
        {labelFirst, {{kName, "Ann"}}, "Name: Ann"},
        {dash, {{kName, "A"}, {kSurname, "B"}}, "A - B"},
        {leading, {{kName, "Ann"}}, "Ann"},
        {leading, {}, ""},
        {emptySeparators, {{kName, "Ann"}, {kSurname, "Lee"}}, "AnnLee"},
        {colonInText, {{kName, "Ann"}, {kSurname, "Lee"}}, "Ann a:b Lee"},
    };
    // A conditional text waits until a later field has something to write, and it is dropped at
    // the start or when nothing follows. A fixed text is always written and takes the place of a
    // waiting conditional one: "; " gives way to " - " in "A - B".
    for (const auto& c : cases)
        EXPECT_EQ(Build(c.list, c.cells), c.expected) << c.expected;
}

TEST_F(ListColumnTest, FieldsAreWrittenInTheirDisplayForm) {
    const TaggedText list = Definition({{kDate, ""}, {kIfNext, " "}, {kFlag, ""}});
    EXPECT_EQ(Build(list, {{kDate, "20260305"}, {kFlag, "1"}}), "03/05/26 True");
}

TEST_F(ListColumnTest, EntriesNamingNoColumnOrNoNumberAddNothing) {
    TaggedText list = Definition({{kName, ""}, {kIfNext, " "}, {77, ""}, {kIfNext, "/"}, {kSurname, ""}});
    // Set directly as the sixth tag, because the append function takes only a number as the code.
    ASSERT_EQ(list.SetTag(6, String("x:y")), 0);
    // Column 77 is not in the view, so its cell is ignored and the blank waiting before it is
    // dropped. The slash then waits for the surname, which gives "Ann/Lee".
    EXPECT_EQ(Build(list, {{kName, "Ann"}, {kSurname, "Lee"}, {77, "ghost"}}), "Ann/Lee");
    EXPECT_EQ(TextBytes(ListColumnPreview(list, m_view)), "NAME< ></>SURNAME_FIRM");
    // Such an entry counts as an empty field: the separator pending before it is dropped.
    const TaggedText dropped = Definition({{kName, ""}, {kIfNext, " "}, {77, ""}, {kSurname, ""}});
    EXPECT_EQ(Build(dropped, {{kName, "Ann"}, {kSurname, "Lee"}}), "AnnLee");
}

TEST_F(ListColumnTest, PreviewShowsColumnNamesConditionalTextsInAnglesAndFixedTextsBare) {
    const TaggedText list =
        Definition({{kName, ""}, {kIfNext, ", "}, {kFixed, " - "}, {kTown, ""}, {99, ""}});
    // Code 99 names no column and leaves no trace in the preview, whereas texts show even where
    // building would drop them.
    EXPECT_EQ(TextBytes(ListColumnPreview(list, m_view)), "NAME<, > - TOWN");
}

TEST_F(ListColumnTest, DefinitionHoldsAtMost254EntriesAndRemovesFromTheEnd) {
    TaggedText list;
    for (int i = 0; i < kListColumnMaxEntries; ++i)
        ASSERT_EQ(AppendListColumnEntry(list, kName, String()), 1) << i;
    // A copy is kept because a refused entry must leave the definition unchanged to the last byte,
    // besides returning 0.
    const std::string full(list.View());
    EXPECT_EQ(AppendListColumnEntry(list, kSurname, String()), 0);
    EXPECT_EQ(std::string(list.View()), full);
    EXPECT_EQ(CountListColumnEntries(list), 254);
    RemoveLastListColumnEntry(list);
    EXPECT_EQ(CountListColumnEntries(list), 253);
    ClearListColumn(list);
    // Removing from an empty definition has to do nothing, and the count stays at 0.
    RemoveLastListColumnEntry(list);
    EXPECT_EQ(CountListColumnEntries(list), 0);
}

} // namespace
