// Worksheet files of the frame: the saved layout, backups, saves that fail without touching the
// file, and loads of damaged, foreign and questioned files that add nothing to the open list.
#include "shell/windows/SheetBar.h"
#include "FrameFixture.h"
#include "resources/strings/StringIds.h"
#include "tests/FileSizeLimit.h"

#include "core/SystemServices.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "shell/WorksheetFactory.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Some helpers work on the raw bytes of a saved file, others on a worksheet the frame has loaded.
// The test of flipped bytes joins both views: CellStoresOf tells which line a byte belongs to,
// CellsOf tells what that line holds after the load, and both count tables, groups and lines from
// zero in the same order.
class WorksheetFilesTest : public FrameTest {
protected:
    // The payload of the file header record of the test kind with a format version and revision.
    static std::string HeaderPayload(const std::string& version = "100", const std::string& revision = "100",
                                     bool characterSet = true) {
        std::string payload =
            Tag(1, "990") + Tag(2, "990") + Tag(3, "100") + Tag(10, version) + Tag(11, revision);
        // With characterSet false the header has neither tag 20 nor tag 21, and that absence is
        // what makes a load ask about converting the character set. Tag 21 is also left out when
        // the current code page is 0.
        if (characterSet) {
            payload += Tag(20, "2");
            if (CurrentCodePage() != 0) payload += Tag(21, std::to_string(CurrentCodePage()));
        }
        return payload;
    }
    // A saved worksheet of the test kind with its header record replaced.
    std::string WithHeader(const std::string& saved, const std::string& payload) const {
        // The first record has no payload and fills bytes 0 to 5, so the header record starts at
        // 6, its length is at 10 and 11 (low byte first) and its payload starts at 12. With a
        // length of 40 the kept rest starts at 52. The casts stop a byte above 127 from being
        // sign-extended into the length.
        const int length = static_cast<unsigned char>(saved[10]) | static_cast<unsigned char>(saved[11]) << 8;
        return saved.substr(0, 6) + Record(1, 0, payload) + saved.substr(12 + static_cast<size_t>(length));
    }
    // Saves a new worksheet titled "Book" as name and closes it again; the file's bytes.
    std::string SavedBook(const std::string& name = "book.ac2") {
        TestWorksheet* book = AddWorksheet("Book");
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so only
        // compiles in functions that return void.
        EXPECT_EQ(m_frame->WriteWorksheet(PathOf(name), book), 1);
        // Load counts on an open list that is empty beforehand, so the worksheet must be closed
        // before the file is read back.
        m_frame->RemoveWorksheet(book);
        return Get(name);
    }
    // Loads the file; the result, with the open list checked to hold it alone.
    Worksheet* Load(const std::string& name) {
        // Call this only while no worksheet is open: the count must be exactly 1 after a success
        // and 0 after a failure. Tests that keep another worksheet open call LoadWorksheet
        // directly.
        Worksheet* loaded = m_frame->LoadWorksheet(PathOf(name));
        EXPECT_EQ(m_frame->WorksheetCount(), loaded ? 1 : 0) << name;
        return loaded;
    }
    // The superuser passes the permission checks of files and folders, so a save that should fail
    // on them would succeed.
    static bool isSuperUser() { return geteuid() == 0; }
    // Saves a new worksheet titled "Book" with one table of three lines as book.ac2, closes it
    // again and gives the file's bytes.
    std::string SavedBookWithTable() {
        TestWorksheet* book = AddWorksheet("Book");
        std::unique_ptr<SheetWindow> window = book->NewSheetWindow();
        window->SetTableId(10);
        window->SetTitle("Accounts");
        ColumnList columns("Main");
        columns.SetId(1);
        columns.InsertColumn(Column("KEY", 1, FieldFormat(FieldFormat::Text), 100), -1);
        columns.InsertColumn(Column("NAME", 2, FieldFormat(FieldFormat::Text), 100), -1);
        TableData* table = window->GetTableData();
        table->PutColumnSet(columns);
        // Selects the set by the id given to it above; the ids 1 and 2 of its columns are the ones
        // the cells are stored under below.
        table->SelectColumnSet(1);
        for (const char* key : {"1000", "1020", "2000"}) {
            Line& line = *table->AppendLine();
            EXPECT_EQ(line.SetCell(1, String(key), FieldFormat(FieldFormat::Text)), 0);
            const std::string name = std::string("Account ") + key;
            EXPECT_EQ(line.SetCell(2, String(name.c_str()), FieldFormat(FieldFormat::Text)), 0);
        }
        // Ownership of the window passes to the worksheet here, so all work through the window and
        // its table has to be done before this call.
        EXPECT_EQ(book->AddSheetWindow(std::move(window)), 1);
        EXPECT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
        m_frame->RemoveWorksheet(book);
        return Get("book.ac2");
    }
    // The offsets of the length fields of the file's records (code, level, length: 16 bits each).
    static std::vector<std::size_t> LengthFieldOffsets(const std::string& bytes) {
        std::vector<std::size_t> offsets;
        // Stops when fewer than six bytes are left, too few for a record header. A negative length
        // counts as 0, so each step moves on by at least six bytes and the walk ends on any input.
        // A first record with length 0 gives offset 4, and the next record gives 10.
        for (std::size_t at = 0; at + 6 <= bytes.size();) {
            offsets.push_back(at + 4);
            const auto length = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at + 4]) |
                                                          static_cast<unsigned char>(bytes[at + 5]) << 8);
            at += 6 + static_cast<std::size_t>(std::max<int>(length, 0));
        }
        return offsets;
    }
    // The worksheet's title, then every table: its id and title, and one entry per line with its
    // cells.
    static std::vector<std::string> Contents(const Worksheet& worksheet) {
        std::vector<std::string> contents{TextBytes(worksheet.Title())};
        for (const auto& window : worksheet.Windows()) {
            contents.push_back(std::to_string(window->TableId()) + " " + TextBytes(window->Title()));
            const ColumnList& columns = window->DisplayColumns();
            for (int line = 0; line < window->LineCount(); ++line) {
                std::string cells;
                for (int position = 0; position < columns.Count(); ++position) {
                    String text;
                    window->GetCell(line, columns.ColumnAt(position)->GetId(), text);
                    cells += "|" + TextBytes(text);
                }
                contents.push_back(cells);
            }
        }
        return contents;
    }
    // Where the file holds its lines' cells: the payload of each line's cells record, with the
    // table (in the file's order), the line group (0 the example lines, 1 the lines) and the line.
    struct CellStore {
        // The range is half open: begin is the first byte of the payload and end the one after its
        // last, so an empty payload contains no offset.
        std::size_t begin;
        std::size_t end;
        int table;
        int group;
        int line;
    };
    // Reads a signed value, low byte first: 5A 04 gives 90 + 4 * 256 = 1114. The caller must make
    // sure that the byte at + 1 exists.
    static int Int16At(const std::string& bytes, std::size_t at) {
        return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                         static_cast<unsigned char>(bytes[at + 1]) << 8);
    }
    static std::vector<CellStore> CellStoresOf(const std::string& bytes) {
        std::vector<CellStore> stores;
        // The counters start at -1 because each is raised when its record is met, so the first one
        // gets index 0. A level of -1 means that the walk is not inside a line group or a line.
        int table = -1, group = -1, line = -1, groupLevel = -1, lineLevel = -1;
        for (std::size_t at = 0; at + 6 <= bytes.size();) {
            const int code = Int16At(bytes, at), level = Int16At(bytes, at + 2);
            const int length = std::max(Int16At(bytes, at + 4), 0);
            // A record at the group's level or above it closes the group, and later records with
            // the same codes no longer count as its lines or cells. Another line list is exempt
            // since its own branch below sets the new level.
            if (groupLevel >= 0 && level <= groupLevel && code != LineList::kCode) groupLevel = lineLevel = -1;
            if (code == SheetWindow::kCode) {
                ++table;
                // Group numbers start again for each table, so its first line list is 0, the
                // example lines, and its second is 1.
                group = -1;
            } else if (code == LineList::kCode) {
                ++group;
                groupLevel = level;
                line = -1;
            } else if (groupLevel >= 0 && code == Line::kCode && level == groupLevel + 1) {
                ++line;
                lineLevel = level;
            } else if (lineLevel >= 0 && code == 2 && level == lineLevel + 1) {
                // Code 2 alone is not enough, the record must also lie directly below a line. With
                // a list at level 3, its lines are at level 4 and their cells records at level 5.
                stores.push_back({at + 6, at + 6 + static_cast<std::size_t>(length), table, group, line});
            }
            at += 6 + static_cast<std::size_t>(length);
        }
        return stores;
    }
    // Every table's line groups (the example lines, then the lines), each line as its cells by
    // column id.
    using LineCells = std::map<int, std::string>;
    using TableCells = std::vector<std::vector<LineCells>>;
    static std::vector<TableCells> CellsOf(const Worksheet& worksheet) {
        std::vector<TableCells> tables;
        for (const auto& window : worksheet.Windows()) {
            const TableData& data = *window->GetTableData();
            TableCells groups;
            // This order gives the groups the same indexes as CellStore::group.
            for (const LineList* lines : {&data.ExampleLines(), &data.Lines()}) {
                std::vector<LineCells> group;
                for (int i = 0; i < lines->Count(); ++i) {
                    LineCells cells;
                    // Goes through the whole range of tags and not just the displayed columns, so
                    // that a cell which a damaged byte moved to a column outside the set still
                    // shows up as a difference.
                    for (int tag = TaggedText::kFirstTag; tag <= TaggedText::kLastTag; ++tag) {
                        const std::string_view text = lines->At(i)->Cells().TagView(tag);
                        // An empty cell is left out and so equals a missing one. The text is
                        // copied because the result is still used after its worksheet has been
                        // removed.
                        if (!text.empty()) cells[tag] = std::string(text);
                    }
                    group.push_back(std::move(cells));
                }
                groups.push_back(std::move(group));
            }
            tables.push_back(std::move(groups));
        }
        return tables;
    }
    // Counts column ids, not edits. If a cell moves from column 2 to column 3, id 2 is missing in
    // one line and id 3 in the other, which gives 2; if the text of column 2 is joined to column
    // 1, ids 1 and 2 differ, which also gives 2.
    static int DifferentCells(const LineCells& a, const LineCells& b) {
        std::set<int> tags;
        for (const auto& [tag, text] : a)
            if (!b.count(tag) || b.at(tag) != text) tags.insert(tag);
        // Ids that both lines have were compared in the first loop; only those that b alone has
        // are left.
        for (const auto& [tag, text] : b)
            if (!a.count(tag)) tags.insert(tag);
        return static_cast<int>(tags.size());
    }
    // Every table, line group and line as saved, cell for cell, except up to two cells of the line
    // whose cells record the flip is in (none when it is in no cells record).
    static void ExpectCellsAsSaved(const std::vector<TableCells>& got, const std::vector<TableCells>& saved,
                                   const CellStore* flipped, const std::string& where) {
        // The sizes must agree before anything is indexed. A failed ASSERT leaves this helper
        // only, so the calling test goes on with its next flipped bit.
        ASSERT_EQ(got.size(), saved.size()) << where;
        for (std::size_t t = 0; t < saved.size(); ++t) {
            for (std::size_t g = 0; g < 2; ++g) {
                ASSERT_EQ(got[t][g].size(), saved[t][g].size()) << where << ": table " << t << " group " << g;
                for (std::size_t l = 0; l < saved[t][g].size(); ++l) {
                    const bool holds = flipped && flipped->table == int(t) && flipped->group == int(g) &&
                                       flipped->line == int(l);
                    // The limit of two applies to the one line that holds the flipped byte; any
                    // other line must match exactly, even in the same table.
                    EXPECT_LE(DifferentCells(got[t][g][l], saved[t][g][l]), holds ? 2 : 0)
                        << where << ": table " << t << " group " << g << " line " << l;
                }
            }
        }
    }
};

