#pragma once
// The transactions' pass of the multicurrency recalculation, added up instead of replayed (the
// double entry's PostingAccumulator, whose code index, VAT formula and recording update it
// shares). Replaying it stores every side, VAT, balance in currency and cost allocation of every
// transaction into its account; here each transaction's amounts are read in place as whole units
// of the amount decimals, added into one exact sum per account cell (Debit trans., Credit
// trans., BalanceCurrency) and one for Totals line 0, and each sum is added to its cell once at
// the end, the cells of a line in the order of their last store, so the result is the replay's
// to the byte.
//
// The replay's messages are not followed: a transaction whose posting would report anything (an
// account, VAT account or currency not found, VAT that cannot be posted, an account or cost
// allocation in another currency, a wrong exchange or one outside its bounds, a currency amount
// without amount) stops the pass, as an amount that is no decimal of the amount decimals does,
// before anything of the accounts was written; the caller then replays the pass.
#include "accounting/doubleentry/PostingAccumulator.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MulticurrencyWorksheet;

class MulticurrencyPostingSums : private PostingAccumulator {
public:
    // The Accounts and Exchanges must have their key index at hand; the automatic calculation of
    // Accounts and Totals is off, as it is in the replayed pass.
    MulticurrencyPostingSums(MulticurrencyWorksheet& book, SheetCells* accounts, SheetCells* transactions,
                             SheetCells* totals);

    // Adds what the transaction at the line books; 0 when it is to be replayed.
    [[nodiscard]] int Add(int line);
    // Adds every sum to its cell; 0 (nothing written) when a sum outgrew the exact range.
    [[nodiscard]] int Write();

private:
    enum SumColumn { DebitSum, CreditSum, CurrencySum, SumColumns };
    using CurrencySums = StampedSums<SumColumns>;
    // A side of the transaction: the Accounts line it names (-1 for none) and that account's
    // currency (empty for none).
    struct Side {
        int line = -1;
        std::string_view currency;
    };
    // An amount of the posting and whether its text is there (a "0.00" is stored, an empty one not).
    struct Amount {
        std::int64_t units = 0;
        int present = 0;
    };
    // A currency's line of the Exchanges, looked up once.
    struct Rates {
        std::string code;
        int line;
        String mult;
        long double units; // the Mult's value
        long double minimum;
        long double maximum;
    };
    struct Transaction;

    int isBasic(std::string_view currency) const { return currency == m_basicCurrency; }
    // The Currency of the Accounts line, read once.
    std::string_view AccountCurrency(int line);
    // 0 when the side names an account that does not exist.
    int FindSide(std::string_view code, Side& side);
    // Whether the transaction's posting is one the sums follow (see above).
    int isQuiet(const Transaction& t);
    int VatPostable(const Transaction& t);
    int ExchangeHolds(const Transaction& t);
    const Rates* RatesOf(std::string_view currency);
    void Store(int account, SumColumn column, std::int64_t units);
    void PostSide(const Transaction& t, const Side& side, SumColumn column, const Amount& amount, int sign);
    void PostAllocation(const Transaction& t, std::string_view code, char marker);
    int AccountOfAllocation(std::string_view code, char marker, int& credited);

    MulticurrencyWorksheet& m_currencyBook;
    std::string m_basicCurrency;
    long double m_scale; // 10 to the amount decimals
    std::vector<CurrencySums> m_currencySums;
    std::vector<Rates> m_rates;
    struct CurrencyView {
        std::string_view currency;
        int read = 0;
    };
    std::vector<CurrencyView> m_accountCurrencies;
};
