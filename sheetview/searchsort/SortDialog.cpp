/*
 * Handles three sort keys as parallel arrays, in which one index links a column list with its
 * ascending and descending buttons. The constructor creates the controls and has Fill preset them;
 * ButtonClick then keeps each pair of buttons exclusive. The choice stays in the controls until
 * GetSpec reads it, so the dialog object must still exist at that point.
 */
#include "sheetview/searchsort/SortDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/ColumnNameList.h"

namespace {

// Each block holds kKeys consecutive control ids: lists 14 to 16, ascending 17 to 19, descending
// 20 to 22. The constructor and ButtonClick both compute with these, so the numbering must stay
// without gaps.
constexpr int kFirstKeyList = 14;
constexpr int kFirstAscending = 17;
constexpr int kFirstDescending = 20;

} // namespace

SortDialog::SortDialog(Window* parent, const ColumnList& columns, int cursorPosition)
    : AppDialog(parent, kDlgSort, 1), m_ok(this, 1), m_cancel(this, 2), m_columns(columns) {
    for (int key = 0; key < kKeys; ++key) {
        m_keyLists[key] = std::make_unique<ComboBox>(this, kFirstKeyList + key);
        m_ascending[key] = std::make_unique<RadioButton>(this, kFirstAscending + key);
        m_descending[key] = std::make_unique<RadioButton>(this, kFirstDescending + key);
    }
    SetHelpId(kHelpSort);
    // The empty entry shifts the columns by one: position 2 selects entry 3, and position -1
    // selects the empty entry.
    Fill(cursorPosition + 1);
}

void SortDialog::Fill(int firstKeyEntry) {
    for (int key = 0; key < kKeys; ++key) {
        ColumnNameList(*m_keyLists[key], m_columns, 1).Fill();
        m_keyLists[key]->SetCurrentIndex(key == 0 ? firstKeyEntry : 0);
        m_ascending[key]->SetCheck(1);
        m_descending[key]->SetCheck(0);
    }
}

void SortDialog::GetSpec(SortSpec& order) const {
    for (int key = 0; key < kKeys; ++key) {
        const int id = ColumnNameList(*m_keyLists[key], m_columns, 1).ChosenId(-1);
        // The direction is passed on for an unused key as well, along with its id of -1.
        order.SetKey(key, id, m_ascending[key]->GetCheck());
    }
}

long SortDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // OK needs a first key; without one nothing happens.
    if (EndOnOkOrCancel(event, [this] { return m_keyLists[0]->GetCurrentIndex() > 0 ? 1 : 0; })) return 1;
    const int id = event.GetControlID();
    // Subtracting the block's start gives the key index, valid from 0 to 2. Id 18 gives 1 here and
    // -2 below, so it is key 1 ascending; id 21 gives 4 and 1, so it is key 1 descending.
    const int ascendingKey = id - kFirstAscending;
    const int descendingKey = id - kFirstDescending;
    if (ascendingKey >= 0 && ascendingKey < kKeys) {
        m_ascending[ascendingKey]->SetCheck(1);
        m_descending[ascendingKey]->SetCheck(0);
    } else if (descendingKey >= 0 && descendingKey < kKeys) {
        m_descending[descendingKey]->SetCheck(1);
        m_ascending[descendingKey]->SetCheck(0);
    }
    return 1;
}
