// The conversion of old accounting files (".AC1") through the shell's open, from fixtures built
// here byte by byte: the header's fields, the accounts and recordings as typed input under the
// national formats, the blocks that fail, the name of the converted accounting and the password.
#include "tests/accounting/AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/text/NationalSettings.h"
#include "kit/base/Profile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// An old line of 81 bytes: the fields at their positions, blanks elsewhere, CR LF last.
std::string OldLine(std::initializer_list<std::pair<unsigned, std::string>> fields) {
    // 79 blanks plus CR LF make the 81 bytes. A field replaces as many characters as it has, so
    // the length holds only while position plus text size stays within 79.
    std::string line(79, ' ');
    for (const auto& [position, text] : fields)
        line.replace(position, text.size(), text);
    return line + "\r\n";
}

// The count is passed as text and is not derived from the lines, so a test can make the two
// disagree. With a count and a mark of 5 characters each, the block's first line has 10 + 79 + 2 =
// 91 bytes.
std::string OldBlock(const std::string& count, const std::string& mark, const std::vector<std::string>& lines) {
    std::string bytes = count + mark + std::string(79, '-') + "\r\n";
    for (const std::string& line : lines)
        bytes += line;
    return bytes;
}

// The header of 1000 bytes with the fields at their positions.
std::string OldHeader(std::initializer_list<std::pair<unsigned, std::string>> fields) {
    // Fields overwrite blanks in place, so the header keeps its 1000 bytes as long as each text
    // ends before the end; the first block must start right after it.
    std::string header(1000, ' ');
    for (const auto& [position, text] : fields)
        header.replace(position, text.size(), text);
    return header;
}

std::string Account(const char* code, const char* description, const char* group1) {
    // The fields are written in this order, so a code longer than 7 characters, from 4 up to 11,
    // would be partly overwritten by the description.
    return OldLine({{4, code}, {11, description}, {37, group1}});
}

std::string Recording(const char* date, const char* debit, const char* credit, const char* amount,
                      const char* description = "") {
    // The document number is fixed as 7. The date is passed as the six digits of the old file, in
    // the order the national settings expect.
    return OldLine({{4, date}, {11, "7"}, {17, description}, {45, debit}, {52, credit}, {59, amount}});
}

class DoubleEntryImportTest : public AccountingTest {
protected:
    void TearDown() override {
        // The profile values outlive a test, so they are reset and the national settings are then
        // built again from them. In the other order the next test would still read dates and
        // amounts in this test's formats.
        kit::ResetProfileForTests();
        CreateNationalSettings();
        AccountingTest::TearDown();
    }
    // The national date order (0 month-day, 1 day-month) and decimal separator.
    static void UseNationalFormats(const char* dateOrder, const char* decimal) {
        kit::SetProfileValueForTests("PM_National", "iDate", dateOrder);
        kit::SetProfileValueForTests("PM_National", "sDate", ".");
        kit::SetProfileValueForTests("PM_National", "sDecimal", decimal);
        // The thousands separator must differ from the decimal one: a decimal comma goes with a
        // point, a decimal point with an apostrophe.
        kit::SetProfileValueForTests("PM_National", "sThousand", decimal[0] == ',' ? "." : "'");
        // The settings are created last so that they pick up the values just set.
        CreateNationalSettings();
    }
    DoubleEntryWorksheet* Open(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(SystemPath(name)).parent_path());
        WriteBytes(name, bytes);
        // Gives null both when the load fails and when the worksheet is of another type. An opened
        // book stays in the frame until RemoveWorksheet, so tests that open several remove each
        // one.
        return dynamic_cast<DoubleEntryWorksheet*>(m_frame->LoadWorksheet(PathOf(name)));
    }
    // A small complete file: two accounts and two recordings between them in opposite directions.
    // Date and first amount come from the caller; the second amount is 10.
    std::string Standard(const char* date, const char* amount) {
        return OldHeader({{13, "Firm"}, {54, "Year"}}) +
               OldBlock("    2", "V1000", {Account("1000", "Cash", "A"), Account("4000", "Costs", "")}) +
               OldBlock("    2", "V1000",
                        {Recording(date, "4000", "1000", amount, "Caf\xE9"), Recording(date, "1000", "4000", "  10")});
    }
    // 1 when a message holds the text of the string (the shell adds its own after a failed open).
    int HasMessage(int textId) const {
        for (const std::string& line : Messages())
            if (line.find(kit::ResourceString(textId)) != std::string::npos) return 1;
        // The search is for a part of the message, so text around the resource string does not
        // matter.
        return 0;
    }
    static std::vector<std::string> Column(const Worksheet* book, int table, int column) {
        std::vector<std::string> cells;
        // Reads all lines, the empty one at the end included, which is why the expected lists end
        // with an empty string.
        for (int i = 0; i < Table(book, table).LineCount(); ++i)
            cells.push_back(Cell(book, table, i, column));
        return cells;
    }
};

