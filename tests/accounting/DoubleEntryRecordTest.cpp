// The double entry accounting's part of the worksheet file: the windows and stored definitions it
// saves, the bytes of its parameters record, a round trip through the shell, a file without the
// record and a file without one of its tables.
#include "AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/table/ViewSet.h"

namespace {

using DE = DoubleEntryWorksheet;

// Checks what the accounting writes to disk from two sides: the saved records read one by one, and
// the worksheet loaded again from the file. SetParameters fills the five parameters, and the tests
// then write through the frame or build a group of records by hand. The parameters are tagged
// texts in which an empty value leaves no tag, so several tests turn on what a missing tag or a
// missing record means when it is read.
class DoubleEntryRecordTest : public AccountingTest {
protected:
    // The VAT debit account and the flag vary; the other three values are fixed, and the expected
    // tags 1, 2 and 11 rely on them.
    static void SetParameters(DE* book, const char* vatDebit, int vatIncluded) {
        book->Parameters().SetText(DE::ReportFile1Field, String("rep1.ac2"));
        book->Parameters().SetText(DE::ReportFile2Field, String("rep2.ac2"));
        book->Parameters().SetText(DE::VatDebitAccountField, String(vatDebit));
        book->Parameters().SetText(DE::VatCreditAccountField, String("2200"));
        book->Parameters().SetFlag(DE::VatIncludedField, vatIncluded);
    }
};

TEST_F(DoubleEntryRecordTest, TheFileHoldsTheThreeWindowsTheTwoDefinitionsAndTheParameters) {
    DE* book = New<DE>();
    SetParameters(book, "1170", 1);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    std::vector<int> tables;
    // Stays -1 until the base data record is met, so the records before it are not collected.
    int level = -1;
    std::vector<int> after;
    for (const SavedRecord& record : Records("book.ac2")) {
        if (record.code == Worksheet::kBaseDataCode) level = record.level;
        // The base data record has just set the level and is therefore collected first. Records on
        // other levels, such as those nested deeper, are passed over, which leaves the base data
        // and the parameters record with code 1.
        if (level >= 0 && record.level == level) after.push_back(record.code);
    }
    EXPECT_EQ(after, (std::vector<int>{Worksheet::kBaseDataCode, 1}));
    std::vector<int> windows, sets;
    for (const auto& window : book->Windows())
        windows.push_back(window->TableId());
    for (const auto& set : book->ViewSets())
        sets.push_back(set->TableId());
    EXPECT_EQ(windows, (std::vector<int>{100, 101, 102}));
    EXPECT_EQ(sets, (std::vector<int>{103, 104}));
    EXPECT_EQ(ParametersRecord("book.ac2"),
              Tagged({{1, "rep1.ac2"}, {2, "rep2.ac2"}, {10, "1170"}, {11, "2200"}, {12, "1"}}));

    // A flag of 0 and an empty text are not written at all: tags 2 and 12 disappear from the
    // record instead of standing there with an empty value.
    book->Parameters().SetFlag(DE::VatIncludedField, 0);
    book->Parameters().SetText(DE::ReportFile2Field, String());
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("net.ac2"), book), 1);
    EXPECT_EQ(ParametersRecord("net.ac2"), Tagged({{1, "rep1.ac2"}, {10, "1170"}, {11, "2200"}}));
}

