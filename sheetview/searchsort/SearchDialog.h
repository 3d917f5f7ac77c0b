#pragma once
// The search dialog (dialog 4031 "Search") on a copy of a SearchRequest, in the request's mode:
// search, search and replace, or the change step of a replace run, in which the found field's
// text is shown (read-only) with its proposed new text. Show arranges labels, options and
// buttons for the mode each time, so the replace command reuses one dialog for the whole run
// (SetRequest before each change step).
//
// Result: 1 Search (in the change step: leave this field and go on), 2 Replace (change step
// only), 3 Replace all, 0 Cancel. An empty search text in search or replace mode makes every
// button act as Cancel. After a result, GetRequest gives the request as read back: the option
// flags first, so that the search text is put into capitals when case is ignored.
#include "core/table/SearchRequest.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

class SearchDialog : public AppDialog {
public:
    SearchDialog(Window* parent, const SearchRequest& request);

    void SetRequest(const SearchRequest& request);
    // Arranges the dialog for the request's mode and runs it.
    void Show(ShowState state = ShowNormal) override;
    SearchRequest GetRequest() const { return m_request; }

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void ArrangeForSearch();
    void ArrangeForChangeStep();
    void ReadBack();
    // The result of a button, or -1 for a control that ends nothing.
    static int ResultOf(int controlId);

    Edit m_searchText;
    Edit m_replacement;
    StaticText m_searchLabel;
    StaticText m_replacementLabel;
    CheckBox m_wholeWord;
    CheckBox m_ignoreCase;
    CheckBox m_selectedField;
    PushButton m_search;
    PushButton m_replace;
    PushButton m_replaceAll;
    PushButton m_cancel;
    SearchRequest m_request;
};