TEST_F(DoubleEntryImportTest, TheHeaderGivesTheHeadersTheChartNamesAndNothingElse) {
    // The second chart name has nine characters and fills 145 to 153, right up to 154, where the
    // password begins. The check for an empty password thus also shows that the name does not run
    // over.
    const std::string bytes = OldHeader({{13, "Firm Ltd"}, {54, "Year 2024"}, {136, "REP1"}, {145, "ABCDEFGHI"},
                                         {300, "ignored"}}) +
                              OldBlock("    0", "V1000", {}) + OldBlock("    0", "V1000", {});
    DoubleEntryWorksheet* book = Open("old/plain.ac1", bytes);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(std::string(book->Header1().View()), "Firm Ltd");
    EXPECT_EQ(std::string(book->Header2().View()), "Year 2024");
    // The old header holds bare names, and the extension is added to each of them.
    EXPECT_EQ(std::string(book->ReportFile1().View()), "REP1.PR2");
    EXPECT_EQ(std::string(book->ReportFile2().View()), "ABCDEFGHI.PR2");
    EXPECT_TRUE(book->Password().isEmpty());
    // No lines: each table keeps its one empty line.
    EXPECT_EQ(Table(book, AccountingTable::Accounts).LineCount(), 1);
    EXPECT_EQ(Table(book, AccountingTable::Recordings).LineCount(), 1);
}

