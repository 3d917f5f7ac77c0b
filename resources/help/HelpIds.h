#pragma once
// The names of the help panels: each number is a page resources/help/NUMBER.html, listed in
// HelpPages.cmake and linked from index.html. The index itself is the topic named by the string
// kStrHelpIndex.
//
// To add a page: write NUMBER.html, list it in HelpPages.cmake and index.html, and put its name
// here, in the section of its range, in the order of the ids. A name is kHelp followed by the
// page's subject (kHelpSearch). One number, one name: code and tests use the name, never the
// number. Help panels have their own id space; a string or dialog may carry the same number.

// ---- 2000-2499: the frame, the grid window and its command dialogs ----
constexpr int kHelpWorksheets = 2021;
constexpr int kHelpSetup = 2030;
constexpr int kHelpPrint = 2035;
constexpr int kHelpPageLayout = 2037;
constexpr int kHelpValue = 2040;
constexpr int kHelpPassword = 2041;
constexpr int kHelpInsertLines = 2043;
constexpr int kHelpDeleteLines = 2045;
constexpr int kHelpProtectLines = 2046;
constexpr int kHelpMatchingValue = 2048;
constexpr int kHelpCopyLines = 2051;
constexpr int kHelpGoToLine = 2070;
constexpr int kHelpSearch = 2071;
constexpr int kHelpReplace = 2072;
constexpr int kHelpExport = 2080;
constexpr int kHelpImport = 2081;
constexpr int kHelpSort = 2082;
constexpr int kHelpExtraction = 2083;
constexpr int kHelpViews = 2090;
constexpr int kHelpFields = 2091;
constexpr int kHelpColumnDisplay = 2092;
constexpr int kHelpFieldData = 2093;
constexpr int kHelpBasicData = 2111;
constexpr int kHelpCreationData = 2112;
constexpr int kHelpCellValue = 2130;
constexpr int kHelpMessage = 2150;
constexpr int kHelpKeys = 2407;

// ---- 4000-4399: double entry and multicurrency accounting ----
constexpr int kHelpDoubleEntry = 4000;
constexpr int kHelpDoubleEntryIntroduction = 4005;
constexpr int kHelpMulticurrency = 4010;
constexpr int kHelpBalancePeriod = 4015;
constexpr int kHelpAccount = 4020;

// ---- 4400-4599: single entry accounting ----
constexpr int kHelpSingleEntry = 4400;
constexpr int kHelpSingleEntryIntroduction = kHelpDoubleEntryIntroduction; // the accountings' quick introduction

// ---- 4600-4799: cash book and VAT report ----
constexpr int kHelpCashBook = 4600;
// The basic data dialogs of the cash book and the multicurrency accounting, a section each.
constexpr int kHelpAccountingIntroduction = 4605;
constexpr int kHelpAccountingData = 4610;
constexpr int kHelpVatReport = kHelpCashBook; // the cash book's page, with a section of its own

// ---- 4800-4819: offers and pricing ----
constexpr int kHelpOffer = 4800;
constexpr int kHelpOfferData = 4810;

// ---- 4820-4899: the directories ----
constexpr int kHelpDirectories = 4820;
constexpr int kHelpDirectoryFields = 4826;
constexpr int kHelpPrintLabels = 4828;
constexpr int kHelpLabelFields = 4830;
constexpr int kHelpSetLabels = 4832;
constexpr int kHelpPrintingArea = 4834;
constexpr int kHelpPrintingSession = 4836;
