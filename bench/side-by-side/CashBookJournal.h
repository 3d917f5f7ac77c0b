#pragma once
// The generated book of the accountings' side-by-side benchmark (AccountingBook.h) as a cash book:
// every recording is a receipt or a payment of its amount, VAT included, booked to a category,
// with its VAT on the VAT account VATD. The chart of categories is the book's chart of accounts.
// Written as a journal for hledger and ledger, the categories are booked against Cash, with the
// cash book's signs: a receipt raises its category.
#include "bench/side-by-side/AccountingBook.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounting_bench {

// What a recording books in the cash book, in cents.
struct CashRecording {
    int receipt;          // 1: Credit (money received), 0: Debit (paid)
    int category;         // index into the accounts
    std::int64_t amount;  // what moves the cash
    std::int64_t vat;     // to the VAT account, on the recording's side
};

CashRecording AsCash(const BookRecording& recording);
// The Balance of every category (Credit less Debit), in the order of the accounts.
std::vector<std::int64_t> CashBalances(const Book& book);
// 1 when written.
int WriteCashJournal(const Book& book, const std::string& path);

} // namespace accounting_bench
