#pragma once
// The names of the menus, the accelerator tables and the commands their items and keys send
// (MenuCommandEvt::GetItemID). The menus stand in resources/menus/*.cpp, the keys in
// resources/accelerators/*.cpp, under the same numbers.
//
// To add a command: give it a number in the range of its part, put the menu item or key in the
// table and its name here, in the section of its range, in the order of the ids. A menu or table
// is kMenu... or kAccel... followed by whose it is; a command is kCmd followed by what it does
// (kCmdPasteLines); a run handled by offset is named by its ends (kCmdFirstView, kCmdLastView).
// One number, one name: code and tests use the name, never the number. Commands share the menus'
// id space only; a string or dialog may carry the same number.

// ---- the menus and the accelerator table ----
constexpr int kMenuFrame = 3050;     // the main frame's menu bar, also the messages window's
constexpr int kMenuWorksheet = 3051; // the grid windows' menu bar
constexpr int kAccelGrid = 3500;     // the keys of the frame and the grid windows
constexpr int kMenuDoubleEntry1 = 5010; // the double entry's Account 1 and Account 2
constexpr int kMenuDoubleEntry2 = 5020;
constexpr int kMenuCashBook = 6010; // the cash book's Cash
constexpr int kMenuMulticurrency1 = 6110; // the multicurrency's MultiCurrency 1 and 2
constexpr int kMenuMulticurrency2 = 6120;
constexpr int kMenuSingleEntry = 5607; // the single entry's SAccount1
constexpr int kMenuOffer = 5810;
constexpr int kMenuPricing = 5910;
constexpr int kMenuAddresses = 6410; // the address book's menu
constexpr int kMenuDocumentStore = 6415;
constexpr int kMenuLibrary = 6420;
constexpr int kMenuToDo = 6425;
constexpr int kMenuBillList = 6430;

// ---- 3000-3167: the program and its files ----
constexpr int kCmdAbout = 3000;
constexpr int kCmdWorksheets = 3150;
constexpr int kCmdNew = 3151;
constexpr int kCmdOpen = 3152;
constexpr int kCmdClose = 3153;
constexpr int kCmdSave = 3154;
constexpr int kCmdSaveAs = 3155;
constexpr int kCmdPaste = 3156;
constexpr int kCmdPageSetUp = 3159;
constexpr int kCmdPrint = 3160;
constexpr int kCmdQuit = 3161;
constexpr int kCmdFirstRecentFile = 3162; // the recent files listed above Quit
constexpr int kCmdLastRecentFile = 3166;
constexpr int kCmdRecentFilesSeparator = 3167;

// ---- 3170-3203: editing, lines, data ----
constexpr int kCmdUndo = 3170;
constexpr int kCmdCut = 3172;
constexpr int kCmdCopy = 3173;
constexpr int kCmdCopyReserved = 3174; // the grid window takes it and does nothing
constexpr int kCmdInsertLines = 3175;
constexpr int kCmdAddLines = 3176;
constexpr int kCmdAddLinesAtOnce = 3177; // lines after the selection, without asking
constexpr int kCmdPasteLines = 3178;
constexpr int kCmdCopyLines = 3179;
constexpr int kCmdDeleteLines = 3180;
constexpr int kCmdProtectLines = 3181;
constexpr int kCmdUnprotectLines = 3182;
constexpr int kCmdPageBreak = 3183;
constexpr int kCmdFromExamples = 3184;
constexpr int kCmdToExamples = 3185;
constexpr int kCmdSearch = 3190;
constexpr int kCmdSearchNext = 3191;
constexpr int kCmdReplace = 3192;
constexpr int kCmdGoTo = 3193;
constexpr int kCmdGoToSourceLine = 3194;
constexpr int kCmdCopyToSelection = 3195;
constexpr int kCmdExamplesWindow = 3196;
constexpr int kCmdSortLines = 3197;
constexpr int kCmdExtractLines = 3198;
constexpr int kCmdDefineFields = 3199;
constexpr int kCmdChooseView = 3200;
constexpr int kCmdUnion = 3201;
constexpr int kCmdExport = 3202;
constexpr int kCmdImport = 3203;

// ---- 3210-3252: style, options, windows, help ----
constexpr int kCmdFirstLineStyle = 3210; // the twelve line styles, 0 to 11
constexpr int kCmdLastLineStyle = 3221;
constexpr int kCmdLineHeight = 3222;
constexpr int kCmdAllLineHeights = 3223;
constexpr int kCmdBasicLayout = 3229;
constexpr int kCmdCreationData = 3230;
constexpr int kCmdBasicPageLayout = 3231;
constexpr int kCmdChangePassword = 3232;
constexpr int kCmdBasicSetUp = 3233;
constexpr int kCmdSideBySide = 3240;
constexpr int kCmdCascade = 3241;
constexpr int kCmdArrangeIcons = 3242;
constexpr int kCmdWarnings = 3243;
constexpr int kCmdMessagesWindow = 3244;
constexpr int kCmdClearMessages = 3245;
constexpr int kCmdAdaptWidth = 3246;
constexpr int kCmdHelpIndex = 3250;
constexpr int kCmdHelpKeys = 3252;

