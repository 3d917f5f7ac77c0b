#pragma once
// The pricing: a price list of one table (100) whose lines are articles with a code, a level, a
// group, a text, a unit, a quantity, five prices and a cost. Value (Qt. x Price) and Cost value
// (Qt. x Cost) follow every store of Qt., Price or Cost; on command the lines with a level
// number 1 to 10 receive the subtotals of the lines above them. The offer takes its articles
// from a saved pricing. Kind (120, 130, 100).
//
// Stored form, inside the worksheet's object 1113: the base data group 1115, then record 1 with
// an empty payload (the pricing has no settings of its own). A file without table 100 does not
// load.
#include "resources/images/ImageIds.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "pricing/SingleTableWorksheet.h"

class PricingWorksheet : public SingleTableWorksheet {
public:
    static constexpr int PricingGroup = 120;
    static constexpr int PricingType = 130;
    static constexpr int PricingVersion = 100;
    static constexpr int kIconId = kIconPricing;
    static constexpr int kMenuId = kMenuPricing;
    static constexpr int kMenuTitle = kStrPricingMenuTitle;
    static constexpr int kComputeTotalsCommand = kCmdGroupTotals;
    static constexpr int kRecomputeAllCommand = kCmdRecalculate;
    static constexpr int kSettingsRecord = 1;

    // The columns of table 100. Price number n (1 to 5) is column n + 9.
    enum Field {
        CodeField = 1,
        LevelField = 2,
        GroupField = 3,
        TextField = 4,
        QuantityField = 5,
        UnitField = 6,
        ValueField = 7,
        CostField = 8,
        CostValueField = 9,
        PriceField = 10,
        Price2Field = 11,
        Price3Field = 12,
        Price4Field = 13,
        Price5Field = 14,
    };
    static int PriceColumn(int priceNumber) { return priceNumber + PriceField - 1; }

    static int ClassGroup() { return PricingGroup; }
    static int ClassType() { return PricingType; }
    static int ClassVersion() { return PricingVersion; }

    explicit PricingWorksheet(MainWindow* owner);

    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;
    // The line values after a store of Qt., Price or Cost; 0 when the recursion guard refuses.
    int CellStored(SheetCells* window, int line, int columnId) override;
    // F9 the subtotals, Shift+F9 every line's values and then the subtotals.
    int MenuCommand(const MenuCommandEvt& event) override;

    // The window of table 100 with one empty line and its column set 1.
    std::unique_ptr<SheetWindow> CreateMainTable() override;
    // The column set "Pricing" with id 1 and the 14 columns of table 100.
    static void DefineColumns(ColumnList& out, int amountDecimals);
    // Value and Cost value on the level lines; nothing without table 100.
    void ComputeTotals();
    // The line values of every line, then the subtotals.
    void RecomputeAll();

private:
    // Value and Cost value of one line from its stored texts.
    void ComputeLineValues(SheetCells* window, int line);
};
