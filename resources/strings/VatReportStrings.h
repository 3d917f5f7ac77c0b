#pragma once
// The string table of the VAT report: its titles, column and view names, menu title, messages
// and the texts of its information panel and code forms.

void RegisterVatReportStrings();
