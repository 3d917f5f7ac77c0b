#pragma once
// The generated book of the accountings' side-by-side benchmark (AccountingBook.h) as a
// multicurrency accounting in CHF: the accounts keep CHF, EUR and USD in turn (the VAT accounts
// CHF), and a third of the recordings, on the same days with the same amounts, are in EUR or USD
// between accounts of that currency or CHF, converted at the day's rate; the others stay between
// CHF accounts with their VAT. The rates move a little every day. The foreign openings are
// converted at the rate of the first day, and the Exchanges hold the rate of the last day, at
// which the exchange differences revalue the foreign accounts. Two CHF accounts take the net
// exchange difference (income and loss).
//
// Amounts are whole cents, rates whole ten-thousandths. A rate is kept odd and not a multiple
// of 5 and a converted amount never ends in 50.00, so no conversion falls on a half cent and
// the program's rounding cannot differ from the integer one here.
//
// Written as a journal for hledger and ledger: a P directive per day and currency, the openings
// and the foreign postings in their currency with their CHF cost (@@), so that the cost
// balances (-B) are the CHF Balances, the plain balances of the foreign accounts their balances
// in currency and the values at the last prices (-X CHF) their revalued balances.
#include "bench/side-by-side/AccountingBook.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounting_bench {

constexpr int kCurrencyCount = 3;
// CHF is the basic currency.
extern const char* const kCurrencyCodes[kCurrencyCount];

struct CurrencyRecording {
    int currency;                // index into kCurrencyCodes; 0 for CHF
    std::int64_t currencyAmount; // cents in the currency; 0 for CHF
    std::int64_t rate;           // ten-thousandths of CHF per unit; 0 for CHF
};

struct MulticurrencyBook {
    Book book;                                // accounts and recordings remapped, amounts in CHF
    std::vector<int> accountCurrency;         // per account
    std::vector<CurrencyRecording> currencies; // per recording
    std::vector<std::int64_t> rates[kCurrencyCount]; // per day of the year; CHF's empty
    int incomeAccount = 0;                    // the exchange accounts
    int lossAccount = 0;
};

// What an account ends with: its Balance (CHF at the recordings' rates), its balance in its
// currency and its Calculated Balance (that balance at the last rate; the exchange account of the
// net difference has only the net).
struct CurrencyBalance {
    std::int64_t balance;
    std::int64_t inCurrency;
    std::int64_t calculated;
};

MulticurrencyBook GenerateMulticurrencyBook(int recordings, unsigned seed = 2026);
// amount x rate / 10000, rounded half away from zero.
std::int64_t Converted(std::int64_t amount, std::int64_t rate);
// The balances in the order of the accounts.
std::vector<CurrencyBalance> MulticurrencyBalances(const MulticurrencyBook& book);
// 1 when written.
int WriteMulticurrencyJournal(const MulticurrencyBook& book, const std::string& path);
// "1.2345" from 12345.
std::string RateText(std::int64_t rate);

} // namespace accounting_bench
