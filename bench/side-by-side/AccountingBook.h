#pragma once
// The generated book of the accountings' side-by-side benchmark (bench/side-by-side/accounting-run):
// a chart of accounts with opening balances and a journal of recordings, made from a fixed seed
// so that every run and every tool sees the same book, and the same book written as a plain-text
// journal that hledger and ledger read.
//
// Amounts are whole cents. The VAT of a recording is computed here, in integers, as an
// accountant computes it with the VAT included in the amount (rounded half away from zero), so
// the journal's figures come from this file and not from the program they are compared with.
#include <cstdint>
#include <string>
#include <vector>

namespace accounting_bench {

struct BookAccount {
    std::string code;
    char accountClass; // '1' to '4'
    std::int64_t aperture; // cents; 0 for none
};

struct BookRecording {
    int date; // yyyymmdd
    int debit; // index into the accounts
    int credit;
    std::int64_t amount; // cents, VAT included
    int vatPercent; // 0 for none; 22, 10 or -22
};

struct Book {
    std::vector<BookAccount> accounts;
    std::vector<BookRecording> recordings;
    int vatDebitAccount = 0; // indexes of the two VAT accounts
    int vatCreditAccount = 0;
};

// What a recording books, in cents: the debit and credit sides and the VAT, which goes to the VAT
// debit account when positive and to the VAT credit account's credit when negative.
struct BookedRecording {
    std::int64_t debit;
    std::int64_t credit;
    std::int64_t vat;
};

// 200 accounts (two of them the VAT accounts, classes 1 to 4, openings on the balance sheet
// classes) and the given number of recordings, half of them with VAT (22 %, 10 % or -22 %), dated
// in order over one year.
Book GenerateBook(int recordings, unsigned seed = 2026);
// The day of the year, from 0, as yyyymmdd (2026, no leap day).
int DateOfDay(int day);
// The VAT included in an amount at a percentage: A*p/(100+p), A*p/(100-p) for a negative one,
// rounded half away from zero.
std::int64_t IncludedVat(std::int64_t amount, int percent);
BookedRecording Booked(const BookRecording& recording);
// "-12.34" from -1234.
std::string CentsText(std::int64_t cents);
// The balance of every account: opening + debits - credits, in the order of the accounts.
std::vector<std::int64_t> Balances(const Book& book);
// The book as a journal: the openings against an equity account, then one transaction per
// recording with its debit, VAT and credit postings. 1 when written.
int WriteJournal(const Book& book, const std::string& path);

} // namespace accounting_bench
