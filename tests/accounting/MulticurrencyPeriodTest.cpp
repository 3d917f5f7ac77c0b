// The multicurrency accounting's period balance through the family's period dialog, answered by
// the modal handler: without dates the period takes every transaction, so that each account's
// Partial End is its Balance, whatever the currencies and the VAT of its transactions.
#include "MulticurrencyFrameFixture.h"

#include "accounting/doubleentry/DoubleEntryPeriodDialog.h"
#include "kit/gui/TestSeams.h"

namespace {

namespace A = AccountColumn;
namespace R = RecordingColumn;

class MulticurrencyPeriodTest : public MulticurrencyFrameTest {};

TEST_F(MulticurrencyPeriodTest, WithoutDatesEveryPartialEndIsTheBalance) {
    Put(AccountingTable::Recordings, 0, R::Debit, "COSTS");
    Put(AccountingTable::Recordings, 0, R::Credit, "BANK");
    Put(AccountingTable::Recordings, 0, R::Currency, "CHF");
    Put(AccountingTable::Recordings, 0, R::VatPercent, "8");
    Put(AccountingTable::Recordings, 0, R::Amount, "108");
    Transaction(1, {"USD1", "BANK", "USD", "100", "1.5", "150"});
    Put(AccountingTable::Recordings, 2, R::Debit, "BANK");
    Put(AccountingTable::Recordings, 2, R::Credit, "SALES");
    Put(AccountingTable::Recordings, 2, R::Amount, "40");
    int shown = 0;
    m_onDialog = [&shown](DialogWindow& dialog) {
        if (!dynamic_cast<DoubleEntryPeriodDialog*>(&dialog)) return dialog.EndDlg(0);
        ++shown;
        kit::test::DialogDriver driver(dialog);
        driver.Click(1);
    };
    Command(kCmdComputePeriod);
    ASSERT_EQ(shown, 1);
    ASSERT_EQ(Account("VATD", A::Balance), "8.00");
    SheetCells& accounts = Window(AccountingTable::Accounts);
    for (int line = 0; line < accounts.LineCount(); ++line) {
        SCOPED_TRACE(At(AccountingTable::Accounts, line, A::Account));
        EXPECT_EQ(At(AccountingTable::Accounts, line, A::PartialEnd), At(AccountingTable::Accounts, line, A::Balance));
    }
}

} // namespace
