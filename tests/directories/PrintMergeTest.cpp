// The print-merge file of the directories: header and lines in the current view's order without
// the list column, stored texts, CR LF, no quoting; the selections table alone when it is active;
// cancel, refused rewrite and failed writes leave the disk as it was.
#include "DirectoryFixture.h"

#include "directories/BillListWorksheet.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "tests/FileSizeLimit.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exports directories to a merge file through the menu command and compares the bytes on disk.
// Export queues a file name for the save dialog and then sends the command; where the file exists
// already, a test first queues the answer to the question about replacing it. The files go into a
// folder of their own, so its listing shows whether something was left beside the result. A result
// of 1 means that the file was written, 0 that it was not.
class PrintMergeTest : public DirectoryTest {
protected:
    void SetUp() override {
        DirectoryTest::SetUp();
        std::filesystem::create_directory(m_dir / "out");
    }
    // Runs the command with the file name answered; its result.
    int Export(DirectoryWorksheet* directory, const std::string& name = "out/merge.txt") {
        // The name has to be queued before the command, as the save dialog takes it while the
        // command runs. With no name queued the dialog counts as cancelled.
        m_fileNames.push_back(SystemPath(name));
        return directory->MenuCommand(MenuCommandEvt(kCmdPrintMerge, 0));
    }
    // The order in which a folder is read is not fixed, so the result can be compared only while
    // it holds at most one file.
    std::string OutListing() const {
        std::string out;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir / "out"))
            out += (out.empty() ? "" : " ") + entry.path().filename().string();
        return out;
    }
};

// Sixteen column names, so 15 tabs join them. The list column is not among them.
const char kAddressHeader[] =
    "TITLE\tNAME\tSURNAME_FIRM\tFIELD\tADDRESS1\tADDRESS2\tSTREET\tPO_BOX\tTOWN\tSTATE\t"
    "COUNTRY\tTEL\tFAX\tCODE\tSELECTION_CODE\tNOTES\r\n";

TEST_F(PrintMergeTest, ANewAddressBookGivesTheHeaderAndALineOfTabs) {
    AddressesWorksheet* book = NewAddresses();
    ASSERT_EQ(Export(book), 1);
    // A new book has one empty line, and it is written too: 16 empty fields with 15 tabs between
    // them.
    EXPECT_EQ(Get("out/merge.txt"), std::string(kAddressHeader) + std::string(15, '\t') + "\r\n");
    EXPECT_EQ(Seen(ModalRequest::SaveFile).size(), 1u);
    EXPECT_EQ(OutListing(), "merge.txt") << "no backup, no temporary file";

    ASSERT_TRUE(book->ShowSheetWindow(100, DirectoryWorksheet::kListView));
    // Cell 51 belongs to the list column. Its text is filled in so that the test can tell that it
    // is left out even in the list view.
    PutLine(book, 0, {{AddressesWorksheet::SurnameFirmField, "Lee\tand Son"}, {51, "list text"}});
    m_answers.push_back(kMessBoxYes);
    ASSERT_EQ(Export(book), 1);
    const std::string text = Get("out/merge.txt");
    // The list view has its own column order, and the header has to follow it.
    EXPECT_EQ(text.substr(0, 25), "SURNAME_FIRM\tTEL\tTITLE\tNA");
    EXPECT_EQ(text.find("LIST"), std::string::npos);
    // A tab left inside a cell would add a field and shift the ones after it.
    EXPECT_NE(text.find("\r\nLee and Son\t\t\t"), std::string::npos) << "a TAB in a cell becomes a blank";
    EXPECT_EQ(text.find("list text"), std::string::npos);
}

