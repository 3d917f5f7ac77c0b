#pragma once
// The names of the string table's ids: the texts the program reads with kit::ResourceString,
// shows in message boxes or reports to the messages window. The texts themselves stand in the
// tables of resources/strings/*.cpp, under the same numbers.
//
// To add a string: put its text in the table of its part (or a new table registered in
// ProgramResources.cpp) and its name here, in the section of its range, in the order of the
// ids. A name is kStr followed by what the text says or is for (kStrProtectedTable); a run of
// texts read by offset is named by its first entry (kStrFirstMonthShort). One number, one name:
// code, tests and other headers use the name, never the number. Strings, menus, dialogs, help
// pages and images each have their own id space, so the same number may stand in another header.

// ---- 1000-1399: the engine's calendar names and exchange formats ----
constexpr int kStrYearLetter = 1004;  // the national letters of a date format's fields
constexpr int kStrMonthLetter = 1005;
constexpr int kStrDayLetter = 1006;
constexpr int kStrFirstMonthShort = 1010;   // "Jan", then to "Dec" (1021)
constexpr int kStrFirstMonthLong = 1022;    // "January", then to "December" (1033)
constexpr int kStrFirstWeekdayShort = 1040; // "Mon", then to "Sun" (1046)
constexpr int kStrFirstWeekdayLong = 1047;  // "Monday", then to "Sunday" (1053)
constexpr int kStrFixedFormat = 1303;
constexpr int kStrCsvFormat = 1304;
constexpr int kStrTabFormat = 1305;
constexpr int kStrListSeparatorFormat = 1306;

// ---- 3010-3067: messages of the engine, the grid window and the files ----
constexpr int kStrUndefinedError = 3010;
constexpr int kStrBlocksDoNotMatch = 3011;
constexpr int kStrTextOverflowsTable = 3012;
constexpr int kStrProtectedCell = 3013;
constexpr int kStrProtectedBlock = 3014;
constexpr int kStrProtectedLines = 3015;
constexpr int kStrLockedLines = 3016;
constexpr int kStrClipboardCut = 3017;
constexpr int kStrTextNotFound = 3018;
constexpr int kStrProtectedTable = 3019;
constexpr int kStrSortFailed = 3020;
constexpr int kStrInfiniteRecursion = 3021;
constexpr int kStrAboveUpperLimit = 3022; // the value checks of a field format
constexpr int kStrBelowLowerLimit = 3023;
constexpr int kStrInvalidDate = 3024;
constexpr int kStrInvalidTime = 3025;
constexpr int kStrNotNumeric = 3026;
constexpr int kStrUnknownFieldType = 3027;
constexpr int kStrNoLine = 3028;
constexpr int kStrNoField = 3029;
constexpr int kStrLineTooLong = 3030;
constexpr int kStrClipboardTooLong = 3031;
constexpr int kStrWrittenToFile = 3032;
constexpr int kStrReadFailed = 3033;
constexpr int kStrErrorCaption = 3050;
constexpr int kStrPrinterError = 3051;
constexpr int kStrTooManyWorksheets = 3052;
constexpr int kStrFileOfOtherWorksheet = 3053;
constexpr int kStrAlreadyLoaded = 3054;
constexpr int kStrExtractionWarning = 3056;
constexpr int kStrIncompatibleWorksheet = 3057;
constexpr int kStrWorksheetNotAvailable = 3058;
constexpr int kStrFileNotFound = 3059;
constexpr int kStrInvalidFileName = 3060;
constexpr int kStrSaveFailed = 3061;
constexpr int kStrDamagedFile = 3062;
constexpr int kStrRewriteQuestion = 3063;
constexpr int kStrInvalidPassword = 3064;
constexpr int kStrPasswordAttemptsExhausted = 3065;
constexpr int kStrIncompatibleUnion = 3066;
constexpr int kStrNoExampleLines = 3067;

// ---- 3080-3099: the data server's errors, line locks, the last resort ----
constexpr int kStrQueryWorksheetNotFound = 3080;
constexpr int kStrQueryTableNotFound = 3081;
constexpr int kStrQueryColumnNotFound = 3082;
constexpr int kStrQueryLineNotFound = 3083;
constexpr int kStrQueryMatchingColumnNotFound = 3084;
constexpr int kStrQueryMatchingValueNotFound = 3085;
constexpr int kStrLockedByRegistration = 3086;
constexpr int kStrLockedByLockDate = 3087;
constexpr int kStrRegistrationTooRecent = 3088;
constexpr int kStrOutOfMemory = 3099;

