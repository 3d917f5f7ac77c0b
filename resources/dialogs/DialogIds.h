#pragma once
// The names of the dialog templates' ids (the templates stand in resources/dialogs/*.cpp under
// the same numbers). The controls inside a template keep their numbers: they are bound by the
// dialog class that owns the template, in one place.
//
// To add a dialog: put its template in the table of its part and its name here, in the section
// of its range, in the order of the ids. A name is kDlg followed by what the dialog is
// (kDlgSearch). One number, one name: code and tests use the name, never the number. Dialogs
// have their own id space; a string or command may carry the same number.

// ---- 1000-1999: prompts ----
constexpr int kDlgPassword = 1226;

// ---- 4000-4022: the shell and the main frame ----
constexpr int kDlgInfo = 4000;
constexpr int kDlgBanner = 4001;
constexpr int kDlgInfoPanel = 4005;
constexpr int kDlgBusy = 4006;
constexpr int kDlgMessage = 4015;
constexpr int kDlgWorksheets = 4016;
constexpr int kDlgNewWorksheet = 4022;

// ---- 4023-4046: the grid window's command dialogs, printing, panels ----
constexpr int kDlgValue = 4023;
constexpr int kDlgBasicData = 4024;
constexpr int kDlgCreationData = 4025;
constexpr int kDlgImportExport = 4026;
constexpr int kDlgPageLayout = 4030;
constexpr int kDlgSearch = 4031;
constexpr int kDlgSetup = 4032;
constexpr int kDlgFieldViews = 4033;
constexpr int kDlgFields = 4034;
constexpr int kDlgSort = 4035;
constexpr int kDlgExtraction = 4036;
constexpr int kDlgColumnDisplay = 4037;
constexpr int kDlgFieldData = 4040;
constexpr int kDlgPrintProgress = 4042;
constexpr int kDlgPrint = 4043;
constexpr int kDlgCellValue = 4044;
constexpr int kDlgSheetBar = 4045;
constexpr int kDlgRoundUp = 4046;

// ---- 4048-4052: label printing ----
constexpr int kDlgSetLabels = 4048;
constexpr int kDlgPrintLabels = 4049;
constexpr int kDlgLabelSession = 4050;
constexpr int kDlgPrintableArea = 4051;
constexpr int kDlgLabelFields = 4052;

// ---- 5000-5199: double entry accounting ----
constexpr int kDlgDoubleEntryData = 5000;
constexpr int kDlgBalancePeriod = 5001;

// ---- 5800-5999: the offer and the pricing ----
constexpr int kDlgOfferData = 5800;

// ---- 5600-5699: the single entry accounting ----
constexpr int kDlgSingleEntryData = 5600;

// ---- 6000-6099: the cash book ----
constexpr int kDlgCashBookData = 6000;
constexpr int kDlgMulticurrencyData = 6100;
constexpr int kDlgMulticurrencyPeriod = 6101;

// ---- 6400-6499: the directories ----
constexpr int kDlgDirectoryData = 6400;
constexpr int kDlgListColumn = 6415;
