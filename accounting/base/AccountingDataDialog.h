#pragma once
// The basic data dialog of the accountings: the two worksheet headers of BasicDataDialog and the
// application's parameters, bound from rows on the application's own template. An entry row
// shows a text parameter in an entry field; a code row also turns what is typed into capitals and
// removes its leading marker characters one at a time (a VAT account typed ".,4100" is "4100"),
// since cost-allocation codes start with those markers. A radio row shows a flag in two radio
// buttons that the dialog switches itself (they are not automatic): the first is on for 1.
//
// Protocol as BasicDataDialog: construct, SetHeader1, SetHeader2 and SetValues, Show; on result 1
// take Header1, Header2 and Values, read back from the controls.
#include "accounting/base/ParameterSet.h"
#include "kit/gui/RadioButton.h"
#include "sheetview/dialogs/BasicDataDialog.h"

#include <memory>
#include <span>
#include <vector>

struct DataEntryRow {
    int control;
    int field;
    const char* codeMarkers; // null: a text as typed
};

struct DataRadioRow {
    int onControl;
    int offControl;
    int field;
};

class AccountingDataDialog : public BasicDataDialog {
public:
    AccountingDataDialog(Window* parent, ResID dialog, int helpId, std::span<const DataEntryRow> entries,
                         std::span<const DataRadioRow> radios);

    void SetValues(const ParameterSet& values);
    const ParameterSet& Values() const { return m_values; }

protected:
    int ReadBack() override;
    long ButtonClick(const ControlEvt& event) override;

private:
    void ShowFlag(std::size_t radio, int on);

    std::span<const DataEntryRow> m_entryRows;
    std::span<const DataRadioRow> m_radioRows;
    std::vector<std::unique_ptr<Edit>> m_entries;
    std::vector<std::unique_ptr<RadioButton>> m_radios; // two per radio row
    ParameterSet m_values;
    std::vector<int> m_flags; // the choice shown, per radio row
};
