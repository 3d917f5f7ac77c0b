/*
 * SetUp builds a fresh table for each test, with its column set stored, selected and keyed, so a
 * test body can begin by adding lines. The table calls back into the owner, which logs the hooks
 * as text and answers with whatever accept values the test has set. The tests then compare those
 * logs with expected lists. Nothing here clears a log, so a test interested in one step empties
 * calls just before it. The helpers write key cells straight into lines and read cells back as
 * plain strings.
 */
#pragma once
// A small table for the tests of TableData: a key text column, an amount column with limits, a
// date column and a hidden note column, owned by a fake grid window that records every call.
#include "core/table/TableData.h"

#include "RecordFixture.h"

#include <string>
#include <vector>

class FakeOwner : public TableOwner {
public:
    std::vector<std::string> calls;
    int acceptInput = 1, acceptReplacing = 1, acceptStored = 1;
    std::string rewriteTo; // ValidateInput rewrites every value to this when it is set
    long double deviceUnit = 1.0L;
    struct Message {
        std::string subject, text;
        CellPos position;
    };
    std::vector<Message> messages;

    int ValidateInput(int columnId, String& value) override {
        calls.push_back("validate " + std::to_string(columnId));
        // The rewrite happens even when acceptInput is 0, so a test can combine a changed value
        // with a refusal.
        if (!rewriteTo.empty()) value = rewriteTo.c_str();
        return acceptInput;
    }
    int CellReplacing(int line, int columnId) override { return Record("replacing", line, columnId, acceptReplacing); }
    int CellStored(int line, int columnId) override { return Record("stored", line, columnId, acceptStored); }
    int LineAdded(int line) override { return Record("added", line, -1, 1); }
    int LineDeleting(int line) override { return Record("deleting", line, -1, 1); }
    void RepaintCell(int line, int position) override { Record("repaint", line, position, 1); }
    void ReportMessage(const String& subject, const String& message, CellPos position) override {
        // Every message the engine posts has a text in the string tables.
        if (message.Length() == 0) ADD_FAILURE() << "a message without text was posted";
        // A null Text() becomes "" because a std::string must not be built from a null pointer.
        messages.push_back({subject.Text() ? subject.Text() : "", message.Text() ? message.Text() : "", position});
    }
    // What the progress bars showed: "start 3", "steps 3" for a run of steps, "show 3", "hide".
    std::vector<std::string> progress;

    std::unique_ptr<BusyIndicator> StartProgress(int total) override {
        calls.push_back("progress " + std::to_string(total));
        progress.push_back("start " + std::to_string(total));
        return std::make_unique<Progress>(progress);
    }
    std::unique_ptr<BusyIndicator> StartCounter(int) override { return nullptr; }
    long double DeviceUnitY() override { return deviceUnit; }

private:
    class Progress : public BusyIndicator {
    public:
        // The indicator keeps a reference to the owner's progress list, so it must not outlive the
        // owner.
        explicit Progress(std::vector<std::string>& events) : m_events(events) {}
        void ShowBusy(int total) override { m_events.push_back("show " + std::to_string(total)); }
        void Step() override {
            // Consecutive steps share one entry. After "start 3" the first step appends "steps 0"
            // and turns it into "steps 1"; two more make it "steps 3". Any other event in between,
            // such as "show 3", starts a new run.
            if (m_events.empty() || m_events.back().rfind("steps ", 0) != 0) m_events.push_back("steps 0");
            m_events.back() = "steps " + std::to_string(std::stoi(m_events.back().substr(6)) + 1);
        }
        void Hide() override { m_events.push_back("hide"); }

    private:
        std::vector<std::string>& m_events;
    };

    int Record(const char* name, int a, int b, int result) {
        calls.push_back(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b));
        return result;
    }
};

class TableTest : public RecordTest {
protected:
    // Column ids count from 1, while the positions in a CellPos count from 0: the key column has
    // id 1 and position 0.
    enum { KeyId = 1, AmountId = 2, DateId = 3, NoteId = 4 };

    void SetUp() override {
        RecordTest::SetUp();
        RegisterCoreStrings();
        m_table = std::make_unique<TableData>(&m_owner);
        m_table->PutColumnSet(StandardColumns(1));
        m_table->SelectColumnSet(1);
        m_table->SetKeyColumn(KeyId);
    }

    static ColumnList StandardColumns(int id) {
        ColumnList set;
        set.SetId(id);
        FieldFormat amount(FieldFormat::Amount);
        amount.SetDecimals(2);
        amount.SetUpperLimit(String("1000"));
        FieldFormat text(FieldFormat::Text);
        text.SetUpperLimit(String("ZZZ"));
        set.InsertColumn(Column("key", KeyId, text, 200), -1);
        set.InsertColumn(Column("amount", AmountId, amount, 300), -1);
        set.InsertColumn(Column("date", DateId, FieldFormat(FieldFormat::Date), 250), -1);
        Column note("note", NoteId, FieldFormat(FieldFormat::Text), 400);
        note.SetVisible(0);
        set.InsertColumn(note, -1);
        return set;
    }

    // Appends lines whose key cells hold the given texts, without hooks.
    void AddLines(const std::vector<const char*>& keys, int column = KeyId) {
        for (const char* key : keys) {
            Line* line = m_table->AppendLine();
            // An empty key leaves the line without a key cell instead of storing an empty one.
            if (*key) (void)line->SetCell(column, String(key), FieldFormat(FieldFormat::Text));
        }
    }
    std::string Cell(int line, int column) const {
        String text;
        m_table->GetCell(line, column, text);
        return text.Text() ? text.Text() : "";
    }
    std::vector<std::string> Cells(int column) const {
        std::vector<std::string> cells;
        for (int i = 0; i < m_table->LineCount(); ++i) cells.push_back(Cell(i, column));
        return cells;
    }

    // Declared before m_table so that it is destroyed after it; the table holds a pointer to this
    // owner.
    FakeOwner m_owner;
    std::unique_ptr<TableData> m_table;
};
