#pragma once
// The recordings' pass of the full recalculation, added up instead of replayed. Replaying it
// stores every side, VAT and cost allocation of every recording into its account (six stores, each
// a number read, added and written as text); here each recording's amounts are read in place as
// whole units of the amount decimals, added into one exact sum per account cell and one for
// Totals line 0, and each sum is added to its cell once at the end. The result is the replay's to
// the byte: every amount the replay adds is a decimal of the amount decimals, which its 80-bit sums
// carry exactly at any size a book reaches (the sums are checked against that bound), and the
// messages of unknown accounts come in the replay's order. What the replay writes into the
// recordings themselves is written the same way: the VAT amount from the VAT perc., computed by
// the same formula, and the lock stamps of a line that is not locked cleared.
//
// A recording holding an amount that is no such decimal stops the pass (Add gives 0) before
// anything of the accounts or a message was written; the caller then replays the pass.
#include "accounting/base/StampedSums.h"
#include "core/text/String.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DoubleEntryFamily;
class SheetCells;

// The messages of the recordings' posting.
struct RecordingMessages {
    int accountNotFound;
    int vatAccountNotFound;
};

class PostingAccumulator {
public:
    // The Accounts must have their key index at hand; the automatic calculation of Accounts and
    // Totals is off, as it is in the replayed pass.
    PostingAccumulator(DoubleEntryFamily& book, SheetCells* accounts, SheetCells* recordings, SheetCells* totals,
                       const RecordingMessages& messages);

    // Adds what the recording at the line books; 0 when it holds an amount the sums cannot follow.
    [[nodiscard]] int Add(int line);
    // Adds every sum to its cell and posts the messages; 0 (nothing written) when a sum outgrew
    // the exact range of the replay's arithmetic.
    [[nodiscard]] int Write();

protected:
    // The sums of one account line, Debit trans. and Credit trans., and when each was last added
    // to: a store moves its cell to the end of the line's cells, so they are written in that order.
    enum Side { DebitSide, CreditSide };
    using AccountSums = StampedSums<2>;
    // A message of an unknown account, posted when the pass is written.
    struct Pending {
        int line;
        int textId;
        String code;
    };

    // The Accounts line of a code; -1 for none. Each code is looked up in the key index once.
    int AccountLine(std::string_view code);
    void GrowCodes();
    // The line of the code, or a pending message with it when there is none (and message is not 0).
    int PostedLine(std::string_view code, int line, int message);
    void AddTo(std::int64_t& sum, std::int64_t units);
    void AddTo(int account, Side side, std::int64_t units);
    int VatOf(std::int64_t amount, std::string_view percent, std::int64_t& vat) const;
    void AddSides(int line, std::string_view debit, std::string_view credit, std::int64_t amount, std::int64_t vat);
    // What the replay writes into the recording itself: its lock stamps cleared when stamped,
    // then the VAT amount when it differs from the stored one. 0 when the store refuses it.
    int UpdateRecording(int line, std::int64_t vat, std::string_view storedVat, int stamped);
    void AddAllocation(std::string_view code, char marker, std::int64_t amount);
    void WriteSum(SheetCells* window, int line, int columnId, std::int64_t units);

    DoubleEntryFamily& m_book;
    SheetCells* m_accounts;
    SheetCells* m_recordings;
    SheetCells* m_totals;
    RecordingMessages m_messages;
    int m_decimals;
    int m_vatDebitLine;
    int m_vatCreditLine;
    std::vector<AccountSums> m_sums;
    std::int64_t m_difference = 0;
    std::uint64_t m_adds = 0;
    // The sum of the magnitudes added, which bounds every sum and every step of the replay.
    std::int64_t m_magnitude = 0;
    std::vector<Pending> m_pending;
    // The Accounts line of every code looked up, by its bytes: an open-addressed table of a power
    // of two slots, at most half of them used, so that a code is found in a probe or two.
    struct CodeSlot {
        std::uint64_t hash = 0;
        std::string code;
        int line = -1;
        int used = 0;
    };
    std::vector<CodeSlot> m_codes;
    std::size_t m_codeCount = 0;
    std::string m_marked; // a cost allocation's code with its marker, reused
};
