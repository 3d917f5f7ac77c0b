/*
 * Turns the generated recordings into cash receipts and payments, then into expected balances and
 * a plain-text journal. Both outputs go through AsCash, so they share side, category and VAT.
 * Openings are not used.
 */
#include "bench/side-by-side/CashBookJournal.h"

#include <cstdio>
#include <memory>

namespace accounting_bench {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

CashRecording AsCash(const BookRecording& recording) {
    // For 12200 at 22 % the VAT is 2200; at -22 % it is -2200, which makes the net 14400.
    const std::int64_t vat = recording.vatPercent ? IncludedVat(recording.amount, recording.vatPercent) : 0;
    return {recording.debit < recording.credit ? 1 : 0, recording.credit, recording.amount, vat};
}

std::vector<std::int64_t> CashBalances(const Book& book) {
    std::vector<std::int64_t> balances(book.accounts.size(), 0);
    for (const BookRecording& recording : book.recordings) {
        const CashRecording cash = AsCash(recording);
        const std::int64_t sign = cash.receipt ? 1 : -1;
        // Net and VAT add up to the whole amount: a receipt of 12200 adds 10000 here and 2200
        // below.
        balances[cash.category] += sign * (cash.amount - cash.vat);
        balances[book.vatDebitAccount] += sign * cash.vat;
    }
    return balances;
}

int WriteCashJournal(const Book& book, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "w"));
    if (!out) return 0;
    std::FILE* f = out.get();
    int number = 0;
    for (const BookRecording& recording : book.recordings) {
        const CashRecording cash = AsCash(recording);
        const std::int64_t sign = cash.receipt ? 1 : -1;
        ++number;
        std::fprintf(f, "%04d-%02d-%02d (%d) Recording %d\n", recording.date / 10000, recording.date / 100 % 100,
                     recording.date % 100, number, number);
        std::fprintf(f, "    %s  %s\n", book.accounts[cash.category].code.c_str(),
                     CentsText(sign * (cash.amount - cash.vat)).c_str());
        if (cash.vat)
            std::fprintf(f, "    %s  %s\n", book.accounts[book.vatDebitAccount].code.c_str(),
                         CentsText(sign * cash.vat).c_str());
        // The opposite sign brings each transaction to zero: 100.00 + 22.00 - 122.00.
        std::fprintf(f, "    Cash  %s\n\n", CentsText(-sign * cash.amount).c_str());
    }
    // Flushing first brings out write errors still held in the buffer.
    return std::fflush(f) == 0 && !std::ferror(f);
}

} // namespace accounting_bench