TEST_F(DoubleEntryImportTest, LinesAreReadAsTypedInputUnderTheNationalFormats) {
    const struct {
        // Both cases describe 5 January 2024 and the same amount: 050124 read as day-month, 010524
        // as month-day. One set of expected cells can therefore serve both.
        const char *order, *decimal, *date, *amount;
    } cases[] = {{"1", ",", "050124", "1234,50"}, {"0", ".", "010524", "1234.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // The formats must be in place before the file is opened, since its lines are read under
        // them.
        UseNationalFormats(c.order, c.decimal);
        DoubleEntryWorksheet* book = Open(std::string("old/book") + c.order + ".ac1", Standard(c.date, c.amount));
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(Column(book, AccountingTable::Accounts, AccountColumn::Account),
                  (std::vector<std::string>{"1000", "4000", ""}));
        EXPECT_EQ(Cell(book, AccountingTable::Accounts, 0, AccountColumn::Description), "Cash");
        EXPECT_EQ(Cell(book, AccountingTable::Accounts, 0, AccountColumn::Group1), "A");
        EXPECT_EQ(Column(book, AccountingTable::Recordings, RecordingColumn::Date),
                  (std::vector<std::string>{"20240105", "20240105", ""}));
        // The stored form has a decimal point and two decimals under either format, so "  10"
        // becomes 10.00 and 1234,50 becomes 1234.50.
        EXPECT_EQ(Column(book, AccountingTable::Recordings, RecordingColumn::Amount),
                  (std::vector<std::string>{"1234.50", "10.00", ""}));
        EXPECT_EQ(Cell(book, AccountingTable::Recordings, 0, RecordingColumn::Description), "Caf\xE9");
        // The recalculation posted every recording: Balance = debits - credits, no difference.
        EXPECT_EQ(Column(book, AccountingTable::Accounts, AccountColumn::Balance),
                  (std::vector<std::string>{"-1224.50", "1224.50", ""}));
        EXPECT_EQ(Cell(book, AccountingTable::Totals, 0, ChartColumn::Balance), "");
        // Removes the book so that the next case starts with no accounting open.
        m_frame->RemoveWorksheet(book);
    }
}

TEST_F(DoubleEntryImportTest, ABadFileGivesNoWorksheetAndStaysAsItWas) {
    const std::string good = Standard("050124", "5");
    const struct {
        const char* name;
        std::string bytes;
        int message;
    } cases[] = {
        {"a wrong second mark",
         OldHeader({}) + OldBlock("    0", "V1000", {}) + OldBlock("    0", "V2000", {}), kStrIncompatibleWorksheet},
        {"a cut header", good.substr(0, 999), 0},
        {"a cut line", good.substr(0, good.size() - 5), 0},
        {"a count beyond the lines", OldHeader({}) + OldBlock("    3", "V1000", {Account("1", "", "")}), 0},
    };
    for (const auto& c : cases) {
        ClearMessages();
        // Three things are checked for each bad file: no worksheet is returned, none stays behind
        // in the frame, and the file on disk is unchanged.
        EXPECT_EQ(Open("old/bad.ac1", c.bytes), nullptr) << c.name;
        EXPECT_EQ(m_frame->WorksheetCount(), 0) << c.name;
        // A message of 0 means that the case expects no particular text.
        if (c.message) {
            EXPECT_TRUE(HasMessage(c.message)) << c.name;
        }
        // Read in binary, so that the CR LF pairs come back unchanged for a comparison byte by
        // byte.
        std::ifstream in(SystemPath("old/bad.ac1"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes) << c.name;
    }
    // A count that is no number reads as no line; control bytes leave the fields.
    DoubleEntryWorksheet* book = Open("old/odd.ac1", OldHeader({}) +
                                                         OldBlock("    1", "V1000", {Account("10\x01" "00\x1F", "", "")}) +
                                                         OldBlock("  x 1", "V1000", {}));
    ASSERT_NE(book, nullptr);
    // In the code above, the literal is split after \x01 because a hex escape takes in all hex
    // digits that follow, here the 00. With both control bytes gone, 1000 remains.
    EXPECT_EQ(Column(book, AccountingTable::Accounts, AccountColumn::Account), (std::vector<std::string>{"1000", ""}));
    EXPECT_EQ(Table(book, AccountingTable::Recordings).LineCount(), 1);
}

TEST_F(DoubleEntryImportTest, ARefusedFieldIsReportedWithItsValueAndTheLineKeepsTheOthers) {
    DoubleEntryWorksheet* book =
        Open("old/refused.ac1", OldHeader({}) + OldBlock("    0", "V1000", {}) +
                                    OldBlock("    1", "V1000", {Recording("050124", "1000", "4000", "12q")}));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(Cell(book, AccountingTable::Recordings, 0, RecordingColumn::Amount), "");
    EXPECT_EQ(Cell(book, AccountingTable::Recordings, 0, RecordingColumn::Debit), "1000");
    int reported = 0;
    for (const std::string& line : Messages())
        reported += line.find("\"12q\"") != std::string::npos;
    EXPECT_EQ(reported, 1);
}

TEST_F(DoubleEntryImportTest, TheConvertedAccountingTakesTheOldNameWithItsExtensionChanged) {
    const std::string bytes = OldHeader({}) + OldBlock("    0", "V1000", {}) + OldBlock("    0", "V1000", {});
    DoubleEntryWorksheet* book = Open("Old Books/books.ac1", bytes);
    ASSERT_NE(book, nullptr);
    // The folder and the name are kept and only the extension changes, to AC2 in capitals.
    EXPECT_EQ(std::string(book->FileName().View()), std::string(PathOf("Old Books/books.AC2").View()));
    m_frame->RemoveWorksheet(book);
    // The name is taken in two spellings, in small letters and in capitals. Both must count as
    // taken, although the converted name would be spelled books.AC2.
    for (const char* existing : {"Taken/books.ac2", "Other/BOOKS.AC2"}) {
        // Takes the part up to and including the slash, for example "Taken/", so the old file is
        // written beside the existing one.
        const std::string folder = std::string(existing).substr(0, std::string(existing).find('/') + 1);
        std::filesystem::create_directories(SystemPath(folder));
        WriteBytes(existing, "kept");
        book = Open(folder + "books.ac1", bytes);
        ASSERT_NE(book, nullptr) << existing;
        // When the name is taken, the new accounting gets a path outside that folder, so a later
        // save cannot land on the existing file.
        EXPECT_EQ(std::string(book->FileName().View()).find(folder), std::string::npos) << existing;
        std::ifstream in(SystemPath(existing), std::ios::binary);
        // The conversion itself must not have written over the existing file either.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept") << existing;
        m_frame->RemoveWorksheet(book);
    }
}

TEST_F(DoubleEntryImportTest, AProtectedOldFileAsksItsPasswordBeforeItsLines) {
    const std::string bytes =
        OldHeader({{154, "secret"}}) + OldBlock("    1", "V1000", {Account("1000", "", "")}) + OldBlock("    0", "V1000", {});
    std::vector<std::string> typed;
    // Answers every dialog that opens: it types the next entry of the list, removes it and
    // confirms. Once the list is used up it types an empty text, and what remains in the list
    // shows how many dialogs were answered.
    m_onDialog = [&typed](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        (void)driver.Type(11, typed.empty() ? "" : typed.front().c_str());
        if (!typed.empty()) typed.erase(typed.begin());
        (void)driver.Click(1);
    };
    // Four wrong passwords use up the attempts. Each gives its own message, then one more says
    // that no attempts are left, and the file is not opened.
    typed = {"wrong", "no", "nope", "never"};
    EXPECT_EQ(Open("old/secret.ac1", bytes), nullptr);
    EXPECT_EQ(m_frame->WorksheetCount(), 0);
    const std::vector<std::string> messages = Messages();
    int wrong = 0;
    for (const std::string& line : messages)
        wrong += line.find(kit::ResourceString(kStrInvalidPassword)) != std::string::npos;
    EXPECT_EQ(wrong, 4);
    EXPECT_TRUE(HasMessage(kStrPasswordAttemptsExhausted));

    typed = {"SECRET"};
    // The file holds the password in small letters and the capitals typed here open it, so case
    // does not count.
    DoubleEntryWorksheet* book = Open("old/secret.ac1", bytes);
    ASSERT_NE(book, nullptr);
    // One converted account plus the empty line at the end.
    EXPECT_EQ(Table(book, AccountingTable::Accounts).LineCount(), 2);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("saved.ac2"), book), 1);
    m_frame->RemoveWorksheet(book);
    std::ifstream in(SystemPath("saved.ac2"), std::ios::binary);
    const std::string saved(std::istreambuf_iterator<char>(in), {});
    // Both spellings are searched in the raw bytes, since the saved file must not hold the
    // password as readable text in either of them.
    EXPECT_EQ(saved.find("SECRET"), std::string::npos);
    EXPECT_EQ(saved.find("secret"), std::string::npos);
    typed = {"secret"};
    EXPECT_NE(m_frame->LoadWorksheet(PathOf("saved.ac2")), nullptr);
    // The entry is removed only when a dialog opens, so an empty list proves that the saved
    // accounting asked for its password and did not just open.
    EXPECT_TRUE(typed.empty());
}

} // namespace