// The explicit length is needed because the bytes contain zeros: without it the string would end
// before the fourth byte. Six bytes are the record header, whose length field says 6, and six are
// the payload.
const std::string EndRecordBytes("\x0F\x27\x01\x00\x06\x00\xFE\xFD\xC6\xC6\xC6\xC6", 12);

TEST_F(WorksheetFilesTest, SavedWorksheetIsHeaderThenScrambledBodyEndingInTheEndRecord) {
    TestWorksheet* book = AddWorksheet("Book");
    // Marked as modified first, so that the 0 checked below shows that the save itself cleared the
    // mark.
    book->SetModified(1);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);

    const std::string bytes = Get("book.ac2");
    const std::string head = Record(1114, 0) + Record(1, 0, HeaderPayload()) + Record(900, 0) + Record(1, 1);
    // Written as plain bytes, so the byte order on disk is checked independently of the Record
    // helper that builds the expected head.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x5A\x04\x00\x00\x00\x00", 6));
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(bytes.substr(head.size(), 6), std::string("\x59\x04\x01\x00\x00\x00", 6));
    EXPECT_EQ(bytes.substr(bytes.size() - EndRecordBytes.size()), EndRecordBytes);
    EXPECT_EQ(book->isModified(), 0);
    EXPECT_EQ(FullPath(book->FileName()).View(), FullPath(PathOf("book.ac2")).View());
}

