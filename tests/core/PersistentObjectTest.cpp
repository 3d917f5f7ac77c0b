/*
 * Checks how nested groups of records are saved and read back through SaveGroup, LoadGroup and
 * LoadNested. A group is a header record with the class's code, followed by its members one level
 * deeper, where a member may itself be the header of another group. Loading starts with the header
 * already read and stops on the first record behind the group, so the file's current record is the
 * state that the outer and inner loaders share. The tests produce files either with the classes'
 * own Save or record by record with Build, then check the loaded values and the record the file
 * stands on.
 */
#include "core/files/PersistentObject.h"

#include "FileFixture.h"

#include <memory>
#include <vector>

namespace {

// Three small stored classes in the shape of the real ones: a list of columns, each with its
// name, width and a note, and a format group inside it.
class Format : public PersistentObject {
public:
    // The code in the group's header. LoadGroup compares it with the current record and leaves a
    // group with another code alone.
    int RecordCode() const override { return 1110; }
    int Save(RecordFile& file) override {
        return SaveGroup(file, RecordCode(), [&](RecordFile& f) {
            // The buffer belongs to the file and is shared by everything that saves to it, so it
            // must be cleared first; otherwise the fields of the previous record would be written
            // again.
            f.RecordBuffer().Clear();
            (void)f.RecordBuffer().SetTagNumber(1, kind);
            return f.WriteRecord(f.RecordBuffer(), 1);
        });
    }
    int Load(RecordFile& file) override {
        return LoadGroup(file, RecordCode(), [&](RecordFile& f) {
            // Codes are told apart by level: record 1 here is not record 1 of the enclosing
            // column. Other codes also return Next, which skips them.
            if (f.Code() == 1) kind = f.Payload().GetTagInt(1);
            return LoadStep::Next;
        });
    }
    int kind = 0;
};

class Column : public PersistentObject {
public:
    int RecordCode() const override { return 1105; }
    int Save(RecordFile& file) override {
        // The note goes behind the nested format on purpose: a loader that reads one record too
        // far at the end of the inner group would lose it.
        return SaveGroup(file, RecordCode(), [&](RecordFile& f) {
            TaggedText& fields = f.RecordBuffer();
            fields.Clear();
            (void)fields.SetTag(1, name);
            (void)fields.SetTagNumber(2, width);
            if (!f.WriteRecord(fields, 1) || !format.Save(f)) return 0;
            // Saving the format has reused the same buffer, so the fields are cleared and filled
            // anew for the second record.
            fields.Clear();
            (void)fields.SetTag(1, note);
            return f.WriteRecord(fields, 2);
        });
    }
    int Load(RecordFile& file) override {
        // The list at the end of the call names the records a versioned file must contain: 1, the
        // format group 1110, and 2. Without a file version their absence is accepted.
        return LoadGroup(file, RecordCode(), [&](RecordFile& f) {
            if (f.Code() == 1) {
                f.Payload().GetTag(1, name);
                width = f.Payload().GetTagInt(2);
            }
            if (f.Code() == 2) f.Payload().GetTag(1, note);
            // Reached for each member record, also 1 and 2, which LoadNested passes over because
            // they are not the format's header. After a real format group the file already stands
            // on the next record, so the step it returns has to reach LoadGroup, or that record
            // would be skipped.
            return LoadNested(f, format);
        }, {1, 1110, 2});
    }
    String name;
    int width = 0;
    String note;
    Format format;
};

class ColumnList : public PersistentObject {
public:
    int RecordCode() const override { return 1104; }
    int Save(RecordFile& file) override {
        // The list writes no records of its own, only one group per column, and stops at the first
        // column that fails.
        return SaveGroup(file, RecordCode(), [&](RecordFile& f) {
            for (auto& column : columns)
                if (!column->Save(f)) return 0;
            return 1;
        });
    }
    int Load(RecordFile& file) override {
        // No required records are given, since a list without columns is valid.
        return LoadGroup(file, RecordCode(), [&](RecordFile& f) {
            if (f.Code() != 1105) return LoadStep::Next;
            // The column is added before it is loaded, so a header without any members still gives
            // an entry, and a load that fails midway leaves a partly filled column in the list.
            columns.push_back(std::make_unique<Column>());
            return LoadNested(f, *columns.back());
        });
    }
    std::vector<std::unique_ptr<Column>> columns;
};

class PersistentObjectTest : public FileTest {
protected:
    // Builds a file record by record: {code, level, fields}.
    struct Record {
        int code, level;
        std::initializer_list<std::pair<int, const char*>> fields;
    };
    // Returns nothing because the ASSERT macros can only be used in void functions. A failed one
    // leaves this helper but does not stop the calling test.
    void Build(std::initializer_list<Record> records) {
        RecordFile file(PathOf("groups.ac2"));
        ASSERT_EQ(file.Open(DiskFile::CreateUpdateMode, 0), 1);
        for (const Record& r : records) {
            // Levels are opened or closed one by one until the requested one is reached, so a case
            // can also jump by two and produce a file that a regular saver would not write.
            while (file.WriteLevel() < r.level)
                file.BeginLevel();
            while (file.WriteLevel() > r.level)
                file.EndLevel();
            TaggedText payload;
            for (const auto& [tag, value] : r.fields)
                ASSERT_EQ(payload.SetTag(tag, String(value)), 0);
            ASSERT_EQ(file.WriteRecord(payload, r.code), 1);
        }
        ASSERT_EQ(file.Close(), 1);
    }
    // Opens the built file on its first record.
    void OpenBuilt(RecordFile& file) {
        ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
        ASSERT_EQ(file.ReadRecord(), 1);
    }
};

TEST_F(PersistentObjectTest, SavedGroupsLoadBackAndTheRecordAfterANestedGroupIsNotLost) {
    ColumnList saved;
    for (const char* name : {"Account", "Amount"}) {
        auto column = std::make_unique<Column>();
        column->name = name;
        column->width = 12;
        column->note = "after the format";
        column->format.kind = 2;
        saved.columns.push_back(std::move(column));
    }
    {
        RecordFile file(PathOf("list.ac2"));
        ASSERT_EQ(file.Open(DiskFile::CreateUpdateMode, 0), 1);
        ASSERT_EQ(file.WriteMarker(RecordFile::kScrambleOnCode), 1);
        ASSERT_EQ(saved.Save(file), 1);
        // This record closes the outermost group for the reader; a file that ends right behind the
        // last column would fail to load.
        ASSERT_EQ(file.WriteRecord(TaggedText(), RecordFile::kEndCode), 1);
        ASSERT_EQ(file.Close(), 1);
    }
    RecordFile file(PathOf("list.ac2"));
    ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
    // The marker is not handed out as a record: this first read lands on the header of the list.
    ASSERT_EQ(file.ReadRecord(), 1);
    ColumnList loaded;
    ASSERT_EQ(loaded.Load(file), 1);
    // The load has read one record past the group and left it current for the caller.
    EXPECT_EQ(file.Code(), RecordFile::kEndCode);
    ASSERT_EQ(loaded.columns.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Column& column = *loaded.columns[i];
        EXPECT_EQ(TextBytes(column.name), TextBytes(saved.columns[i]->name));
        EXPECT_EQ(column.width, 12);
        EXPECT_EQ(TextBytes(column.note), "after the format");
        EXPECT_EQ(column.format.kind, 2);
    }
}

TEST_F(PersistentObjectTest, UnknownRecordsTagsAndDeeperGroupsAreSkipped) {
    // The unknown group 1300 holds records with codes 1 and 2 on deeper levels. Matched by code
    // alone they would replace the name and the note, so the whole group has to be skipped by
    // level.
    Build({{1105, 0, {}},
           {1, 1, {{99, "unknown tag"}, {1, "Name"}, {2, "30"}}},
           {77, 1, {{1, "unknown record"}}},
           {1300, 1, {}},
           {1, 2, {{1, "inside an unknown group"}}},
           {2, 3, {{1, "deeper still"}}},
           {2, 1, {{1, "note"}}},
           {9999, 0, {}}});
    RecordFile file(PathOf("groups.ac2"));
    OpenBuilt(file);
    Column column;
    ASSERT_EQ(column.Load(file), 1);
    EXPECT_EQ(TextBytes(column.name), "Name");
    EXPECT_EQ(column.width, 30);
    EXPECT_EQ(TextBytes(column.note), "note");
    EXPECT_EQ(file.Code(), 9999);
}

TEST_F(PersistentObjectTest, AGroupOfAnotherClassIsLeftAlone) {
    Build({{1110, 0, {}}, {1, 1, {{1, "Name"}}}});
    RecordFile file(PathOf("groups.ac2"));
    OpenBuilt(file);
    Column column;
    // Success here means only that nothing went wrong; the caller learns from the unchanged code
    // that the group was not taken.
    EXPECT_EQ(column.Load(file), 1);
    EXPECT_EQ(file.Code(), 1110);
    EXPECT_TRUE(column.name.isEmpty());
}

// An empty group ends at the next header of its own level; it does not take in the next group's
// records as its own.
TEST_F(PersistentObjectTest, AnEmptyGroupDoesNotSwallowItsNeighbour) {
    Build({{1104, 0, {}},
           {1105, 1, {}},
           {1105, 1, {}},
           {1, 2, {{1, "Second"}}},
           {1110, 2, {}},
           {1, 3, {{1, "4"}}},
           {9999, 0, {}}});
    RecordFile file(PathOf("groups.ac2"));
    OpenBuilt(file);
    ColumnList list;
    ASSERT_EQ(list.Load(file), 1);
    ASSERT_EQ(list.columns.size(), 2u);
    // The first column met the second header at once and stays at its defaults; the name and the
    // format that follow belong to the second.
    EXPECT_TRUE(list.columns[0]->name.isEmpty());
    EXPECT_EQ(list.columns[0]->format.kind, 0);
    EXPECT_EQ(TextBytes(list.columns[1]->name), "Second");
    EXPECT_EQ(list.columns[1]->format.kind, 4);
}

TEST_F(PersistentObjectTest, TheEndOfTheFileOrDamageInsideAGroupFailsTheLoad) {
    // The last record is complete, but nothing follows to close the column or the list, so both
    // stay open and the load fails.
    Build({{1104, 0, {}}, {1105, 1, {}}, {1, 2, {{1, "Cut"}}}});
    RecordFile cut(PathOf("groups.ac2"));
    OpenBuilt(cut);
    ColumnList list;
    EXPECT_EQ(list.Load(cut), 0);

    // The explicit size keeps the zero bytes, at which a std::string built from a plain literal
    // would end. The header still reads without error, so the damage is met inside the group,
    // during Load.
    Put("damaged.ac2", std::string("\x51\x04\x00\x00\x00\x00"
                                   "\x01\x00\x01\x00\xFF\x7F",
                                   12));
    RecordFile damaged(PathOf("damaged.ac2"));
    ASSERT_EQ(damaged.Open(DiskFile::ReadMode, 0), 1);
    ASSERT_EQ(damaged.ReadRecord(), 1);
    Column column;
    EXPECT_EQ(column.Load(damaged), 0);
    // The error code sets damage apart from a file that just ends too early.
    EXPECT_EQ(damaged.ErrorCode(), DiskFile::kErrorDamaged);
}

// A file with a format version comes from savers that write every record their class always has
// and open one level at a time: a record missing there, or a level that skips one, is damage that
// would otherwise drop the records behind it. A file without a version is read as it comes.
TEST_F(PersistentObjectTest, AVersionedFileMissingARecordOrSkippingALevelFailsTheLoad) {
    const struct {
        const char* name;
        std::initializer_list<Record> records;
        // Result expected with a file version; without one each of these files loads.
        int versionedLoads;
    } cases[] = {
        {"whole", {{1105, 0, {}}, {1, 1, {}}, {1110, 1, {}}, {1, 2, {}}, {2, 1, {}}, {9999, 0, {}}}, 1},
        {"no note", {{1105, 0, {}}, {1, 1, {}}, {1110, 1, {}}, {1, 2, {}}, {9999, 0, {}}}, 0},
        {"note a level up", {{1105, 0, {}}, {1, 1, {}}, {1110, 1, {}}, {1, 2, {}}, {2, 0, {}}, {9999, 0, {}}}, 0},
        {"format a level down", {{1105, 0, {}}, {1, 1, {}}, {1110, 2, {}}, {1, 3, {}}, {2, 1, {}}, {9999, 0, {}}}, 0},
        {"level skipped", {{1105, 0, {}}, {1, 1, {}}, {1110, 1, {}}, {1, 3, {}}, {2, 1, {}}, {9999, 0, {}}}, 0},
    };
    for (const auto& c : cases) {
        Build(c.records);
        // The same bytes are read twice, so the version alone decides between the two results. It
        // is set before the first record is read.
        for (const int version : {0, 100}) {
            RecordFile file(PathOf("groups.ac2"));
            file.SetFileVersion(version);
            OpenBuilt(file);
            Column column;
            EXPECT_EQ(column.Load(file), version == 0 ? 1 : c.versionedLoads) << c.name << " version " << version;
        }
    }
}

} // namespace
