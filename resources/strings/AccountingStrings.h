#pragma once
// The string table of the accountings and their report charts: titles, view, column and default
// line texts of the double entry tables, the charts' texts and the messages of the basic data and
// the example lines.

void RegisterAccountingStrings();
