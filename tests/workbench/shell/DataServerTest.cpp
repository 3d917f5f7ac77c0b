// The frame's answers on the data server, read by the real command-line client: the worksheet
// found by a part of its file name, its table window by name, and the exit status and output of
// the client for data, no data and each error text.
#include "FrameFixture.h"

#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "sheetview/SheetWindow.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

struct ClientRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class DataServerTest : public FrameTest {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumera-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_runtime = pattern;
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) m_savedRuntime = runtime;
        setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
        FrameTest::SetUp();
        ASSERT_TRUE(m_frame->isValid());
    }
    void TearDown() override {
        FrameTest::TearDown();
        if (m_savedRuntime)
            setenv("XDG_RUNTIME_DIR", m_savedRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(m_runtime);
    }

    // A worksheet of that file with one table window of that name whose KEY cells hold the keys.
    Worksheet* AddBook(const char* fileName, const char* table, std::initializer_list<const char*> keys) {
        TestWorksheet* worksheet = AddWorksheet(table);
        worksheet->SetFileName(String(fileName));
        std::unique_ptr<SheetWindow> window = worksheet->NewSheetWindow();
        window->SetTitle(String(table));
        TableData* data = window->GetTableData();
        ColumnList set;
        set.SetId(1);
        set.InsertColumn(Column("key", 1, FieldFormat(FieldFormat::Text), 200), -1);
        data->PutColumnSet(set);
        data->SelectColumnSet(1);
        for (const char* key : keys)
            if (*key)
                EXPECT_EQ(data->AppendLine()->SetCell(1, String(key), FieldFormat()), 0);
            else
                data->AppendLine();
        worksheet->AddSheetWindow(std::move(window));
        return worksheet;
    }

    // Runs the client while the frame's event loop serves its request.
    ClientRun Ask(const char* topic, const char* item) {
        const std::string out = m_runtime + "/out", err = m_runtime + "/err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        char* argv[] = {const_cast<char*>(LUMERA_QUERY_CLIENT), const_cast<char*>(topic),
                        const_cast<char*>(item), nullptr};
        pid_t pid = 0;
        ClientRun run;
        const int spawned = posix_spawn(&pid, LUMERA_QUERY_CLIENT, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return run;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0)
            kit::test::ProcessEvents(2);
        if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
        run.out = Contents(out);
        run.err = Contents(err);
        return run;
    }

    std::string m_runtime;
    std::optional<std::string> m_savedRuntime;
};

TEST_F(DataServerTest, ClientGetsTheCellOrTheErrorText) {
    AddBook("/data/BOOKS.AC2", "Accounts", {"Cash", ""});
    AddBook("/data/BOOKS2.AC2", "Accounts", {"Bank"});
    AddBook("/data/BOOKS3.AC2", "Other", {"Safe"});
    struct Case {
        const char *item, *out;
        int status;
        const char* err; // a part of the line on standard error
    };
    const Case cases[] = {
        {"books;Accounts;1;KEY", "Cash\n", 0, ""}, // the oldest of the names that contain it
        {"Books2;accounts;1;key", "Bank\n", 0, ""},
        {"books;Accounts;2;KEY", "", 0, ""},      // an empty cell by number: no data
        {"books;Accounts;KEY=;KEY", "\n", 0, ""}, // an empty cell by matching: an empty text
        {"books;Other;1;KEY", "", 1, "DDE ERROR: Table not found"}, // the next match is not tried
        {"ledger;Accounts;1;KEY", "", 1, "DDE ERROR: Worksheet not found"},
        {";Accounts;1;KEY", "", 1, "DDE ERROR: Worksheet not found"},
        {"books;Accounts;1;NAME", "", 1, "DDE ERROR: Column not found"},
        {"books;Accounts;3;KEY", "", 1, "DDE ERROR: Line not found"},
        {"books;Accounts;NAME=Cash;KEY", "", 1, "DDE ERROR: Matching column not found"},
        {"books;Accounts;KEY=Till;KEY", "", 1, "DDE ERROR: Matching value not found"},
    };
    for (const Case& c : cases) {
        const ClientRun run = Ask("DATA", c.item);
        EXPECT_EQ(run.status, c.status) << c.item;
        EXPECT_EQ(run.out, c.out) << c.item;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.item << ": " << run.err;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DataServerTest, OtherTopicsAreRefusedByTheServer) {
    AddBook("/data/BOOKS.AC2", "Accounts", {"Cash"});
    const ClientRun run = Ask("LINES", "books;Accounts;1;KEY");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("unknown topic"), std::string::npos) << run.err;
}

} // namespace
