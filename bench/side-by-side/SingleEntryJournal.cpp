/*
 * Turns a Book into single entry form twice: as balances computed in memory and as a journal text
 * whose postings carry the same signs. Both take VAT from VatOf and apply the same three amounts
 * per recording, so a change to one must be made in the other. Accounts fill the first half of the
 * balances and categories the second, both in chart order.
 */
#include "bench/side-by-side/SingleEntryJournal.h"

#include <cstdio>
#include <memory>

namespace accounting_bench {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::int64_t VatOf(const BookRecording& recording) {
    return recording.vatPercent ? IncludedVat(recording.amount, recording.vatPercent) : 0;
}

} // namespace

std::string SingleCategoryCode(const BookAccount& account) {
    return "K" + account.code;
}

std::vector<std::int64_t> SingleEntryBalances(const Book& book) {
    const std::size_t count = book.accounts.size();
    std::vector<std::int64_t> balances(2 * count, 0);
    for (std::size_t i = 0; i < count; ++i)
        balances[i] = book.accounts[i].aperture;
    for (const BookRecording& recording : book.recordings) {
        const std::int64_t vat = VatOf(recording);
        // An amount of 11900 with 1900 VAT gives -11900 on the debit account, +1900 on the VAT
        // account and -10000 on the category.
        balances[recording.debit] -= recording.amount;
        balances[book.vatDebitAccount] += vat;
        balances[count + recording.credit] -= recording.amount - vat;
    }
    return balances;
}

int WriteSingleEntryJournal(const Book& book, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "w"));
    if (!out) return 0;
    std::FILE* f = out.get();
    for (const BookAccount& account : book.accounts) {
        if (!account.aperture) continue;
        // Equity has no amount: the journal's reader infers the one that balances the opening.
        std::fprintf(f, "2026-01-01 Opening %s\n    %s  %s\n    Equity\n\n", account.code.c_str(),
                     account.code.c_str(), CentsText(account.aperture).c_str());
    }
    int number = 0;
    for (const BookRecording& recording : book.recordings) {
        const std::int64_t vat = VatOf(recording);
        const std::int64_t net = recording.amount - vat;
        ++number;
        // The date is a number of the form yyyymmdd: 20260315 splits into 2026, 03 and 15.
        std::fprintf(f, "%04d-%02d-%02d (%d) Transaction %d\n", recording.date / 10000, recording.date / 100 % 100,
                     recording.date % 100, number, number);
        std::fprintf(f, "    %s  %s\n", book.accounts[recording.debit].code.c_str(),
                     CentsText(-recording.amount).c_str());
        std::fprintf(f, "    %s  %s\n", SingleCategoryCode(book.accounts[recording.credit]).c_str(),
                     CentsText(-net).c_str());
        if (vat)
            std::fprintf(f, "    %s  %s\n", book.accounts[book.vatDebitAccount].code.c_str(), CentsText(vat).c_str());
        // The postings above sum to -amount - net + vat, which is -2 * net. With 11900 and 1900
        // VAT that is -20000, so Mirror takes +20000; without VAT the same formula holds.
        std::fprintf(f, "    Mirror  %s\n\n", CentsText(2 * net).c_str());
    }
    // Flushing first brings out errors of bytes still buffered; the closer discards the result of
    // fclose.
    return std::fflush(f) == 0 && !std::ferror(f);
}

} // namespace accounting_bench