TEST_F(PrintMergeTest, DatesAndAmountsAreWrittenInTheirStoredForm) {
    // The decimal comma is set so that an amount in display form would differ from the stored
    // 1234.50.
    SetProfile("sDecimal", ",");
    DirectoryWorksheet* bills = NewDirectory(150);
    PutLine(bills, 0,
            {{BillListWorksheet::DateField, "20260305"},
             {BillListWorksheet::NumberField, "17"},
             {BillListWorksheet::AmountField, "1234.50"}});
    ASSERT_EQ(Export(bills), 1);
    // Five tabs stand between date and amount, as the client code, client, object and expiring
    // date are empty. Four more follow for the last four columns.
    EXPECT_EQ(Get("out/merge.txt"), "NUMBER\tDATE\tCLIENT_CODE\tCLIENT\tOBJECT\tEXPIRING_"
                                    "DATE\tAMOUNT\tPAYMENT_DATE\tCODE\tSELECTION_CODE\t"
                                    "NOTES\r\n17\t20260305\t\t\t\t\t1234.50\t\t\t\t\r\n");
}

TEST_F(PrintMergeTest, TheActiveSelectionsTableGivesOnlyTheSelectedLines) {
    auto* bills = dynamic_cast<BillListWorksheet*>(NewDirectory(150));
    PutLine(bills, 0,
            {{BillListWorksheet::NumberField, "paid"}, {BillListWorksheet::PaymentDateField, "20260101"}});
    PutLine(bills, 1,
            {{BillListWorksheet::NumberField, "open"}, {BillListWorksheet::ExpiringDateField, "20260101"}});
    // Of the two bills only the one without a payment date is selected, and the selections table
    // becomes the active sheet.
    ASSERT_EQ(bills->SelectUnpaidBills(), 1);
    ASSERT_EQ(m_frame->ActiveSheet(), bills->FindSheetWindow(Worksheet::kSelectionsTableId));
    ASSERT_EQ(Export(bills), 1);
    const std::string text = Get("out/merge.txt");
    // Everything after the header is compared, so a second line in the file would fail the test.
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), "open\t\t\t\t\t20260101\t\t\t\t\t\r\n");
}

TEST_F(PrintMergeTest, CancelRefusalAndFailuresLeaveTheDiskAsItWas) {
    AddressesWorksheet* book = NewAddresses();
    // The command is sent directly, without Export, so no file name is waiting and the dialog is
    // cancelled.
    EXPECT_EQ(book->MenuCommand(MenuCommandEvt(kCmdPrintMerge, 0)), 0) << "cancelled";
    EXPECT_EQ(OutListing(), "");

    Put("out/merge.txt", "old bytes");
    m_answers.push_back(kMessBoxNo);
    EXPECT_EQ(Export(book), 0);
    EXPECT_EQ(Get("out/merge.txt"), "old bytes");
    EXPECT_EQ(Messages().size(), 0u) << "a refused rewrite is no failure";

    {
        // The limit holds only within this block. The 500 characters take the export well past 100
        // bytes, so writing fails partway.
        FileSizeLimit full(100);
        m_answers.push_back(kMessBoxYes);
        PutLine(book, 0, {{AddressesWorksheet::NotesField, std::string(500, 'x').c_str()}});
        EXPECT_EQ(Export(book), 0);
    }
    EXPECT_TRUE(LastMessageHas(kStrSaveFailed));
    EXPECT_NE(Messages().back().find("merge.txt"), std::string::npos);
    // The replacement was agreed to, yet the old content has to survive a write that fails.
    EXPECT_EQ(Get("out/merge.txt"), "old bytes");
    EXPECT_EQ(OutListing(), "merge.txt") << "no temporary file stays";
}

TEST_F(PrintMergeTest, AReadOnlyFolderPostsTheFailureAndKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    AddressesWorksheet* book = NewAddresses();
    Put("out/merge.txt", "old bytes");
    // Without write permission on the folder no new file can be created in it, though the old file
    // can still be read.
    chmod(SystemPath("out").c_str(), 0500);
    m_answers.push_back(kMessBoxYes);
    EXPECT_EQ(Export(book), 0);
    // The permission is given back before the results are checked, so that the folder can be
    // removed later. The check in between is an EXPECT, which lets the test go on to this line
    // even when it fails.
    chmod(SystemPath("out").c_str(), 0700);
    EXPECT_TRUE(LastMessageHas(kStrSaveFailed));
    EXPECT_EQ(Get("out/merge.txt"), "old bytes");
    EXPECT_EQ(OutListing(), "merge.txt");
}

} // namespace
