#pragma once
// The names of the icons, bitmaps and pointers (the images stand in resources/images/*.cpp under
// the same numbers; icons, bitmaps and pointers share one id space).
//
// To add an image: put it in the table of its part and its name here, in the section of its
// range, in the order of the ids. A name is kIcon, kBitmap or kPointer followed by whose or what
// it is (kIconDirectory). One number, one name: code and tests use the name, never the number.

// ---- 1000-1099: the shell and the grid ----
constexpr int kIconFrame = 1000;
constexpr int kIconMessages = 1001;
constexpr int kPointerColumnResize = 1002;
constexpr int kBitmapBanner = 1003;
constexpr int kBitmapBarCompact = 1005;  // the worksheet bar's buttons, compact mode
constexpr int kBitmapBarExpanded = 1006; // and expanded mode

// ---- 5000-5199: double entry accounting and its report charts ----
constexpr int kIconDoubleEntry = 5005;

// ---- 5600-5699: the single entry accounting ----
constexpr int kIconSingleEntry = 5605;

// ---- 5800-5999: the offer and the pricing ----
constexpr int kIconOffer = 5805;
constexpr int kIconPricing = 5905;

// ---- 6000-6099: the cash book ----
constexpr int kIconCashBook = 6005;

// ---- 6100-6299: multicurrency accounting and its report charts ----
constexpr int kIconMulticurrency = 6105;

// ---- 6400-6499: the directories ----
constexpr int kIconDirectory = 6401;

// ---- 6700-6799: the VAT report ----
constexpr int kIconVatReport = 6704;