// ---- 3100-3124: prompts and questions ----
constexpr int kStrGoToPrompt = 3100;
constexpr int kStrCopyLinesPrompt = 3101;
constexpr int kStrDeleteLinesPrompt = 3102;
constexpr int kStrInsertLinesPrompt = 3103;
constexpr int kStrAddLinesPrompt = 3104;
constexpr int kStrProtectPrompt = 3105;
constexpr int kStrUnprotectPrompt = 3106;
constexpr int kStrLockLinesPrompt = 3107;
constexpr int kStrSaveQuestion = 3108;
constexpr int kStrSaveQuestionCaption = 3109;
constexpr int kStrPasswordPrompt = 3110;
constexpr int kStrNewPasswordPrompt = 3111;
constexpr int kStrRepeatPasswordPrompt = 3112;
constexpr int kStrLoadingFile = 3113;
constexpr int kStrSavingFile = 3114;
constexpr int kStrGlobalRebuildAdvice = 3115;
constexpr int kStrOlderVersionQuestion = 3116;
constexpr int kStrNewerVersionQuestion = 3117;
constexpr int kStrUnionDeletionWarning = 3118;
constexpr int kStrLockWarning = 3120;
constexpr int kStrOtherCharacterSetQuestion = 3121;
constexpr int kStrNoTotalLine = 3122;
constexpr int kStrSecondTopSubtotal = 3124;

// ---- 3150-3259: captions, titles, letters and the names in dialog lists ----
constexpr int kStrMessagesCaption = 3150;
constexpr int kStrProductName = 3151; // also the caption of the program's message boxes
constexpr int kStrSelectionsTitle = 3152;
constexpr int kStrMatchingValuePrompt = 3153;
constexpr int kStrExamplesTitle = 3154;
constexpr int kStrBasicViewName = 3155;
constexpr int kStrProtectedMark = 3200;
constexpr int kStrColumnLetter = 3201;
constexpr int kStrLineLetter = 3202;
constexpr int kStrFirstAlignment = 3250; // "Left", "Right", "Center" by alignment code
constexpr int kStrTypeText = 3253;       // the names of the value types
constexpr int kStrTypeNumber = 3254;
constexpr int kStrTypeAmount = 3255;
constexpr int kStrTypeDate = 3256;
constexpr int kStrTypeTrueFalse = 3257;
constexpr int kStrTypeTime = 3258;
constexpr int kStrNewEmpty = 3259;

// ---- 3320-3350: names of files, topics and settings; value texts ----
constexpr int kStrHelpFile = 3320;
constexpr int kStrHelpIndex = 3321;
constexpr int kStrWorksheetFilter = 3322;
constexpr int kStrArchivePrefix = 3324;
constexpr int kStrExampleList = 3325;
constexpr int kStrSettingsFileName = 3326;
constexpr int kStrSettingsSection = 3327;
constexpr int kStrPrintJobName = 3328;
constexpr int kStrDefaultFontName = 3329;
constexpr int kStrSettingsUnreadable = 3330;
constexpr int kStrSettingsUnwritten = 3331;
constexpr int kStrNationalUnreadable = 3332;
constexpr int kStrNotRegularFile = 3333; // the reason given for a FIFO, a device or a socket
constexpr int kStrImportCutFields = 3334;
constexpr int kStrImportLongLines = 3335;
constexpr int kStrFileOpenElsewhere = 3336; // after the file's name in quotes, before its holder
constexpr int kStrOpenAnyway = 3337;
constexpr int kStrChangedElsewhere = 3338; // after the file's name in quotes
constexpr int kStrTrue = 3350;

