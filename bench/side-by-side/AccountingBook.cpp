/*
 * Generates a repeatable double entry book with VAT, computes its final balances and writes it as
 * a plain-text journal. Balances and WriteJournal both pass each recording through Booked, so they
 * share one VAT split and one rounding. Recordings name their accounts by index into the book's
 * account list, whose order must therefore stay as generated. Money is kept in whole cents
 * throughout and becomes decimal text only on output.
 */
#include "bench/side-by-side/AccountingBook.h"

#include <cstdio>
#include <memory>
#include <random>

namespace accounting_bench {

namespace {

// The count includes the two VAT accounts, which leaves 198 ordinary ones.
constexpr int kAccounts = 200;
constexpr int kVatPercents[] = {22, 10, -22};

// Half away from zero, for a positive denominator.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    // Adding half the denominator before dividing rounds to the nearest; both sides are doubled to
    // keep that half whole. 5 / 2 gives (10 + 2) / 4 = 3, and -5 / 2 gives -3.
    const std::int64_t magnitude = ((numerator < 0 ? -numerator : numerator) * 2 + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

// Day 0 is 1 January and the day must not exceed 364, which keeps month inside the table. Day 31
// leaves month 1 and day 0, hence 20260201.
int DateOfDay(int day) {
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    while (day >= kMonthDays[month]) day -= kMonthDays[month++];
    return 20260000 + (month + 1) * 100 + day + 1;
}

// The amount already contains the VAT: 12200 at 22 percent holds 12200 * 22 / 122 = 2200. A
// negative percent gives the same size with a minus sign, and the denominator stays positive as
// RoundedQuotient needs.
std::int64_t IncludedVat(std::int64_t amount, int percent) {
    if (percent >= 0) return RoundedQuotient(amount * percent, 100 + percent);
    return RoundedQuotient(amount * percent, 100 - percent);
}

// Debit plus VAT equals credit in both cases: 12200 at 22 percent gives 10000, 12200 and 2200; at
// -22 it gives 12200, 10000 and -2200.
BookedRecording Booked(const BookRecording& recording) {
    const std::int64_t vat = recording.vatPercent ? IncludedVat(recording.amount, recording.vatPercent) : 0;
    // With the VAT included a positive VAT lowers the debit side, a negative one the credit side.
    if (vat >= 0) return {recording.amount - vat, recording.amount, vat};
    return {recording.amount, recording.amount + vat, vat};
}

std::string CentsText(std::int64_t cents) {
    // The sign is written separately because -5 / 100 is 0 and would lose it; -5 becomes -0.05.
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(magnitude / 100),
                  static_cast<long long>(magnitude % 100));
    return text;
}

Book GenerateBook(int recordings, unsigned seed) {
    Book book;
    std::mt19937_64 random(seed);
    const auto below = [&random](std::uint64_t bound) { return static_cast<int>(random() % bound); };
    for (int i = 0; i < kAccounts - 2; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "A%04d", 1000 + i * 7);
        const char accountClass = static_cast<char>('1' + i % 4);
        // Classes 3 and 4 open at zero and draw no number, so changing this condition shifts every
        // later random value.
        const std::int64_t aperture = accountClass <= '2' ? 100000 + below(100000000) : 0;
        book.accounts.push_back({code, accountClass, aperture});
    }
    // The VAT accounts come last, at 198 and 199, beyond the range from which recordings draw
    // their accounts.
    book.vatDebitAccount = static_cast<int>(book.accounts.size());
    book.accounts.push_back({"VATD", '1', 0});
    book.vatCreditAccount = static_cast<int>(book.accounts.size());
    book.accounts.push_back({"VATC", '2', 0});
    book.recordings.reserve(recordings);
    for (int i = 0; i < recordings; ++i) {
        BookRecording recording{};
        // Dates rise evenly through the year, and since i is below recordings the day stays under
        // 365. The product is widened because it would overflow an int at about 5.9 million
        // recordings.
        recording.date = DateOfDay(static_cast<int>(static_cast<long long>(i) * 365 / recordings));
        recording.debit = below(kAccounts - 2);
        // The offset from the debit account is 1 to 197, modulo 198, so an account is never booked
        // against itself.
        recording.credit = (recording.debit + 1 + below(kAccounts - 3)) % (kAccounts - 2);
        recording.amount = 100 + below(500000);
        recording.vatPercent = below(2) ? kVatPercents[below(3)] : 0;
        book.recordings.push_back(recording);
    }
    return book;
}

std::vector<std::int64_t> Balances(const Book& book) {
    std::vector<std::int64_t> balances;
    for (const BookAccount& account : book.accounts)
        balances.push_back(account.aperture);
    for (const BookRecording& recording : book.recordings) {
        const BookedRecording booked = Booked(recording);
        balances[recording.debit] += booked.debit;
        balances[recording.credit] -= booked.credit;
        // Each recording adds as much as it takes away, so the balances keep the sum of the
        // apertures.
        balances[booked.vat >= 0 ? book.vatDebitAccount : book.vatCreditAccount] += booked.vat;
    }
    return balances;
}

int WriteJournal(const Book& book, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "w"));
    if (!out) return 0;
    std::FILE* f = out.get();
    std::fprintf(f, "2026-01-01 Opening balances\n");
    for (const BookAccount& account : book.accounts)
        if (account.aperture) std::fprintf(f, "    %s  %s\n", account.code.c_str(), CentsText(account.aperture).c_str());
    // By the convention of plain-text accounting, the posting without an amount takes whatever
    // balances the entry.
    std::fprintf(f, "    Equity\n\n");
    int number = 0;
    for (const BookRecording& recording : book.recordings) {
        const BookedRecording booked = Booked(recording);
        ++number;
        std::fprintf(f, "%04d-%02d-%02d (%d) Recording %d\n", recording.date / 10000, recording.date / 100 % 100,
                     recording.date % 100, number, number);
        std::fprintf(f, "    %s  %s\n", book.accounts[recording.debit].code.c_str(), CentsText(booked.debit).c_str());
        if (booked.vat)
            std::fprintf(f, "    %s  %s\n",
                         book.accounts[booked.vat > 0 ? book.vatDebitAccount : book.vatCreditAccount].code.c_str(),
                         CentsText(booked.vat).c_str());
        // The credit is negated so that the postings sum to zero: 100.00 + 22.00 - 122.00.
        std::fprintf(f, "    %s  %s\n\n", book.accounts[recording.credit].code.c_str(),
                     CentsText(-booked.credit).c_str());
    }
    // Buffered output may fail only when flushed, so the flush comes before the error check, which
    // also covers the earlier writes.
    return std::fflush(f) == 0 && !std::ferror(f);
}

} // namespace accounting_bench
