#pragma once
// Running a command dialog modally in a test: the modal handler hands the dialog to a script
// that drives it as the user would, and records the boxes and file dialogs the dialog opens
// meanwhile.
#include "kit/gui/TestSeams.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class DialogRun {
public:
    using Script = std::function<void(kit::test::DialogDriver&)>;

    DialogRun() = default;
    DialogRun(const DialogRun&) = delete;
    DialogRun& operator=(const DialogRun&) = delete;
    ~DialogRun() { kit::test::SetModalHandler(nullptr); }

    // Shows the dialog with the script as the user; returns its result.
    int Run(DialogWindow& dialog, const Script& script) {
        kit::test::SetModalHandler([this, &dialog, &script](kit::test::ModalRequest& request) {
            if (request.GetKind() != kit::test::ModalRequest::DialogRun || request.Dialog() != &dialog) {
                boxes.push_back(request);
                if (request.GetKind() == kit::test::ModalRequest::OpenFile ||
                    request.GetKind() == kit::test::ModalRequest::SaveFile)
                    request.SetFileName(fileName);
                if (onOther) onOther(request);
                return;
            }
            kit::test::DialogDriver driver(dialog);
            script(driver);
        });
        dialog.Show();
        return dialog.Result();
    }

    // The boxes and file dialogs seen, in order.
    std::vector<kit::test::ModalRequest> boxes;
    // The name file dialogs give back (empty: cancelled).
    std::string fileName;
    // Answers the other modal requests (nested dialogs, for instance).
    std::function<void(kit::test::ModalRequest&)> onOther;
};
