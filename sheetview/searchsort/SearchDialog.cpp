/*
 * Carries a request into the controls before each showing and back into m_request when a button
 * ends the dialog. Show picks one of two arrangements by the request's mode, and ButtonClick
 * either toggles an option or maps the button to a result, reads the controls back and ends the
 * dialog. Both arrangements work on the same controls, so each must undo what the other hid or
 * disabled. Cancel takes the same path, so the request is read back then too.
 */
#include "sheetview/searchsort/SearchDialog.h"

#include "core/text/String.h"
#include "kit/base/StringTable.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"

#include <string>

namespace {

constexpr int kEntryLimit = static_cast<int>(String::kLimit);

// A label text, read with room for 50 characters.
std::string Label(int id) {
    std::string text = kit::ResourceString(id);
    // 49 characters leave one of the 50 places for a closing zero: a text of 60 loses its last 11.
    if (text.size() > 49) text.resize(49);
    return text;
}

} // namespace

SearchDialog::SearchDialog(Window* parent, const SearchRequest& request)
    : AppDialog(parent, kDlgSearch, 1), m_searchText(this, 16), m_replacement(this, 17),
      m_searchLabel(this, 14), m_replacementLabel(this, 15), m_wholeWord(this, 18), m_ignoreCase(this, 19),
      m_selectedField(this, 20), m_search(this, 10), m_replace(this, 11), m_replaceAll(this, 12),
      m_cancel(this, 2), m_request(request) {
    m_searchText.SetTextLimit(kEntryLimit);
    m_replacement.SetTextLimit(kEntryLimit);
    SetHelpId(kHelpSearch);
}

// The controls keep their old contents until the next Show, which is where the request is written
// into them.
void SearchDialog::SetRequest(const SearchRequest& request) {
    m_request = request;
}

void SearchDialog::Show(ShowState state) {
    if (m_request.isChange())
        ArrangeForChangeStep();
    else
        ArrangeForSearch();
    AppDialog::Show(state);
}

void SearchDialog::ArrangeForSearch() {
    m_searchLabel.SetText(Label(kStrSearchTextLabel).c_str());
    m_wholeWord.SetText(Label(kStrWholeWord).c_str());
    m_ignoreCase.SetText(Label(kStrCase).c_str());
    m_selectedField.SetText(Label(kStrSelectedFieldOnly).c_str());
    m_searchText.SetText(TextOf(m_request.Pattern()));
    m_selectedField.SetCheck(m_request.isSelectedFieldOnly());
    m_wholeWord.SetCheck(m_request.isWholeWord());
    // This shows the request's own flag in replace mode; in a plain search the box is checked
    // again further down, whatever the request holds.
    m_ignoreCase.SetCheck(m_request.isIgnoreCase());
    m_wholeWord.Show();
    m_ignoreCase.Show();
    m_selectedField.Show();
    // A change step leaves this field disabled and the options hidden, so they are brought back
    // here when the dialog is used again.
    m_searchText.Enable();
    m_replace.Hide();
    if (!m_request.isReplace()) {
        // A new search ignores case unless the user clears the box.
        SetHelpId(kHelpSearch);
        m_ignoreCase.SetCheck(1);
        m_replacement.Hide();
        m_replacementLabel.Hide();
        m_replaceAll.Hide();
        return;
    }
    SetHelpId(kHelpReplace);
    m_replacementLabel.SetText(Label(kStrReplaceWithLabel).c_str());
    m_replacement.Show();
    m_replacementLabel.Show();
    m_replaceAll.Show();
}

// The replacement field, its label and the button for replacing all are neither shown nor hidden
// here: they stay as the last arrangement left them.
void SearchDialog::ArrangeForChangeStep() {
    m_searchLabel.SetText(Label(kStrFieldTextLabel).c_str());
    m_replacementLabel.SetText(Label(kStrChangeWithLabel).c_str());
    m_searchText.SetText(TextOf(m_request.FieldText()));
    m_searchText.Disable();
    m_replacement.SetText(TextOf(m_request.NewText()));
    m_replace.Show();
    m_wholeWord.Hide();
    m_ignoreCase.Hide();
    m_selectedField.Hide();
}

void SearchDialog::ReadBack() {
    // In a change step the search field displays the text of the found field. Reading it back as
    // the pattern would overwrite what the run is searching for, so the new text alone is taken.
    if (m_request.isChange()) {
        m_request.SetNewText(ControlText(m_replacement));
        return;
    }
    m_request.SetWholeWord(m_wholeWord.GetCheck());
    m_request.SetIgnoreCase(m_ignoreCase.GetCheck());
    m_request.SetSelectedFieldOnly(m_selectedField.GetCheck());
    m_request.SetPattern(ControlText(m_searchText));
    m_request.SetReplacement(ControlText(m_replacement));
}

int SearchDialog::ResultOf(int controlId) {
    switch (controlId) {
    case 10:
        return 1;
    case 11:
        return 2;
    case 12:
        return 3;
    case 2:
        return 0;
    default:
        return -1;
    }
}

long SearchDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    const int id = event.GetControlID();
    if (id == 18) Toggle(m_wholeWord);
    if (id == 19) Toggle(m_ignoreCase);
    if (id == 20) Toggle(m_selectedField);
    const int result = ResultOf(id);
    // 0 is a real result, Cancel, so the test for controls that end nothing has to be below 0.
    if (result < 0) return 1;
    ReadBack();
    // The pattern can be tested only after ReadBack. With an empty one, control 12 maps to 3 but
    // the dialog ends with 0. A change step is exempt, because its pattern is not an entry of this
    // showing.
    const bool noText = !m_request.isChange() && m_request.Pattern().isEmpty();
    EndDlg(noText ? 0 : result);
    return 1;
}