// ---- 3400-3459: the application catalogue: the groups below 3430, then the kinds ----
constexpr int kStrGroupDoubleEntry = 3400;
constexpr int kStrGroupMulticurrency = 3401;
constexpr int kStrGroupSingleEntry = 3412;
constexpr int kStrGroupCashBook = 3413;
constexpr int kStrGroupPricing = 3414;
constexpr int kStrGroupDirectories = 3420;
constexpr int kStrGroupVatReport = 3422;
constexpr int kStrAppDoubleEntry = 3431;
constexpr int kStrAppDoubleEntryReport = 3432;
constexpr int kStrAppMulticurrency = 3433;
constexpr int kStrAppMulticurrencyReport = 3434;
constexpr int kStrAppSimpleAccounting = 3442;
constexpr int kStrAppCashBook = 3443;
constexpr int kStrAppOffer = 3444;
constexpr int kStrAppPricing = 3445;
constexpr int kStrAppAddresses = 3450;
constexpr int kStrAppDocumentStore = 3451;
constexpr int kStrAppLibrary = 3452;
constexpr int kStrAppToDoList = 3453;
constexpr int kStrAppBillListing = 3454;
constexpr int kStrAppVatReport = 3456;

// ---- 3500-3610: texts of the command dialogs and of printing ----
constexpr int kStrSearchTextLabel = 3500;
constexpr int kStrReplaceWithLabel = 3501;
constexpr int kStrWholeWord = 3502;
constexpr int kStrCase = 3503;
constexpr int kStrSelectedFieldOnly = 3504;
constexpr int kStrFieldTextLabel = 3505;
constexpr int kStrChangeWithLabel = 3506;
constexpr int kStrPrintPage = 3530;
constexpr int kStrMinLabel = 3550;
constexpr int kStrMaxLabel = 3551;
constexpr int kStrSystemView = 3600;
constexpr int kStrSystemField = 3601;
constexpr int kStrErasedFieldName = 3605;
constexpr int kStrWidthRefused = 3606;
constexpr int kStrExportCaption = 3610;

// ---- 3700-3799: presets of the applications' dialogs; label printing ----
constexpr int kStrLabelCountsWrong = 3740;
constexpr int kStrFirstLabelWrong = 3741;
constexpr int kStrLabelTextTooLong = 3742;
constexpr int kStrLabelSizeWrong = 3743;
constexpr int kStrLabelCopiesWrong = 3744;
constexpr int kStrGuidePageTop = 3745;
constexpr int kStrNoLabelFields = 3746;
constexpr int kStrNoLabelToPrint = 3747;
constexpr int kStrPrintingGuidePage = 3750;
constexpr int kStrLabelSpace = 3752; // the separators of a label's field list
constexpr int kStrLabelReturn = 3753;
constexpr int kStrLabelReturnAlways = 3754;
constexpr int kStrListColumnSeparator = 3755;

// ---- 5800-5999: the offer and the pricing ----
constexpr int kStrOfferMenuTitle = 5800;
constexpr int kStrOfferWorksheetTitle = 5805;
constexpr int kStrOfferTableTitle = 5810; // also the name of view 1
constexpr int kStrOfferLevel = 5811;      // the offer's column titles
constexpr int kStrOfferCode = 5812;
constexpr int kStrOfferText = 5813;
constexpr int kStrOfferUnit = 5814;
constexpr int kStrOfferQuantity = 5815;
constexpr int kStrOfferPrice = 5816;
constexpr int kStrOfferGrossTotal = 5817;
constexpr int kStrOfferDiscount = 5818;
constexpr int kStrOfferNetTotal = 5819;
constexpr int kStrOfferConsumptionQuantity = 5820;
constexpr int kStrOfferConsumptionTotal = 5821;
constexpr int kStrOfferConsumptionDifference = 5822;
constexpr int kStrOfferCost = 5823;
constexpr int kStrOfferCostTotal = 5824;
constexpr int kStrOfferCostDifference = 5825;
constexpr int kStrOfferReportView = 5828;
constexpr int kStrOfferCostView = 5829;
constexpr int kStrOfferPrintView = 5830;
constexpr int kStrInvalidLevel = 5850;
constexpr int kStrLevelWithValues = 5851;
constexpr int kStrNotPricingFile = 5853;
constexpr int kStrPricingFileNotFound = 5854;
constexpr int kStrPricingMenuTitle = 5900;
constexpr int kStrPricingWorksheetTitle = 5905;
constexpr int kStrPricingTableTitle = 5909; // also the name of its column set
constexpr int kStrPricingCode = 5910;       // the pricing's column titles
constexpr int kStrPricingLevel = 5911;
constexpr int kStrPricingGroup = 5912;
constexpr int kStrPricingText = 5913;
constexpr int kStrPricingUnit = 5914;
constexpr int kStrPricingQuantity = 5915;
constexpr int kStrPricingPrice = 5916;
constexpr int kStrPricingValue = 5917;
constexpr int kStrPricingCost = 5918;
constexpr int kStrPricingCostValue = 5919;
constexpr int kStrPricingPrice2 = 5920;
constexpr int kStrPricingPrice3 = 5921;
constexpr int kStrPricingPrice4 = 5922;
constexpr int kStrPricingPrice5 = 5923;

