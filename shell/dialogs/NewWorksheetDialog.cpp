/*
 * Offers a new worksheet through three dependent lists: groups, the applications of the group, and
 * the templates of the application. Each fill method ends by filling the next list and works from
 * m_group and m_type, not from the list lines, so these must be set before it is called.
 * ReadSelection goes the other way, from the current lines to the kind and the template file that
 * the caller takes after the dialog has ended.
 */
#include "shell/dialogs/NewWorksheetDialog.h"

#include "core/files/DelimitedFile.h"
#include "kit/base/StringTable.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"

namespace {

constexpr int kGroupsList = 10;
constexpr int kApplicationsList = 11;
constexpr int kExamplesList = 12;

// Group numbers above 0 are the filled slots of the catalogue, in catalogue order.
int isShownGroup(const CatalogueGroup& group) {
    return group.group > 0;
}

} // namespace

NewWorksheetDialog::NewWorksheetDialog(Window* parent, const String& templateListPath)
    : AppDialog(parent, kDlgNewWorksheet, 1), m_applications(this, kApplicationsList),
      m_groups(this, kGroupsList), m_examples(this, kExamplesList), m_ok(this, 1), m_cancel(this, 2),
      m_templateListPath(templateListPath), m_catalogue(BuildApplicationCatalogue()) {
    SetHelpId(kHelpWorksheets);
    const CatalogueGroup& first = m_catalogue.groups[0];
    m_group = first.group;
    m_type = first.entries[0].type;
    m_version = first.entries[0].version;
    FillGroups();
    m_groups.SetCurrentIndex(0);
}

void NewWorksheetDialog::FillGroups() {
    m_groups.Clear();
    for (const CatalogueGroup& group : m_catalogue.groups) {
        if (isShownGroup(group)) m_groups.AddString(group.name.Text());
    }
    FillApplications();
}

void NewWorksheetDialog::FillApplications() {
    m_applications.Clear();
    for (const CatalogueGroup& group : m_catalogue.groups) {
        // Group 0 marks an unfilled slot, while m_group 0 means no selection; without the first
        // test the two would match.
        if (group.group == 0 || group.group != m_group) continue;
        for (const CatalogueEntry& entry : group.entries) {
            if (entry.type > 0) m_applications.AddString(entry.name.Text());
        }
    }
    m_applications.SetCurrentIndex(0);
    FillExamples();
}

// The template list is read afresh for every application: it is short, and may have changed.
void NewWorksheetDialog::FillExamples() {
    m_examples.Clear();
    m_exampleFiles.Clear();
    m_examples.AddString(kit::ResourceString(kStrNewEmpty));
    m_examples.SetCurrentIndex(0);
    if (m_group == 0 || m_type == 0) return;
    CsvFile list(m_templateListPath);
    list.SetNoConversion(1);
    if (!list.OpenForReading()) return;
    int taken = 0;
    String field;
    // Only matching lines count towards the limit; lines for other applications are read past.
    while (taken < kMaxExamples && list.ReadLine()) {
        list.ReadField(0, field);
        const int group = field.ToInt();
        list.ReadField(1, field);
        if (group != m_group || field.ToInt() != m_type) continue;
        list.ReadField(3, field);
        m_examples.AddString(field.Text());
        list.ReadField(4, field);
        m_exampleFiles.SetTag(++taken, field);
    }
}

const CatalogueGroup* NewWorksheetDialog::GroupAt(int line) const {
    int shown = 0;
    for (const CatalogueGroup& group : m_catalogue.groups) {
        if (!isShownGroup(group)) continue;
        if (shown++ == line) return &group;
    }
    return nullptr;
}

// A list without a current line counts as no selection: kind 0 and no file.
void NewWorksheetDialog::ReadSelection() {
    // Cleared first, so that an early return leaves no part of an earlier choice behind.
    m_group = m_type = m_version = 0;
    m_chosenFile.Clear();
    const CatalogueGroup* group = GroupAt(m_groups.GetCurrentIndex());
    if (!group) return;
    m_group = group->group;
    int shown = 0;
    const int application = m_applications.GetCurrentIndex();
    for (const CatalogueEntry& entry : group->entries) {
        // Skips the same entries as FillApplications, otherwise the count would drift from the
        // list lines.
        if (entry.type <= 0) continue;
        if (shown++ == application) {
            m_type = entry.type;
            m_version = entry.version;
        }
    }
    const int example = m_examples.GetCurrentIndex();
    if (example > 0) m_exampleFiles.GetTag(example, m_chosenFile);
}

long NewWorksheetDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // Read on every button, before the dialog can end. Cancel therefore fills the members too, and
    // the caller must go by the result.
    ReadSelection();
    EndOnOkOrCancel(event);
    return 1;
}

// A group's line has no action of its own: Enter there goes on to OK.
long NewWorksheetDialog::ListBoxClk(const ControlEvt& event) {
    if (event.GetControlID() != kApplicationsList && event.GetControlID() != kExamplesList) return 0;
    ReadSelection();
    EndDlg(1);
    return 1;
}

long NewWorksheetDialog::ListBoxSel(const ControlEvt& event) {
    ReadSelection();
    if (event.GetControlID() == kGroupsList)
        FillApplications();
    else if (event.GetControlID() == kApplicationsList)
        FillExamples();
    return 1;
}
