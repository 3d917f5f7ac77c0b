#pragma once
// The generated book of the accountings' side-by-side benchmark (AccountingBook.h) as a single
// entry accounting: the chart of accounts is both its Accounts (with their openings) and its
// Categories (each code with a leading 'K'). Every recording pays its amount, VAT included, out of
// its debit account (Ct. Debit) and books it to its credit account's category, the VAT going to
// the VAT account VATD on the credit side. Written as a journal for hledger and ledger with the
// single entry's signs (a Balance is Aperture + Credit - Debit on both charts), each transaction is
// balanced against the account Mirror, which holds what the categories mirror of the accounts.
#include "bench/side-by-side/AccountingBook.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounting_bench {

// The category code of an account.
std::string SingleCategoryCode(const BookAccount& account);
// The Balance of every account, then of every category, in the order of the accounts.
std::vector<std::int64_t> SingleEntryBalances(const Book& book);
// 1 when written.
int WriteSingleEntryJournal(const Book& book, const std::string& path);

} // namespace accounting_bench
