/*
 * Holds the calendar names, exchange format names and value check messages under fixed ids, and
 * hands them to the kit's string table when RegisterCoreStrings is called. The file does not
 * register itself, so that call has to come before these ids are looked up.
 */
#include "resources/strings/CoreStrings.h"

#include "kit/base/StringTable.h"

namespace {

// The calendar runs are read by offset from their first id, so they must stay gapless and in
// calendar order: April is 1010 + 3 = 1013 in short form and 1022 + 3 = 1025 in long form,
// Thursday is 1040 + 3 = 1043.
const kit::StringEntry kCoreStrings[] = {
    // Short month names 1010 to 1021, long month names 1022 to 1033.
    {1010, "Jan"}, {1011, "Feb"}, {1012, "Mar"}, {1013, "Apr"}, {1014, "May"}, {1015, "Jun"},
    {1016, "Jul"}, {1017, "Aug"}, {1018, "Sep"}, {1019, "Oct"}, {1020, "Nov"}, {1021, "Dec"},
    {1022, "January"}, {1023, "February"}, {1024, "March"}, {1025, "April"}, {1026, "May"},
    {1027, "June"}, {1028, "July"}, {1029, "August"}, {1030, "September"}, {1031, "October"},
    {1032, "November"}, {1033, "December"},
    // Short weekday names 1040 to 1046, long weekday names 1047 to 1053 (Monday first).
    {1040, "Mon"}, {1041, "Tue"}, {1042, "Wed"}, {1043, "Thu"}, {1044, "Fri"}, {1045, "Sat"},
    {1046, "Sun"},
    {1047, "Monday"}, {1048, "Tuesday"}, {1049, "Wednesday"}, {1050, "Thursday"}, {1051, "Friday"},
    {1052, "Saturday"}, {1053, "Sunday"},
    // Names of the exchange formats.
    {1303, "Fixed record [*.TXT]"}, {1304, " ASCII format [*.TXT]"}, {1305, "Text [*.TXT]"}, {1306, "CSV"},
    // Messages of the value checks.
    {3010, "Undefined error"},
    {3020, "Error during line sorting: cannot continue"},
    {3022, "Value exceed allowed upper limit "},
    {3023, "Value inferior to allowed lower limit"},
    {3024, "Invalid date "},
    {3025, "Invalid hour "},
    {3026, "Must be a numeric value"},
    {3027, "Unknown data field type error"},
    {3028, "Couldn't find the line"},
    {3029, "Couldn't find data field. Probably it is an old version file"},
    {3030, "Line length exceed allowed maximum limit: cannot save data"},
    {3350, "True"},
};

} // namespace

void RegisterCoreStrings() { kit::RegisterStrings(kCoreStrings); }