TEST_F(WorksheetFilesTest, SecondSaveKeepsTheFirstInTheBackup) {
    TestWorksheet* book = AddWorksheet("Book");
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    const std::string first = Get("book.ac2");
    // The new title makes the two saves differ; with equal bytes the backup could not be told from
    // the file.
    book->SetTitle("Ledger");
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);

    EXPECT_EQ(Get("book.BAK"), first);
    EXPECT_NE(Get("book.ac2"), first);
    // The complete listing also shows that the save left no temporary file behind.
    EXPECT_EQ(Listing(), ".book.ac2.lock book.BAK book.ac2");
}

TEST_F(WorksheetFilesTest, FailedSaveLeavesFileAndBackupAsTheyWereAndTheWorksheetModified) {
    struct Case {
        const char* name;
        const char* reason;
        bool needsNonRoot;
        std::function<void()> before;
        std::function<void()> after;
    };
    // Path of book.ac2 itself, whose mode the first case changes; the second case changes the
    // folder through m_dir. The lambdas capture this and limit by reference, so both have to
    // outlive the list of cases.
    const std::string folder = SystemPath("book.ac2");
    std::unique_ptr<FileSizeLimit> limit;
    const std::vector<Case> cases = {
        {"read-only file", "(Permission denied)", true, [&] { chmod(folder.c_str(), 0444); },
         [&] { chmod(folder.c_str(), 0644); }},
        {"read-only folder", "(Permission denied)", true, [&] { chmod(m_dir.c_str(), 0555); },
         [&] { chmod(m_dir.c_str(), 0755); }},
        {"disk full", "(File too large)", false,
         [&] { limit = std::make_unique<FileSizeLimit>(Get("book.ac2").size() + 40); },
         [&] { limit.reset(); }},
    };
    for (const Case& c : cases) {
        if (c.needsNonRoot && isSuperUser()) continue;
        TestWorksheet* book = AddWorksheet("Book");
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
        book->SetTitle("Ledger");
        // The second save creates a backup that differs from the file (title Book against Ledger),
        // so a failed save that touched or swapped either of them would be noticed.
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
        const std::string file = Get("book.ac2");
        const std::string backup = Get("book.BAK");
        // The long title makes the next save larger than the file on disk, so it runs into the
        // limit of the disk full case, which is the current size plus 40 bytes.
        book->SetTitle(std::string(2000, 'x').c_str());
        book->SetModified(1);

        c.before();
        const int written = m_frame->WriteWorksheet(PathOf("book.ac2"), book);
        // Undone directly after the save, with no assertion in between that could leave the test
        // while the folder is read-only or the size limit is in force.
        c.after();

        EXPECT_EQ(written, 0) << c.name;
        EXPECT_EQ(Get("book.ac2"), file) << c.name;
        EXPECT_EQ(Get("book.BAK"), backup) << c.name;
        EXPECT_EQ(Listing(), ".book.ac2.lock book.BAK book.ac2") << c.name;
        EXPECT_EQ(book->isModified(), 1) << c.name;
        EXPECT_TRUE(LastMessageHas(kStrSaveFailed)) << c.name;
        // The message has to carry the system's own reason, not just the general text about the
        // failed save.
        EXPECT_NE(Messages().back().find(c.reason), std::string::npos) << Messages().back();
        m_frame->RemoveWorksheet(book);
    }
}

