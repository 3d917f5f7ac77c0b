#pragma once
// The choice of a new worksheet (dialog 4022 "Worksheet selection"): a group of applications,
// an application of that group, and either an empty worksheet ("New empty", line 0 of the
// examples) or one of the templates that the template list names for that application.
//
// The template list ("example.cfg" in the program directory) is a comma-separated text of lines
// "group, type, version, text shown, template file"; the version is not compared, at most 50
// lines per application are listed, and a missing list offers "New empty" only.
//
// Protocol: construct with the template list's path, Show (modal), then Result (1 accepted,
// 0 cancelled) and the chosen kind and file (empty for "New empty").
#include "core/text/String.h"
#include "core/text/TaggedText.h"
#include "kit/gui/ListBox.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"
#include "shell/ApplicationCatalogue.h"

class NewWorksheetDialog : public AppDialog {
public:
    static constexpr int kMaxExamples = 50;

    NewWorksheetDialog(Window* parent, const String& templateListPath);

    String ChosenFile() const { return m_chosenFile; }
    int Group() const { return m_group; }
    int Type() const { return m_type; }
    int Version() const { return m_version; }

protected:
    long ButtonClick(const ControlEvt& event) override;
    long ListBoxClk(const ControlEvt& event) override;
    long ListBoxSel(const ControlEvt& event) override;

private:
    void FillGroups();
    void FillApplications();
    void FillExamples();
    void ReadSelection();
    // The catalogue group of a line of the groups list, or null.
    const CatalogueGroup* GroupAt(int line) const;

    ListBox m_applications;
    ListBox m_groups;
    ListBox m_examples;
    PushButton m_ok;
    PushButton m_cancel;
    String m_templateListPath;
    int m_type = 0;
    int m_group = 0;
    int m_version = 0;
    String m_chosenFile;
    TaggedText m_exampleFiles;
    ApplicationCatalogue m_catalogue;
};
