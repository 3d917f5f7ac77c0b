#pragma once
// The offer: a quotation of one table (100) whose lines are articles (an empty Level), level
// lines (a digit 1 to 9) that receive subtotals, and percentage lines ("%") that take a
// percentage of the amounts above them. Every store recomputes the amounts of its line (gross,
// net after discount, consumption total, cost total), rounded by the offer's rounding setting; on
// command the level subtotals, the percentage lines and the differences to the net price follow.
// The articles come from a pricing worksheet file (PricingFile) and one of its five prices
// (PriceNumber). Kind (120, 120, 100).
//
// Stored form, inside the worksheet's object 1113 after the base data group 1115: record 1 the
// rounding (tag 1 the unit as text, tag 2 the mode; each left out when 0), record 2 the price
// list (tag 1 the file name, left out when empty; tag 2 the price number). A file without table
// 100 does not load; a price number outside 1 to 5 is read as the nearest of them.
//
// The price list. The pricing is looked for among the open worksheets at every lookup and loaded
// (with hidden windows; it stays open) at most once until the cursor moves, the file name changes
// or F6 asks again: a load that failed, or a file of another kind, is remembered, so typing a code
// reports it once instead of at every character.
#include "core/text/RoundUp.h"
#include "resources/help/HelpIds.h"
#include "resources/images/ImageIds.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "pricing/SingleTableWorksheet.h"

class OfferWorksheet : public SingleTableWorksheet {
public:
    static constexpr int OfferGroup = 120;
    static constexpr int OfferType = 120;
    static constexpr int OfferVersion = 100;
    static constexpr int kHelpTopic = kHelpOffer;
    static constexpr int kIconId = kIconOffer;
    static constexpr int kMenuId = kMenuOffer;
    static constexpr int kMenuTitle = kStrOfferMenuTitle;
    static constexpr int kRoundingRecord = 1;
    static constexpr int kPriceListRecord = 2;
    static constexpr int kFirstPriceNumber = 1;
    static constexpr int kLastPriceNumber = 5;
    // Commands of the offer's menu.
    static constexpr int kComputeTotalsCommand = kCmdGroupTotals;
    static constexpr int kRecomputeAllCommand = kCmdRecalculate;
    static constexpr int kShowLevelsCommand = kCmdShowLevels;
    static constexpr int kRoundingCommand = kCmdChangeRounding;
    static constexpr int kAutoFormatCommand = kCmdAutoFormat;
    // The views of table 100.
    static constexpr int kOfferView = 1;
    static constexpr int kReportView = 2;
    static constexpr int kCostView = 3;
    static constexpr int kPrintView = 4;

    // The columns of table 100; the id is the display order of view 1.
    enum Field {
        LevelField = 1,
        CodeField = 2,
        TextField = 3,
        UnitField = 4,
        QuantityField = 5,
        PriceField = 6,
        GrossField = 7,
        DiscountField = 8,
        NetField = 9,
        ConsumptionQuantityField = 10,
        ConsumptionField = 11,
        ConsumptionDifferenceField = 12,
        CostField = 13,
        CostTotalField = 14,
        CostDifferenceField = 15,
    };

    static int ClassGroup() { return OfferGroup; }
    static int ClassType() { return OfferType; }
    static int ClassVersion() { return OfferVersion; }

    explicit OfferWorksheet(MainWindow* owner);
    ~OfferWorksheet() override;

    // ---- the worksheet's operations ----
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;
    // The "%" lines take their percentage of the nearest Net Total above them; always 1.
    int PrepareSubtotalLine(SheetCells* window, int line) override;
    // The line formulas after a store; 0 when the recursion guard refuses.
    int CellStored(SheetCells* window, int line, int columnId) override;
    int LineDeleting(SheetCells* window, int line) override;
    int CellReplacing(SheetCells* window, int line, int columnId) override;
    // A Level that is neither empty, "%" nor one digit 1 to 9 posts "Invalid level"; the text
    // is stored all the same.
    int ValidateInput(SheetCells* window, int columnId, String& text) override;
    // Every cursor move empties the information panel's list and forgets a failed lookup.
    void CursorMoved(SheetCells* window, CellPos position) override;
    // While a Code is typed, the pricing codes that begin with the text in the panel's list.
    void CellEdited(SheetCells* window, int line, int columnId, const String& text) override;
    // The headers, the rounding and the price list of another offer; 0 for another kind.
    int CopyBasicData(Worksheet& other) override;
    // The offer's basic data dialog; its result.
    int EditBasicData() override;
    // F6 on a Code copies the pricing line of that code into the line; 1 when copied.
    int CellAction(SheetCells* window, int line, int columnId, String& text) override;
    int ExtraHeadingLines(int page) override;
    int MenuCommand(const MenuCommandEvt& event) override;
    // On a Level: the lines of the levels 1 to the line's level; elsewhere the base.
    void CellDoubleClicked(SheetCells* window, int line, int columnId) override;
    int PageStarting(SheetPrinter* printer, int page) override;

    // ---- the offer's operations ----
    // The window of table 100 with one empty line, the views 1 to 4 and the information panel.
    std::unique_ptr<SheetWindow> CreateMainTable() override;
    // The column set "Offer" with id 1 and the 15 columns of table 100.
    static void DefineColumns(ColumnList& out, int amountDecimals);
    // The line formulas for a store of the column; nothing without table 100.
    void ComputeLine(int line, int columnId);
    // The level subtotals with the "%" lines, then the differences.
    void ComputeTotals();
    // Diff.Cons. and Diff.Cost of every line.
    void ComputeDifferences();
    // Every line as if its Price had been stored, then the totals.
    void RecomputeAll();
    // The text style of every level line by its level, in one undo record.
    void AutoFormat();
    // The rounding dialog on a copy of the setting; OK takes it and advises a rebuild.
    int EditRounding();
    // The window of table 100 of the pricing named by PricingFile, or null (reported: not
    // found, or not a pricing).
    SheetCells* FindPricingTable();

    const RoundUp& Rounding() const { return m_rounding; }
    void SetRounding(const RoundUp& rounding) { m_rounding = rounding; }
    const String& PricingFile() const { return m_pricingFile; }
    void SetPricingFile(const String& name);
    int PriceNumber() const { return m_priceNumber; }
    // Clamped to 1 to 5.
    void SetPriceNumber(int number);

private:
    String Cell(int line, int columnId) const;
    void Store(int line, int columnId, const String& text);
    int CheckLevelLine(SheetCells* window, int line, int columnId, const String& level);
    void ComputeAmounts(int line, int columnId);
    // The nearest line above with a Net Total, or -1.
    int NetLineAbove(int line);
    // Loads the pricing file when it is not open; null (with its messages) when that fails.
    Worksheet* OpenPricing(int& loaded);
    // The list lines of the pricing codes that begin with the capitalised text, at most 50.
    void ListCodes(SheetCells* pricing, const String& typed);
    int CopyPricingLine(SheetCells* window, SheetCells* pricing, int line, const String& code);
    LoadStep LoadRecord(RecordFile& file);

    RoundUp m_rounding;
    String m_pricingFile;
    int m_priceNumber = kFirstPriceNumber;
    // A lookup failed since the last cursor move, change of PricingFile or F6.
    int m_lookupFailed = 0;
    // NetLineAbove's memory within one subtotal pass: the last line with a Net Total seen, and the
    // line up to which the table has been looked at.
    int m_netLine = -1;
    int m_netSearchedTo = -1;
};