TEST_F(WorksheetFilesTest, SaveOntoAFolderFails) {
    std::filesystem::create_directory(SystemPath("folder.ac2"));
    TestWorksheet* book = AddWorksheet("Book");
    book->SetModified(1);

    EXPECT_EQ(m_frame->WriteWorksheet(PathOf("folder.ac2"), book), 0);
    EXPECT_TRUE(std::filesystem::is_directory(SystemPath("folder.ac2")));
    // Neither a lock file nor a backup or temporary file may remain next to the folder.
    EXPECT_EQ(Listing(), "folder.ac2");
    EXPECT_EQ(book->isModified(), 1);
    EXPECT_TRUE(LastMessageHas(kStrSaveFailed));
}

TEST_F(WorksheetFilesTest, SavedWorksheetLoadsBack) {
    SavedBook();
    Worksheet* loaded = Load("book.ac2");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::string(loaded->Title().Text()), "Book");
    EXPECT_EQ(loaded->isModified(), 0);
    // A file with the current version and character set must load without any question.
    EXPECT_TRUE(Seen(ModalRequest::MessageBox).empty());
}

TEST_F(WorksheetFilesTest, CutShortFileLoadsNothingAtAnyLength) {
    const std::string saved = SavedBook();
    for (size_t length = 0; length < saved.size(); ++length) {
        Put("cut.ac2", saved.substr(0, length));
        ClearMessages();
        EXPECT_EQ(Load("cut.ac2"), nullptr) << "cut at " << length;
        // One to five bytes cannot hold a record header, so the file is not taken for a worksheet
        // at all. An empty file and one cut at six bytes or later count as damaged: 0 damaged, 5
        // invalid, 6 damaged.
        EXPECT_TRUE(LastMessageHas(length > 0 && length < 6 ? kStrInvalidFileName : kStrDamagedFile))
            << "cut at " << length;
    }
}