// ---- 6400-6499: the directories ----
constexpr int kStrSelectionCodeColumn = 6403;
constexpr int kStrListColumnTitle = 6404;
constexpr int kStrListViewName = 6405;
constexpr int kStrPrintViewName = 6406;
constexpr int kStrSelectionViewName = 6407;
constexpr int kStrPrintingLabels = 6408;
constexpr int kStrAddressesWorksheetTitle = 6415;
constexpr int kStrAddressesTableTitle = 6416;
constexpr int kStrAddressName = 6417; // the address book's column titles
constexpr int kStrAddressSurnameFirm = 6418;
constexpr int kStrAddressStreet = 6419;
constexpr int kStrAddressTown = 6420;
constexpr int kStrAddressState = 6421;
constexpr int kStrAddressPoBox = 6422;
constexpr int kStrAddressCountry = 6423;
constexpr int kStrAddressTel = 6424;
constexpr int kStrAddressFax = 6425;
constexpr int kStrAddressAddress1 = 6426;
constexpr int kStrAddressField = 6427;
constexpr int kStrAddressAddress2 = 6428;
constexpr int kStrAddressNotes = 6429;
constexpr int kStrAddressTitle = 6430;
constexpr int kStrAddressCode = 6431;
constexpr int kStrEmptyRow = 6432;
constexpr int kStrAddressesMenuTitle = 6433;
constexpr int kStrDocumentStoreWorksheetTitle = 6435;
constexpr int kStrDocumentStoreTableTitle = 6436;
constexpr int kStrDocumentNumber = 6437; // the document store's column titles
constexpr int kStrDocumentClientName = 6438;
constexpr int kStrDocumentName = 6439;
constexpr int kStrDocumentDate = 6440;
constexpr int kStrDocumentPlace = 6441;
constexpr int kStrDocumentStoreNumber = 6442;
constexpr int kStrDocumentCode = 6443;
constexpr int kStrDocumentNotes = 6444;
constexpr int kStrDocumentStoreMenuTitle = 6445;
constexpr int kStrLibraryWorksheetTitle = 6450;
constexpr int kStrLibraryTableTitle = 6451;
constexpr int kStrBookCode = 6452; // the library's column titles
constexpr int kStrBookAuthor = 6453;
constexpr int kStrBookTitle = 6454;
constexpr int kStrBookIn = 6455;
constexpr int kStrBookEditor = 6456;
constexpr int kStrBookYear = 6457;
constexpr int kStrBookLocation = 6458;
constexpr int kStrBookNotes = 6460;
constexpr int kStrLibraryMenuTitle = 6461;
constexpr int kStrToDoWorksheetTitle = 6470;
constexpr int kStrToDoTableTitle = 6471;
constexpr int kStrTaskCode = 6472; // the to-do list's column titles
constexpr int kStrTaskDate = 6473;
constexpr int kStrTaskObject = 6474;
constexpr int kStrTaskExpiringDate = 6475;
constexpr int kStrTaskNotes = 6476;
constexpr int kStrToDoMenuTitle = 6477;
constexpr int kStrBillListWorksheetTitle = 6480;
constexpr int kStrBillListTableTitle = 6481;
constexpr int kStrUnpaidBillsViewName = 6482;
constexpr int kStrBillNumber = 6483; // the bill listing's column titles
constexpr int kStrBillDate = 6484;
constexpr int kStrBillClientCode = 6485;
constexpr int kStrBillClient = 6486;
constexpr int kStrBillObject = 6487;
constexpr int kStrBillExpiringDate = 6488;
constexpr int kStrBillAmount = 6489;
constexpr int kStrBillPaymentDate = 6490;
constexpr int kStrBillCode = 6491;
constexpr int kStrBillNotes = 6492;
constexpr int kStrBillListMenuTitle = 6493;