TEST_F(DoubleEntryRecordTest, AnAccountingIsReopenedAsItWasSaved) {
    // The flag 0 is the case to watch. It leaves no tag 12 in the file, while a new accounting
    // starts with 1, so the loaded record has to turn the missing tag into 0.
    for (const int included : {1, 0}) {
        DE* book = New<DE>();
        SetParameters(book, "1170", included);
        SheetCells* recordings = book->FindSheetWindow(101);
        ASSERT_EQ(recordings->SetCell(0, RecordingColumn::Debit, String("1000"), 0), 1);
        ASSERT_EQ(recordings->SetCell(0, RecordingColumn::Amount, String("12.5"), 0), 1);
        ASSERT_EQ(book->FindSheetWindow(100)->SetCell(0, AccountColumn::Account, String("1000"), 0), 1);
        DE* loaded = SaveAndReopen(book, "book.ac2");
        ASSERT_NE(loaded, nullptr) << included;
        EXPECT_EQ(loaded->VatIncluded(), included);
        EXPECT_EQ(std::string(loaded->ReportFile1().View()), "rep1.ac2");
        EXPECT_EQ(std::string(loaded->ReportFile2().View()), "rep2.ac2");
        EXPECT_EQ(std::string(loaded->VatDebitAccount().View()), "1170");
        EXPECT_EQ(std::string(loaded->VatCreditAccount().View()), "2200");
        // Typed as 12.5 and kept with the two decimals of the amount.
        EXPECT_EQ(Cell(loaded, 101, 0, RecordingColumn::Amount), "12.50");
        EXPECT_EQ(Cell(loaded, 100, 0, AccountColumn::Account), "1000");
        EXPECT_EQ(Table(loaded, 102).LineCount(), 11);
        EXPECT_EQ(Table(loaded, 102).isProtected(), 1);
        EXPECT_NE(loaded->FindViewSet(104), nullptr);
        // Filling the tables during the load must not count as a change by the user.
        EXPECT_EQ(loaded->isModified(), 0);
        EXPECT_EQ(m_frame->ActiveSheet(), loaded->FindSheetWindow(101));
        // Taken out so that the next pass does not meet this accounting still open under the same
        // file name.
        m_frame->RemoveWorksheet(loaded);
    }
}

// The saved book has the flag 0 and report files, unlike a new one. Finding 1 and an empty name in
// the target shows that nothing but the base data was read.
TEST_F(DoubleEntryRecordTest, AFileWithoutParametersKeepsTheNewValues) {
    DE* book = New<DE>();
    SetParameters(book, "1170", 0);
    // The group as an older writer left it: the base data alone.
    RecordFile file(PathOf("group.rec"));
    ASSERT_EQ(file.Open(DiskFile::CreateUpdateMode, 0), 1);
    ASSERT_EQ(file.BeginObject(Worksheet::kCode), 1);
    // The level opened here has to be closed before the end record, as the group's data lies one
    // level below its opening record.
    file.BeginLevel();
    ASSERT_EQ(book->SaveData(file), 1);
    file.EndLevel();
    ASSERT_EQ(file.WriteRecord(TaggedText(), RecordFile::kEndCode), 1);
    // Closed before the same file is opened for reading below.
    ASSERT_EQ(file.Close(), 1);

    auto target = std::make_unique<DE>(m_frame.get());
    RecordFile read(PathOf("group.rec"));
    ASSERT_EQ(read.Open(DiskFile::ReadMode, 0), 1);
    // Load starts from the group's opening record, so that record has to be read first.
    ASSERT_EQ(read.ReadRecord(), 1);
    EXPECT_EQ(target->Load(read), 1);
    EXPECT_EQ(target->VatIncluded(), 1);
    EXPECT_EQ(target->ReportFile1().isEmpty(), true);
    EXPECT_EQ(target->FindSheetWindow(102) != nullptr, true);
}

// The set is a copy of a new accounting's parameters, where the flag is 1. The cases x and 0
// therefore show that the record clears it, and 7 and -2 that it is stored as 1 and not as the
// number.
TEST_F(DoubleEntryRecordTest, AFlagOfAnyNumberReadsOneAndNoNumberZero) {
    for (const auto& [text, flag] : std::initializer_list<std::pair<const char*, int>>{
             {"1", 1}, {"7", 1}, {"-2", 1}, {"x", 0}, {"0", 0}}) {
        ParameterSet set = New<DE>()->Parameters();
        TaggedText record;
        (void)record.SetTag(12, String(text));
        set.TakeRecord(record);
        EXPECT_EQ(set.Flag(DE::VatIncludedField), flag) << text;
    }
}

// Saving works without the table; it is the load that refuses the file and answers null.
TEST_F(DoubleEntryRecordTest, AFileWithoutTotalsDoesNotLoad) {
    DE* book = New<DE>();
    book->DeleteSheetWindow(AccountingTable::Totals);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("cut.ac2"), book), 1);
    // Removed first, so that no open accounting bears the file's name when it is loaded.
    m_frame->RemoveWorksheet(book);
    EXPECT_EQ(m_frame->LoadWorksheet(PathOf("cut.ac2")), nullptr);
}

} // namespace