// The file has no checksum: a flipped byte inside a cell's text gives another text, and one in a
// cells record's framing can move a cell to another column or join it with the next. A flip in a
// window header's code makes a group the reader does not know, which it skips as it skips the
// groups of newer versions (an application refuses a file that lacks one of its tables). Every
// other flip, in a record's code, level or length or in the framing of the records, either refuses
// the file or leaves every cell as it was. So for each bit of each byte: the load refuses the
// file, reporting why, or gives every table with all its example lines and lines, each line's
// cells as saved, except that in the one line whose cells record holds the flipped byte at most
// the two cells whose segments meet there differ.
TEST_F(WorksheetFilesTest, FlippedBytesNeverGiveHalfAWorksheet) {
    const std::string saved = SavedBookWithTable();
    Worksheet* original = Load("book.ac2");
    ASSERT_NE(original, nullptr);
    // The reference comes from loading the intact file, so both sides of the later comparison have
    // been through the same reader.
    const std::vector<TableCells> cells = CellsOf(*original);
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_EQ(cells[0][1].size(), 3u);
    m_frame->RemoveWorksheet(original);
    const std::vector<CellStore> stores = CellStoresOf(saved);
    ASSERT_EQ(stores.size(), 3u);
    const std::vector<std::size_t> lengths = LengthFieldOffsets(saved);
    // The offsets point at length fields, and a record's code lies four bytes before its length.
    // The file has a single table, so the first match is its window header.
    const auto window = std::find_if(lengths.begin(), lengths.end(), [&](std::size_t at) {
        return Int16At(saved, at - 4) == SheetWindow::kCode;
    });
    ASSERT_NE(window, lengths.end());
    const std::size_t windowCode = *window - 4;
    for (std::size_t at = 0; at < saved.size(); ++at) {
        const auto store = std::find_if(stores.begin(), stores.end(),
                                        [&](const CellStore& s) { return at >= s.begin && at < s.end; });
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = saved;
            // Exclusive or with a single set bit changes that bit alone, which gives eight damaged
            // files for each byte.
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
            Put("flipped.ac2", damaged);
            ClearMessages();
            m_seen.clear();
            Worksheet* loaded = Load("flipped.ac2");
            const std::string where = "byte " + std::to_string(at) + " bit " + std::to_string(bit);
            if (!loaded) {
                // A refusal must not be silent: either a message or a dialog has to have appeared
                // for this very flip, which is why both lists are cleared before each load.
                EXPECT_TRUE(!Messages().empty() || !m_seen.empty()) << where;
                continue;
            }
            const std::vector<TableCells> got = CellsOf(*loaded);
            // The next Load needs an empty open list, so this comes before the continue below; the
            // cells in got are copies and stay valid.
            m_frame->RemoveWorksheet(loaded);
            // A worksheet without tables is accepted only for a flip in the two bytes of the
            // window header's code, where the reader skips the group as unknown.
            if (got.empty() && at >= windowCode && at < windowCode + 2) continue;
            ExpectCellsAsSaved(got, cells, store == stores.end() ? nullptr : &*store, where);
        }
    }
}

TEST_F(WorksheetFilesTest, FilesThatAreNoWorksheetOrOfAnUnknownKindLoadNothing) {
    const std::string saved = SavedBook();
    Put("x.txt", "Date,Amount\n2026-01-01,12.50\n");
    // Swaps only the first tag, 990 for 991; the substr drops exactly that tag and keeps the rest
    // of the header, so the kind is the only thing that differs.
    Put("other.ac2", WithHeader(saved, Tag(1, "991") + HeaderPayload().substr(Tag(1, "990").size())));
    // A well-formed record takes the place of the end record, so the file stops cleanly between
    // two records and only the missing end can give it away.
    Put("noend.ac2", saved.substr(0, saved.size() - EndRecordBytes.size()) + Record(1, 1));

    struct Case {
        const char* file;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {{"x.txt", {kStrInvalidFileName}},
                                     {"other.ac2", {kStrIncompatibleWorksheet, kStrInvalidFileName}},
                                     {"noend.ac2", {kStrDamagedFile}},
                                     {"missing.ac2", {kStrFileNotFound}}};
    for (const Case& c : cases) {
        ClearMessages();
        EXPECT_EQ(Load(c.file), nullptr) << c.file;
        const std::vector<std::string> lines = Messages();
        // Both number and order of the messages count; the assertion also keeps the indexing below
        // within the list.
        ASSERT_EQ(lines.size(), c.messages.size()) << c.file;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find(kit::ResourceString(c.messages[i])), std::string::npos) << lines[i];
    }
    EXPECT_EQ(Get("x.txt"), "Date,Amount\n2026-01-01,12.50\n");
    // Messages still holds the lines of the last case, so missing.ac2 must stay at the end of the
    // list.
    EXPECT_NE(Messages().back().find("\"" + SystemPath("missing.ac2") + "\" "), std::string::npos);
    EXPECT_NE(Messages().back().find("(No such file or directory)"), std::string::npos);
}

