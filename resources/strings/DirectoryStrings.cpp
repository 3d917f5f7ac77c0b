/*
 * Gathers the texts of the address book, document store, library, to-do list and bill listing,
 * with the view names and label printing messages, in one constant table. RegisterDirectoryStrings
 * passes that table to the kit's string table, and until it is called the texts are just data in
 * this file.
 */
#include "resources/strings/DirectoryStrings.h"

#include "kit/base/StringTable.h"

namespace {

// Entries are grouped by use and not sorted by id: 3755 stands before 6403, and 6408 comes after
// 6493. Equal texts keep separate ids because they name different things, so a change to one does
// not reach the other: 6415 is the address book's worksheet title and 6416 its table title, 6407 a
// view and 6403 a column. The library's columns are not one unbroken run, since 6459 is absent:
// Notes is 6460, not the number after Location, 6458.
const kit::StringEntry kDirectoryStrings[] = {
    // Views of a directory table.
    {3155, "Basic"},
    {6405, "List"},
    {6406, "Print"},
    {6407, "Selection Code"},
    // The list-column dialog's separator preset.
    {3755, ";"},
    // The columns every directory has.
    {6403, "Selection Code"},
    {6404, "List"},
    // The address book: titles, columns, messages and menu title.
    {6415, "Addresses"},
    {6416, "Addresses"},
    {6417, "Name"},
    {6418, "Surname Firm"},
    {6419, "Street"},
    {6420, "Town"},
    {6421, "State"},
    {6422, "PO BOX"},
    {6423, "Country"},
    {6424, "Tel."},
    {6425, "Fax."},
    {6426, "Address1"},
    {6427, "Field"},
    {6428, "Address2"},
    {6429, "Notes"},
    {6430, "Title"},
    {6431, "Code"},
    {6432, "Empty row"},
    {6433, "Address~1"},
    // The document store.
    {6435, "Document store"},
    {6436, "Document store"},
    {6437, "Doc nr."},
    {6438, "Client name"},
    {6439, "Doc. Name"},
    {6440, "Date"},
    {6441, "Place"},
    {6442, "Store nr."},
    {6443, "Code"},
    {6444, "Notes"},
    {6445, "Store~1"},
    // The library.
    {6450, "Library"},
    {6451, "Library"},
    {6452, "Code"},
    {6453, "Author"},
    {6454, "Title"},
    {6455, "In"},
    {6456, "Editor"},
    {6457, "Year"},
    {6458, "Location"},
    {6460, "Notes"},
    {6461, "Library~1"},
    // The to-do list.
    {6470, "To do list"},
    {6471, "To do list"},
    {6472, "Code"},
    {6473, "Date"},
    {6474, "Object"},
    {6475, "Expiring date"},
    {6476, "Notes"},
    {6477, "Todo~1"},
    // The bill listing.
    {6480, "Bill listing"},
    {6481, "Bill listing"},
    {6482, "Unpayed bills"},
    {6483, "Number"},
    {6484, "Date"},
    {6485, "Client Code"},
    {6486, "Client"},
    {6487, "Object"},
    {6488, "Expiring date"},
    {6489, "Amount"},
    {6490, "Payment date"},
    {6491, "Code"},
    {6492, "Notes"},
    {6493, "Bill~1"},
    // Label printing.
    {6408, "Lumera is printing labels..."},
    {3740, "Number of horizzontal or vertical labels incorrect"},
    {3741, "Valuesof firrst horizontal label or first vertical label incorrect"},
    {3742, "Text length exceeds label dimensions"},
    {3743, "Label dimensions incorrect: check margins."},
    {3744, "Wrong number of label copies"},
    {3745, "Top"},
    {3746, "No fields have been selected for printing label operation!"},
    {3747, "No label to print: the chosen fields are empty in every line"},
    {3750, "Wating: Printing rectangle...."},
    {3752, "<space>"},
    {3753, "<return>"},
    {3754, "<return always>"},
};

} // namespace

void RegisterDirectoryStrings() {
    kit::RegisterStrings(kDirectoryStrings);
}
