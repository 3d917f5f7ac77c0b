/*
 * Holds the single entry accounting's titles, column names, posting messages and form texts, and
 * gives them to the kit's string table through RegisterSingleEntryStrings.
 */
#include "resources/strings/SingleEntryStrings.h"

#include "kit/base/StringTable.h"

namespace {

// Credit comes before debit in each pair here (5620 and 5621, 5636 and 5637, 5656 and 5657), the
// reverse of the double entry table's 5025 and 5026. The numbering has gaps, so a column's id
// cannot be counted from its neighbour: Date is 5631 but Doc. is 5633. Category stands under 5616,
// 5638 and 5672, and a new wording has to be made in all three.
const kit::StringEntry kSingleEntryStrings[] = {
    {5609, "Single Entry Accounting"},
    {5610, "Categories"},
    {5611, "Accounts"},
    {5612, "Budget"},
    // Accounts and Categories.
    {5614, "TotGR"},
    {5615, "Account"},
    {5616, "Category"},
    {5617, "GR"},
    {5618, "Description"},
    {5619, "Aperture"},
    {5620, "Credit"},
    {5621, "Debit"},
    {5622, "Balance"},
    {5623, "Budget"},
    {5624, "Budget diff."},
    // Transactions.
    {5627, "Transactions"},
    {5628, "Expiring dates"},
    {5629, "VAT"},
    {5630, "Lock"},
    {5631, "Date"},
    {5633, "Doc."},
    {5634, "Description"},
    {5635, "Amount"},
    {5636, "Ct. Credit"},
    {5637, "Ct. Debit"},
    {5638, "Category"},
    {5639, "DocDate"},
    {5640, "Expiring date"},
    {5641, "Payment Date"},
    {5642, "VATCode"},
    {5643, "VATAccount"},
    {5644, "VAT Ammount"},
    {5645, "CA"},
    {5646, "Lock date"},
    {5647, "Lock time"},
    // The form.
    {5655, "Form"},
    {5656, "Rec. Credit"},
    {5657, "Rec. Debit"},
    {5658, "Saldo"},
    {5659, "Beginning amount"},
    // Posting messages.
    {5661, "Category not found"},
    {5662, "Account not found"},
    {5664, "VAT account not found"},
    {5665, "Continue printing all forms?"},
    {5666, "If there is a Category or an Account, you can't have a TotGR"},
    // Panel, prompts and menu.
    {5670, "Difference"},
    {5671, "Account"},
    {5672, "Category"},
    {5673, "SAccount~1"},
};

} // namespace

void RegisterSingleEntryStrings() {
    kit::RegisterStrings(kSingleEntryStrings);
}