// The window that shows as active after a failed open must still take the frame's commands:
// before, the frame forgot it and Save, Close and the worksheet's menu did nothing.
TEST_F(WorksheetFilesTest, FailedLoadLeavesTheActiveWorksheetActive) {
    const std::string saved = SavedBook();
    Put("cut.ac2", saved.substr(0, saved.size() / 2));
    TestWorksheet* open = AddWorksheet("Open");
    open->SetFileName("Arch7");
    std::unique_ptr<SheetWindow> created = open->NewSheetWindow();
    // Kept because created gives up the window in the next line, while the checks below compare
    // against its address.
    SheetWindow* window = created.get();
    open->AddSheetWindow(std::move(created));
    m_frame->Show();
    window->ShowSheet(ShowNormal);
    m_frame->SetActiveSheetWindow(window);

    EXPECT_EQ(m_frame->LoadWorksheet(PathOf("cut.ac2")), nullptr);
    EXPECT_EQ(m_frame->ActiveSheet(), window);
    EXPECT_EQ(m_frame->ActiveWorksheet(), open);
    EXPECT_EQ(m_frame->GetCaption(), "Open [Arch7]");

    // Second half: with nothing open, a failed load must not leave an active worksheet behind
    // either.
    m_frame->RemoveWorksheet(open);
    EXPECT_EQ(m_frame->LoadWorksheet(PathOf("cut.ac2")), nullptr);
    EXPECT_EQ(m_frame->ActiveWorksheet(), nullptr);
}

// A FIFO would block the load for ever, a device would feed it endless bytes.
TEST_F(WorksheetFilesTest, OnlyARegularFileIsLoaded) {
    // Mode 0600 lets the owner open the FIFO, so the refusal comes from the kind of file and not
    // from its permissions.
    ASSERT_EQ(mkfifo(SystemPath("fifo.ac2").c_str(), 0600), 0);
    // The device is reached through a symbolic link, so the kind of the link's target has to
    // decide.
    std::filesystem::create_symlink("/dev/zero", SystemPath("zero.ac2"));
    for (const char* name : {"fifo.ac2", "zero.ac2"}) {
        ClearMessages();
        EXPECT_EQ(m_frame->LoadWorksheet(PathOf(name)), nullptr) << name;
        EXPECT_TRUE(LastMessageHas(kStrNotRegularFile)) << name;
    }
}

TEST_F(WorksheetFilesTest, VersionAndCharacterSetQuestionsEndTheLoadOnNo) {
    const std::string saved = SavedBook();
    // Version 90 is below the current 100 and revision 110 above it, so this one file raises both
    // questions, the older version first. A No to the first must keep the second from being asked.
    Put("old.ac2", WithHeader(saved, HeaderPayload("90", "110")));
    Put("foreign.ac2", WithHeader(saved, HeaderPayload("100", "100", false)));
    const std::string previous = kit::ResourceString(kStrOlderVersionQuestion);
    const std::string recent = kit::ResourceString(kStrNewerVersionQuestion);
    const std::string convert = kit::ResourceString(kStrOtherCharacterSetQuestion);

    struct Case {
        const char* file;
        std::deque<int> answers;
        std::vector<std::string> questions;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"old.ac2", {kMessBoxNo}, {previous}, false},
        {"old.ac2", {kMessBoxYes, kMessBoxNo}, {previous, recent}, false},
        {"old.ac2", {kMessBoxYes, kMessBoxYes}, {previous, recent}, true},
        {"foreign.ac2", {kMessBoxNo}, {convert}, false},
        {"foreign.ac2", {kMessBoxYes}, {convert}, true},
    };
    for (const Case& c : cases) {
        m_seen.clear();
        ClearMessages();
        m_answers = c.answers;
        Worksheet* loaded = Load(c.file);
        EXPECT_EQ(loaded != nullptr, c.loads) << c.file;
        EXPECT_EQ(Seen(ModalRequest::MessageBox), c.questions) << c.file;
        // Declining is the user's choice and not an error, so nothing is reported.
        EXPECT_TRUE(Messages().empty()) << c.file;
        if (loaded) m_frame->RemoveWorksheet(loaded);
    }
}

TEST_F(WorksheetFilesTest, OneFileUnderAnotherNameIsTheSameWorksheet) {
    SavedBook();
    std::filesystem::create_symlink(SystemPath("book.ac2"), SystemPath("link.ac2"));
    // Differs from book.ac2 only in case, which makes it a separate file on a case-sensitive file
    // system; it must load as a second worksheet.
    std::filesystem::copy_file(SystemPath("book.ac2"), SystemPath("BOOK.ac2"));
    ASSERT_NE(Load("book.ac2"), nullptr);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);

    EXPECT_EQ(m_frame->LoadWorksheet("book.ac2"), nullptr);
    EXPECT_TRUE(LastMessageHas(kStrAlreadyLoaded));
    EXPECT_EQ(m_frame->LoadWorksheet(PathOf("link.ac2")), nullptr);
    EXPECT_EQ(m_frame->LoadWorksheet(PathOf("./sub/../book.ac2")), nullptr);
    EXPECT_NE(m_frame->LoadWorksheet("BOOK.ac2"), nullptr);
    EXPECT_EQ(m_frame->WorksheetCount(), 2);
    // The current folder belongs to the whole process and would affect later tests. Only non-fatal
    // checks stand between the change and this line, so it is always reached after them.
    std::filesystem::current_path(before);
}

