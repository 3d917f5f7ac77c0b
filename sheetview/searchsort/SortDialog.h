#pragma once
// The sort dialog (dialog 4035 "Sort fields"): up to three sort keys among the columns of the
// shown view, each ascending or descending. Each key list holds an empty first entry (no key)
// and then the column names in the order of the view; entry n is the column at position n - 1.
//
// Protocol: construct with the view's columns and the cursor's column position, Show; OK without
// a first key does nothing. On result 1 the caller fills its SortSpec with GetSpec.
#include "core/sort/SortSpec.h"
#include "core/table/ColumnList.h"
#include "kit/gui/ComboBox.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/RadioButton.h"
#include "sheetview/dialogs/AppDialog.h"

#include <array>
#include <memory>

class SortDialog : public AppDialog {
public:
    static constexpr int kKeys = 3;

    SortDialog(Window* parent, const ColumnList& columns, int cursorPosition);

    // Refills the three lists, selects the entry in the first and the empty entry in the
    // others, and sets every key ascending.
    void Fill(int firstKeyEntry);
    // Keys 1 to 3 (indexes 0 to 2) and their directions; an unused key is -1. The fourth key
    // stays as the caller constructed it.
    void GetSpec(SortSpec& order) const;

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    std::array<std::unique_ptr<ComboBox>, kKeys> m_keyLists;
    std::array<std::unique_ptr<RadioButton>, kKeys> m_ascending;
    std::array<std::unique_ptr<RadioButton>, kKeys> m_descending;
    PushButton m_ok;
    PushButton m_cancel;
    ColumnList m_columns;
};