// ---- 3520-3573: keys of the grid: cursor moves, editor, block moves ----
constexpr int kCmdRight = 3520; // the cursor moves 1 to 11, in CellCursor's order
constexpr int kCmdLeft = 3521;
constexpr int kCmdUp = 3522;
constexpr int kCmdDown = 3523;
constexpr int kCmdPageUp = 3524;
constexpr int kCmdPageDown = 3525;
constexpr int kCmdHome = 3526;
constexpr int kCmdEnd = 3527;
constexpr int kCmdFirstCell = 3528;
constexpr int kCmdLastCell = 3529;
constexpr int kCmdNextCell = 3530;
constexpr int kCmdPreviousCell = 3541; // the cursor move 12
constexpr int kCmdEdit = 3542;
constexpr int kCmdCellValue = 3543;
constexpr int kCmdBackspace = 3544;
constexpr int kCmdEscape = 3545;
constexpr int kCmdDelete = 3550;
constexpr int kCmdFastCopy = 3551;
constexpr int kCmdFastCopyNext = 3552;
constexpr int kCmdAction = 3553;
constexpr int kCmdShiftRight = 3560; // the block moves 1 to 14, in CellSelection's order
constexpr int kCmdShiftLeft = 3561;
constexpr int kCmdShiftUp = 3562;
constexpr int kCmdShiftDown = 3563;
constexpr int kCmdShiftPageUp = 3564;
constexpr int kCmdShiftPageDown = 3565;
constexpr int kCmdShiftHome = 3566;
constexpr int kCmdShiftEnd = 3567;
constexpr int kCmdShiftFirstCell = 3568;
constexpr int kCmdShiftLastCell = 3569;
constexpr int kCmdShiftNextCell = 3570;
constexpr int kCmdShiftPreviousCell = 3571;
constexpr int kCmdWholeLines = 3572;
constexpr int kCmdWholeColumns = 3573;

// ---- 3600-3615: views, application commands, open worksheets ----
constexpr int kCmdFirstView = 3600;      // Ctrl+1 selects view 1 ...
constexpr int kCmdLastView = 3608;       // ... Ctrl+9 view 9
constexpr int kCmdGroupTotals = 3609;    // F9, an application's group totals
constexpr int kCmdRecalculate = 3610;    // Shift+F9, an application's full recalculation
constexpr int kCmdFirstWorksheet = 3611; // Ctrl+Alt+1 focuses open worksheet 1 ...
constexpr int kCmdLastWorksheet = 3615;  // ... Ctrl+Alt+5 worksheet 5

// ---- 5000-5099: commands of the applications ----
constexpr int kCmdShowLevels = 5002;
constexpr int kCmdChangeRounding = 5004;
constexpr int kCmdAutoFormat = 5005;

// The accountings' commands. The offer's above share some of these numbers: each application
// reads only the commands of its own menus.
constexpr int kCmdAccountForm = 5002;
constexpr int kCmdPrintAllForms = 5003;
constexpr int kCmdSearchDifference = 5004;
constexpr int kCmdIncomeBalanceSheet = 5005;
constexpr int kCmdReport1 = 5006;
constexpr int kCmdReport2 = 5007;
constexpr int kCmdUpdateMatches = 5008;
constexpr int kCmdComputePeriod = 5009;
constexpr int kCmdExchangeDifferences = 5010; // the multicurrency's exchange difference transactions
constexpr int kCmdSortByDate = 5020;
constexpr int kCmdDuplicateAccounts = 5021;
constexpr int kCmdCombineAccountings = 5022;
constexpr int kCmdNewYear = 5023;
constexpr int kCmdOpeningBalances = 5024;
constexpr int kCmdLockLines = 5025;
constexpr int kCmdClosingRecordings = 5026;
constexpr int kCmdExpiringDates = 5027;
constexpr int kCmdRecordingExamples = 5028;

// The cash book's commands, numbered in its own menu.
constexpr int kCmdSortRecordings = 5004;
constexpr int kCmdCategoryForm = 5005;
constexpr int kCmdPrintCategoryForms = 5007;
constexpr int kCmdLockRecordings = 5009;
constexpr int kCmdCashRecordingExamples = 5010;

// The single entry's commands that the cash book's menu has not; the others are the cash book's.
constexpr int kCmdSingleAccountForm = 5006;
constexpr int kCmdPrintSingleAccountForms = 5008;
constexpr int kCmdTransactionExpiringDates = 5011;

// ---- 6400-6499: the directories ----
constexpr int kCmdPrintMerge = 6400;
constexpr int kCmdListColumn = 6401;
constexpr int kCmdCopyRow = 6402;
constexpr int kCmdLabels1 = 6403;
constexpr int kCmdLabels2 = 6404;
constexpr int kCmdUnpaidBills = 6410;

// ---- 6700-6799: the VAT report ----
constexpr int kMenuVatReport = 6705;
constexpr int kCmdVatSortByDate = 6700;
constexpr int kCmdVatTransactionExamples = 6701;
constexpr int kCmdVatCodeForm = 6702;
constexpr int kCmdVatPrintAllForms = 6703;
constexpr int kCmdVatExpandTotals = 6704;
constexpr int kCmdVatDeclarationTotals = 6705;
constexpr int kCmdVatLoadRecords = 6706;