TEST_F(WorksheetFilesTest, SaveAsRefusesAnotherOpenWorksheetsFileAndAsksBeforeReplacingOne) {
    const std::string saved = SavedBook("book.ac2");
    Put("other.ac2", "other");
    ASSERT_NE(Load("book.ac2"), nullptr);
    TestWorksheet* second = AddWorksheet("Second");
    second->SetModified(1);

    m_fileNames = {SystemPath("book.ac2")};
    EXPECT_EQ(m_frame->SaveWorksheetAs(second), 0);
    EXPECT_TRUE(LastMessageHas(kStrFileOfOtherWorksheet));
    m_fileNames = {SystemPath("other.ac2")};
    m_answers = {kMessBoxNo};
    EXPECT_EQ(m_frame->SaveWorksheetAs(second), 0);

    EXPECT_EQ(Get("book.ac2"), saved);
    EXPECT_EQ(Get("other.ac2"), "other");
    EXPECT_EQ(second->isModified(), 1);
    // One question for both attempts: the file of another open worksheet is refused outright, and
    // only the existing other.ac2 leads to asking.
    ASSERT_EQ(Seen(ModalRequest::MessageBox).size(), 1u);
    EXPECT_NE(Seen(ModalRequest::MessageBox)[0].find(kit::ResourceString(kStrRewriteQuestion)),
              std::string::npos);
}

TEST_F(WorksheetFilesTest, SaveAsGivesANameWithoutExtensionTheWorksheetExtension) {
    std::filesystem::create_directory(SystemPath("dir.d"));
    TestWorksheet* book = AddWorksheet("Book");
    // Only a dot inside the last part of the path with something on both sides starts an
    // extension. The dot in dir.d belongs to the folder, that of .hidden leads the name and that
    // of trailing. has nothing after it, so all three get .ac2 added.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"addr", "addr.ac2"},       {"BOOK.AC2", "BOOK.AC2"},
                 {"notes.txt", "notes.txt"}, {"dir.d/plain", "dir.d/plain.ac2"},
                 {".hidden", ".hidden.ac2"}, {"trailing.", "trailing..ac2"}};
    for (const auto& c : cases) {
        m_fileNames = {SystemPath(c.typed)};
        EXPECT_EQ(m_frame->SaveWorksheetAs(book), 1) << c.typed;
        EXPECT_EQ(book->FileName().View(), PathOf(c.written).View()) << c.typed;
        EXPECT_TRUE(std::filesystem::exists(SystemPath(c.written))) << c.typed;
    }
    EXPECT_FALSE(std::filesystem::exists(SystemPath("addr")));
    EXPECT_FALSE(std::filesystem::exists(SystemPath("dir.d/plain")));
}

// A worksheet without a header is named by its file in the worksheet bar: after Save as the
// bar shows the new name as a fresh paint of it would.
TEST_F(WorksheetFilesTest, SaveAsShowsTheNewNameInTheWorksheetBar) {
    m_frame->Show(ShowNormal);
    TestWorksheet* book = AddWorksheet("Book");
    SheetBar& bar = *m_frame->GetSheetBar();
    // Update comes first so that painting still pending is done before the pixels are read.
    const auto image = [&bar] {
        bar.Update();
        std::vector<Color> pixels;
        for (int y = 0; y < bar.GetSize().Height(); ++y)
            for (int x = 0; x < bar.GetSize().Width(); ++x)
                pixels.push_back(kit::test::PixelAt(bar, Point(x, y)));
        return pixels;
    };
    m_fileNames = {SystemPath("a-much-longer-name.ac2")};
    const std::vector<Color> before = image();
    ASSERT_EQ(m_frame->SaveWorksheetAs(book), 1);
    // Has to be read before RePaint, which would hide a bar that had not noticed the new name.
    const std::vector<Color> shown = image();
    bar.RePaint();
    // The first check finds a stale or half-painted bar, the second one a bar that never changed.
    // Plain comparisons keep a failure from printing every pixel.
    EXPECT_TRUE(shown == image());
    EXPECT_TRUE(shown != before);
}

TEST_F(WorksheetFilesTest, SaveAsAsksAboutReplacingTheFileUnderTheExtendedName) {
    Put("old.ac2", "old");
    TestWorksheet* book = AddWorksheet("Book");
    // No file is called old, but old.ac2 exists. If the check ran before the extension was added,
    // nothing would be asked and old.ac2 would be overwritten.
    m_fileNames = {SystemPath("old")};
    m_answers = {kMessBoxNo};
    EXPECT_EQ(m_frame->SaveWorksheetAs(book), 0);
    EXPECT_EQ(Get("old.ac2"), "old");
    EXPECT_EQ(Listing(), "old.ac2");
    ASSERT_EQ(Seen(ModalRequest::MessageBox).size(), 1u);
    EXPECT_NE(Seen(ModalRequest::MessageBox)[0].find(SystemPath("old.ac2")), std::string::npos);
}

