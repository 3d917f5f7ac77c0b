// An address book used as a new user would: New, Directories, Addresses and the basic data
// dialog; three addresses typed through the store path; the list column built with the dialog's
// OK; a row copied; saved, closed and opened again with the same content.
#include "DirectoryFixture.h"

#include "kit/base/StringTable.h"
#include "kit/gui/DexClipboard.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "shell/dialogs/NewWorksheetDialog.h"

namespace {

using A = AddressesWorksheet;

// Drives one address book through the frame from creation to reloading, each step building on the
// state left by the one before. Dialogs open inside the commands that need them and are handed to
// m_onDialog, so the handler is set before the first command. Answer tells the dialogs apart and
// confirms each with button 1. Rows then go in through the grid window, menu commands build the
// list column and copy a row, and the file is written before the worksheet is removed.
class AddressBookJourneyTest : public DirectoryTest {
protected:
    // The line of a list control that shows the text; -1 when none does.
    static int LineOf(kit::test::DialogDriver& driver, int id, const char* text) {
        for (int i = 0; i < driver.Count(id); ++i)
            if (driver.Item(id, i).find(text) != std::string::npos) return i;
        return -1;
    }
    void Answer(DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        if (dynamic_cast<NewWorksheetDialog*>(&dialog)) {
            driver.Select(10, LineOf(driver, 10, kit::ResourceString(kStrGroupDirectories)));
            driver.Select(11, LineOf(driver, 11, kit::ResourceString(kStrAppAddresses)));
            driver.Click(1);
            return;
        }
        // Control 14 marks the basic data dialog, where field 12 becomes the first header; other
        // dialogs are confirmed as they stand.
        if (driver.hasControl(14)) driver.Type(12, "Friends");
        driver.Click(1);
    }
};

TEST_F(AddressBookJourneyTest, NewTypeBuildCopySaveAndOpenAgain) {
    m_onDialog = [this](DialogWindow& dialog) { Answer(dialog); };
    m_frame->Command(kCmdNew);
    ASSERT_EQ(m_frame->WorksheetCount(), 1);
    auto* book = dynamic_cast<A*>(m_frame->OpenWorksheetAt(0));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(TextBytes(book->Header1()), "Friends");

    SheetWindow& window = MainGrid(book);
    const struct {
        const char* name;
        const char* surname;
        const char* town;
    } people[] = {{"Ann", "Lee", "Berne"}, {"Bo", "Kim", "Basel"}, {"Cy", "Ode", "Chur"}};
    for (int line = 0; line < 3; ++line) {
        // A new address book already has one empty line, so only the second and third person need
        // another.
        if (line > 0) {
            ASSERT_EQ(window.AppendLine(), 1);
        }
        ASSERT_EQ(window.SetCell(line, A::NameField, String(people[line].name), 0), 1);
        ASSERT_EQ(window.SetCell(line, A::SurnameFirmField, String(people[line].surname), 0), 1);
        ASSERT_EQ(window.SetCell(line, A::TownField, String(people[line].town), 0), 1);
    }
    ASSERT_EQ(book->MenuCommand(MenuCommandEvt(kCmdListColumn, 0)), 1);
    // Name, surname and town are joined by blanks; the empty fields of the preset definition leave
    // no trace.
    EXPECT_EQ(Cell(book, 2, 51), "Cy Ode Chur");
    // The copy command works on the cursor's row, here the second person.
    window.GoToCell(1, 0);
    ASSERT_EQ(book->MenuCommand(MenuCommandEvt(kCmdCopyRow, 0)), 1);
    std::string copied(64, '\0');
    // Retrieve returns the number of bytes it stored, and the resize cuts the 64-byte buffer down
    // to them.
    copied.resize(static_cast<std::size_t>(DexClipboard::Retrieve(copied.data(), 64)));
    EXPECT_EQ(copied, "\tBo Kim\r\n\tBasel\r\n\r\n");

    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("friends.ac2"), book), 1);
    m_frame->RemoveWorksheet(book);
    auto* opened = dynamic_cast<A*>(m_frame->LoadWorksheet(PathOf("friends.ac2")));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(TextBytes(opened->Header1()), "Friends");
    ASSERT_EQ(Table(opened).LineCount(), 3);
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(Cell(opened, line, A::NameField), people[line].name);
        EXPECT_EQ(Cell(opened, line, A::TownField), people[line].town);
    }
    EXPECT_EQ(Cell(opened, 0, 51), "Ann Lee Berne");
    // The list column command switched to view 4, and the file keeps that choice.
    EXPECT_EQ(Table(opened).ColumnSets().CurrentId(), 4);
}

} // namespace
