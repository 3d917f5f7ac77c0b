#pragma once
// A fixture for the worksheet base: base services, a private directory (which is also the
// configuration folder, so the frame's settings stay there), a main frame and the plain test
// kind. Helpers save a worksheet into a record file and load a new one from it, and run the
// worksheet with a modal handler that answers dialogs and boxes.
#include "../../core/RecordFixture.h"

#include "core/table/ViewSet.h"
#include "kit/gui/TestSeams.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "tests/workbench/support/TestWorksheet.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class WorksheetTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
        RegisterTestWorksheetKind();
        m_frame = std::make_unique<MainWindow>();
    }
    void TearDown() override {
        kit::test::SetModalHandler(nullptr);
        m_frame.reset();
        RecordTest::TearDown();
    }

    std::unique_ptr<TestWorksheet> NewWorksheet() { return std::make_unique<TestWorksheet>(m_frame.get()); }

    // Saves the worksheet as a file of the given format version (0: none) with an end record.
    int SaveWorksheet(Worksheet& worksheet, const std::string& name = "sheet.rec") {
        return SaveObject(worksheet, name);
    }
    // A new worksheet loaded from the file; null when the load failed.
    std::unique_ptr<TestWorksheet> LoadWorksheet(const std::string& name = "sheet.rec", int fileVersion = 1) {
        auto worksheet = NewWorksheet();
        RecordFile file(PathOf(name));
        if (!file.Open(DiskFile::ReadMode, 0) || !file.ReadRecord()) return nullptr;
        file.SetFileVersion(fileVersion);
        const int loaded = worksheet->Load(file) && file.Code() == kEndCode;
        if (!file.Close() || !loaded) return nullptr;
        return worksheet;
    }

    // A window of the worksheet's list with a table id and a title.
    static SheetWindow* AddWindow(Worksheet& worksheet, int tableId, const char* title, int transient = 0) {
        std::unique_ptr<SheetWindow> window = worksheet.NewSheetWindow();
        SheetWindow* added = window.get();
        window->SetTableId(tableId);
        window->SetTitle(title);
        window->SetTransient(transient);
        worksheet.AddSheetWindow(std::move(window));
        return added;
    }
    static ViewSet* AddViewSet(Worksheet& worksheet, int tableId, const char* name) {
        auto set = std::make_unique<ViewSet>();
        ViewSet* added = set.get();
        set->SetTableId(tableId);
        set->SetName(name);
        worksheet.AddViewSet(std::move(set));
        return added;
    }

    struct StoredRecord {
        int code = 0;
        int level = 0;
        TaggedText payload;
    };
    // Every record of a file, in order.
    std::vector<StoredRecord> Records(const std::string& name = "sheet.rec") {
        std::vector<StoredRecord> records;
        RecordFile file(PathOf(name));
        if (!file.Open(DiskFile::ReadMode, 0)) return records;
        while (file.ReadRecord())
            records.push_back({file.Code(), file.Level(), file.Payload()});
        (void)file.Close();
        return records;
    }
    // The codes of the records at one level, in order.
    std::vector<int> CodesAt(int level, const std::string& name = "sheet.rec") {
        std::vector<int> codes;
        for (const StoredRecord& record : Records(name))
            if (record.level == level) codes.push_back(record.code);
        return codes;
    }

    // Answers every modal request with the handler.
    void OnModal(std::function<void(kit::test::ModalRequest&)> handler) {
        kit::test::SetModalHandler([this, handler](kit::test::ModalRequest& request) {
            m_requests.push_back(request.GetKind());
            handler(request);
        });
    }

    std::unique_ptr<MainWindow> m_frame;
    std::vector<kit::test::ModalRequest::Kind> m_requests;
};
