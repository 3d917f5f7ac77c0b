#pragma once
// The full rebuild of a single-sided book's chart (the cash book's Categories, the single entry's
// Accounts and Categories) added up instead of replayed. Replaying it stores every posting into
// the chart line's Credit or Debit, and the line's hook moves its Balance: per store a number
// read, added and written as text, and the cell moved to the end of the line's cells. Here each
// posting is added as whole units of the amount decimals into exact sums, and at the end Credit,
// Debit and Balance of every line are written once, in the order the replay's last stores leave
// them. The opening balance of a chart that has one starts the Balance, as its replayed store
// does.
//
// The result is the replay's to the byte while every amount is a plain decimal of the amount
// decimals and the magnitudes added stay below AmountUnits::kExactBound: the replay's 80-bit sums
// are exact there. PendingMessages keeps what the replay would report, in its order, until the
// sums are written.
#include "accounting/base/StampedSums.h"
#include "core/text/String.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SheetCells;
class Worksheet;

class ChartSums {
public:
    enum Cell { CreditCell, DebitCell, BalanceCell };

    // The chart must have its key index at hand and its Credit, Debit and Balance emptied.
    // apertureColumn 0: the chart has no opening balance.
    ChartSums(SheetCells* chart, int decimals, int apertureColumn);

    // 0 when the chart keeps Credit, Debit or Balance in other decimals than the amounts', or an
    // opening balance is no plain decimal of them.
    [[nodiscard]] int Start();
    // The chart line of a code; -1 for none. Each code is looked up in the key index once.
    int LineOf(std::string_view code);
    // What the replay's store of a non-empty amount text into the line's Credit or Debit does.
    void Add(int line, Cell side, std::int64_t units);
    // 1 while the replay's sums would have stayed exact.
    int isExact() const;
    // Credit, Debit and Balance of every line posted to; the chart marked modified as the replay's
    // stores mark it.
    void Write();

private:
    using LineSums = StampedSums<3>;
    struct CodeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view code) const { return std::hash<std::string_view>()(code); }
    };

    void Store(LineSums& sums, Cell cell);

    SheetCells* m_chart;
    int m_decimals;
    int m_apertureColumn;
    std::vector<LineSums> m_lines;
    std::unordered_map<std::string, int, CodeHash, std::equal_to<>> m_codes;
    std::uint64_t m_stores = 0;
    std::int64_t m_magnitude = 0;
    int m_posted = 0;
};

// The messages of a rebuild's postings, posted into the window in the order they were kept.
class PendingMessages {
public:
    // A message about the line's code; without subject (hasSubject 0) the text alone.
    void Keep(int line, int textId, std::string_view subject, int hasSubject = 1);
    void Post(Worksheet& book, SheetCells* window) const;

private:
    struct Pending {
        int line;
        int textId;
        String subject;
        int hasSubject;
    };
    std::vector<Pending> m_pending;
};