TEST_F(WorksheetFilesTest, DefaultNamesInAnyCaseGoThroughSaveAs) {
    TestWorksheet* book = AddWorksheet("Book");
    for (const char* name : {"Arch3", "ARCH3"}) {
        book->SetFileName(name);
        m_fileNames = {SystemPath(std::string(name) + ".ac2")};
        EXPECT_EQ(m_frame->SaveWorksheet(book), 1) << name;
    }
    EXPECT_EQ(Seen(ModalRequest::SaveFile).size(), 2u);
    // Both spellings are separate files, and only the one the worksheet now belongs to has a lock.
    EXPECT_EQ(Listing(), ".ARCH3.ac2.lock ARCH3.ac2 Arch3.ac2");

    // Begins like a default name but is a real file name, so it is written directly and the number
    // of save dialogs stays at 2.
    book->SetFileName(PathOf("Archive.ac2"));
    EXPECT_EQ(m_frame->SaveWorksheet(book), 1);
    EXPECT_EQ(Seen(ModalRequest::SaveFile).size(), 2u);
}

TEST_F(WorksheetFilesTest, APasswordTheUserCannotGiveEndsTheLoadWithoutCallingTheFileDamaged) {
    TestWorksheet* book = AddWorksheet("Book");
    ASSERT_EQ(book->SetPassword("SECRET"), 1);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    m_frame->RemoveWorksheet(book);
    // The loop below looks at every message, so only those of the load may be in the list.
    ClearMessages();

    EXPECT_EQ(Load("book.ac2"), nullptr);
    EXPECT_TRUE(LastMessageHas(kStrPasswordAttemptsExhausted));
    for (const std::string& line : Messages())
        EXPECT_EQ(line.find(kit::ResourceString(kStrDamagedFile)), std::string::npos) << line;
}

TEST_F(WorksheetFilesTest, OldFormatFilesGoToTheImportRegisteredForTheirExtension) {
    int imports = 0;
    ASSERT_EQ(RegisterOldFormatImport(".AC1", TestWorksheet::kTestKind,
                                      [&](Worksheet& worksheet, RecordFile&) {
                                          worksheet.SetTitle("Imported");
                                          // Succeeds on the first call and fails on later ones, so
                                          // old.ac1 is imported and again.AC1 is refused by its
                                          // import.
                                          return ++imports == 1 ? 1 : 0;
                                      }),
              1);
    std::filesystem::create_directory(SystemPath("dir.AC1"));
    Put("old.ac1", "fixed width lines\r\n");
    // The registered extension appears only in the folder's name, which must not count: the number
    // of imports stays at 1.
    Put("dir.AC1/notes.txt", "fixed width lines\r\n");
    Put("again.AC1", "fixed width lines\r\n");

    Worksheet* imported = Load("old.ac1");
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(std::string(imported->Title().Text()), "Imported");
    m_frame->RemoveWorksheet(imported);
    EXPECT_EQ(Load("dir.AC1/notes.txt"), nullptr);
    EXPECT_EQ(imports, 1);
    // The import has already set a title when it returns 0; the worksheet must still be dropped.
    EXPECT_EQ(Load("again.AC1"), nullptr);
    EXPECT_TRUE(LastMessageHas(kStrInvalidFileName));
    EXPECT_EQ(Get("old.ac1"), "fixed width lines\r\n");
    UnregisterOldFormatImport(".AC1");
}

// An old file is chosen in the open dialog as a worksheet file is, without typing its name.
TEST_F(WorksheetFilesTest, TheOpenDialogOffersTheOldFormatsBesideTheWorksheetFiles) {
    ASSERT_EQ(RegisterOldFormatImport(".AC1", TestWorksheet::kTestKind, [](Worksheet&, RecordFile&) { return 1; }),
              1);
    std::string filter;
    kit::test::SetModalHandler([&](ModalRequest& request) {
        // Only the open dialog is answered here, other requests go to the fixture's usual answers.
        if (request.GetKind() != ModalRequest::OpenFile) return Answer(request);
        filter = request.Filter();
        request.SetFileName(SystemPath("old.ac1"));
    });
    Put("old.ac1", "fixed width lines\r\n");
    EXPECT_NE(m_frame->OpenWorksheet(), nullptr);
    EXPECT_EQ(filter, "*.ac2 *.ac1");
    UnregisterOldFormatImport(".AC1");
}

} // namespace
