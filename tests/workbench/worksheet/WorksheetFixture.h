#pragma once
// A fixture for the worksheet base: base services, a private directory (which is also the
// configuration folder, so the frame's settings stay there), a main frame and the plain test
// kind. Helpers save a worksheet into a record file and load a new one from it, and run the
// worksheet with a modal handler that answers dialogs and boxes.
#include "../../core/RecordFixture.h"

#include "kit/gui/TestSeams.h"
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
        const int loaded = worksheet->Load(file) && file.Code() == EndCode;
        if (!file.Close() || !loaded) return nullptr;
        return worksheet;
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
