/*
 * Turns a generated CHF book into one with three currencies, computes its closing balances and
 * writes the same book as a journal. Generation draws the daily rates first, because remapping the
 * recordings converts at them. accountCurrency runs parallel to the accounts and currencies to the
 * recordings, so entries are matched by index alone. The balances and the journal walk the same
 * lists and convert the openings through the same function, so their CHF figures agree to the
 * cent.
 */
#include "bench/side-by-side/MulticurrencyJournal.h"

#include <cstdio>
#include <memory>
#include <random>
#include <tuple>

namespace accounting_bench {

const char* const kCurrencyCodes[kCurrencyCount] = {"CHF", "EUR", "USD"};

namespace {

constexpr int kDays = 365;
// The generator's ordinary accounts, in triples of CHF, EUR and USD.
constexpr int kOrdinaryAccounts = 198;
// The random walk starts here, but the first day's rate has already moved by one step. The 0 of
// CHF is not used, as GenerateRates begins at currency 1.
constexpr std::int64_t kFirstRates[kCurrencyCount] = {0, 9401, 8803};

// unique_ptr skips its deleter for a null pointer, so a failed fopen does not reach fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The account of the same triple in the currency.
int InCurrency(int account, int currency) {
    // Account 7 in currency 2 becomes 7 - 1 + 2 = 8. This relies on an ordinary account's currency
    // being its index modulo 3.
    return account - account % kCurrencyCount + currency;
}

// Odd and not a multiple of 5, so that no amount of whole cents converts onto a half cent
// unless it ends in 50.00.
std::int64_t WithoutHalfCents(std::int64_t rate) {
    while (rate % 2 == 0 || rate % 5 == 0) ++rate;
    // The longest climb is three steps: 9404 passes 9405 and 9406 and ends at 9407.
    return rate;
}

// An amount in currency that never converts onto a half cent.
std::int64_t Convertible(std::int64_t cents) {
    // 5000 x 9401 = 47005000 lies exactly on a half cent; one cent more gives 47014401, which does
    // not.
    return cents % 10000 == 5000 ? cents + 1 : cents;
}

void GenerateRates(MulticurrencyBook& book, unsigned seed) {
    std::mt19937_64 random(seed + 1);
    for (int currency = 1; currency < kCurrencyCount; ++currency) {
        std::int64_t rate = kFirstRates[currency];
        for (int day = 0; day < kDays; ++day) {
            // A step is -30 to 30, plus at most 3 from the adjustment, and the adjusted rate
            // carries into the next day.
            rate = WithoutHalfCents(rate + static_cast<std::int64_t>(random() % 61) - 30);
            book.rates[currency].push_back(rate);
        }
    }
}

// A third of the recordings in EUR or USD, between accounts of that currency or CHF and at least
// one of that currency, without VAT; the others between CHF accounts.
void RemapRecording(MulticurrencyBook& book, int index, int day) {
    BookRecording& recording = book.book.recordings[index];
    CurrencyRecording currency{0, 0, 0};
    int debit = recording.debit, credit = recording.credit;
    if (index % 3 == 0) {
        // Index 0 is in EUR, 3 in USD, 6 in EUR again.
        currency.currency = 1 + index / 3 % 2;
        const int c = currency.currency;
        if (debit % 3 != 0 && debit % 3 != c) debit = InCurrency(debit, c);
        if (credit % 3 != 0 && credit % 3 != c) credit = InCurrency(credit, c);
        // Two CHF accounts would leave a foreign recording without a foreign posting, so the debit
        // side moves.
        if (debit % 3 == 0 && credit % 3 == 0) debit = InCurrency(debit, c);
        // The generated amount becomes the amount in currency and the CHF amount is derived from
        // it: 10000 at 9401 gives 9401.
        currency.currencyAmount = Convertible(recording.amount);
        currency.rate = book.rates[c][day];
        recording.amount = Converted(currency.currencyAmount, currency.rate);
        recording.vatPercent = 0;
    } else {
        debit = InCurrency(debit, 0);
        credit = InCurrency(credit, 0);
    }
    // Remapping can bring both sides together: in EUR, accounts 4 and 5 both become 4, so credit
    // moves on to 7. Adding 3 keeps the currency, even across the wrap, because 198 is a multiple
    // of 3.
    if (debit == credit) credit = (credit + 3) % kOrdinaryAccounts;
    recording.debit = debit;
    recording.credit = credit;
    book.currencies.push_back(currency);
}

std::string DateText(int date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
    return text;
}

// An amount as the journal writes it: in its currency, with its CHF cost when foreign.
std::string Posting(std::int64_t cents, int currency, std::int64_t cost) {
    std::string text = CentsText(cents) + " " + kCurrencyCodes[currency];
    // A total cost after @@ is written without a sign; the direction stays on the amount.
    if (currency != 0) text += " @@ " + CentsText(cost < 0 ? -cost : cost) + " CHF";
    return text;
}

} // namespace

// Rounds the magnitude and then restores the sign, so both signs round alike: -150 at 9401 is
// -1410150, then 1415150 / 10000 = 141, giving -141. The product must fit 64 bits before the
// division.
std::int64_t Converted(std::int64_t amount, std::int64_t rate) {
    const std::int64_t product = amount * rate;
    const std::int64_t magnitude = ((product < 0 ? -product : product) + 5000) / 10000;
    return product < 0 ? -magnitude : magnitude;
}

std::string RateText(std::int64_t rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%04lld", static_cast<long long>(rate / 10000),
                  static_cast<long long>(rate % 10000));
    return text;
}

MulticurrencyBook GenerateMulticurrencyBook(int recordings, unsigned seed) {
    MulticurrencyBook book;
    book.book = GenerateBook(recordings, seed);
    GenerateRates(book, seed);
    for (int i = 0; i < static_cast<int>(book.book.accounts.size()); ++i) {
        const int currency = i < kOrdinaryAccounts ? i % kCurrencyCount : 0;
        book.accountCurrency.push_back(currency);
        // From here on, a foreign account's aperture counts in its own currency, not in CHF.
        if (currency != 0) book.book.accounts[i].aperture = Convertible(book.book.accounts[i].aperture);
    }
    book.incomeAccount = static_cast<int>(book.book.accounts.size());
    book.book.accounts.push_back({"XINC", '3', 0});
    book.lossAccount = static_cast<int>(book.book.accounts.size());
    book.book.accounts.push_back({"XLOS", '4', 0});
    // The two exchange accounts just added get currency 0, CHF.
    book.accountCurrency.resize(book.book.accounts.size(), 0);
    book.currencies.reserve(recordings);
    for (int i = 0; i < recordings; ++i)
        RemapRecording(book, i, static_cast<int>(static_cast<long long>(i) * kDays / recordings));
    return book;
}

std::vector<CurrencyBalance> MulticurrencyBalances(const MulticurrencyBook& book) {
    const std::vector<BookAccount>& accounts = book.book.accounts;
    std::vector<CurrencyBalance> balances;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const int currency = book.accountCurrency[i];
        const std::int64_t opening = accounts[i].aperture;
        balances.push_back({currency ? Converted(opening, book.rates[currency][0]) : opening, opening, 0});
    }
    for (std::size_t r = 0; r < book.book.recordings.size(); ++r) {
        const BookRecording& recording = book.book.recordings[r];
        const CurrencyRecording& currency = book.currencies[r];
        const BookedRecording booked = Booked(recording);
        for (const auto& [account, amount, sign] :
             {std::tuple{recording.debit, booked.debit, 1}, std::tuple{recording.credit, booked.credit, -1}}) {
            balances[account].balance += sign * amount;
            // A CHF account facing a foreign one takes the converted amount, not the amount in
            // currency.
            balances[account].inCurrency += sign * (book.accountCurrency[account] ? currency.currencyAmount : amount);
        }
        if (booked.vat == 0) continue;
        CurrencyBalance& vat = balances[booked.vat > 0 ? book.book.vatDebitAccount : book.book.vatCreditAccount];
        vat.balance += booked.vat;
        vat.inCurrency += booked.vat;
    }
    std::int64_t net = 0;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        CurrencyBalance& balance = balances[i];
        const int currency = book.accountCurrency[i];
        balance.calculated = currency ? Converted(balance.inCurrency, book.rates[currency][kDays - 1]) : balance.inCurrency;
        // Positive when the foreign accounts are worth less at the last rate than they were booked
        // for.
        if (currency) net += balance.balance - balance.calculated;
    }
    // Credits are negative here, so a gain goes to income as it stands: booked 9401, now worth
    // 9500, gives -99. With it the calculated balances add up to the same total as the balances.
    if (net != 0) balances[net < 0 ? book.incomeAccount : book.lossAccount].calculated = net;
    return balances;
}

int WriteMulticurrencyJournal(const MulticurrencyBook& book, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "w"));
    if (!out) return 0;
    std::FILE* f = out.get();
    std::fprintf(f, "commodity CHF\n    format 1000.00 CHF\n\n");
    for (int day = 0; day < kDays; ++day) {
        for (int currency = 1; currency < kCurrencyCount; ++currency)
            std::fprintf(f, "P %s %s %s CHF\n", DateText(DateOfDay(day)).c_str(), kCurrencyCodes[currency],
                         RateText(book.rates[currency][day]).c_str());
    }
    std::fprintf(f, "\n2026-01-01 Opening balances\n");
    const std::vector<BookAccount>& accounts = book.book.accounts;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        if (!accounts[i].aperture) continue;
        const int currency = book.accountCurrency[i];
        const std::int64_t cost = currency ? Converted(accounts[i].aperture, book.rates[currency][0]) : 0;
        std::fprintf(f, "    %s  %s\n", accounts[i].code.c_str(), Posting(accounts[i].aperture, currency, cost).c_str());
    }
    // A posting without an amount takes whatever balances the entry, here the sum of the openings.
    std::fprintf(f, "    Equity\n\n");
    for (std::size_t r = 0; r < book.book.recordings.size(); ++r) {
        const BookRecording& recording = book.book.recordings[r];
        const CurrencyRecording& currency = book.currencies[r];
        const BookedRecording booked = Booked(recording);
        std::fprintf(f, "%s (%zu) Recording %zu\n", DateText(recording.date).c_str(), r + 1, r + 1);
        for (const auto& [account, amount, sign] :
             {std::tuple{recording.debit, booked.debit, 1}, std::tuple{recording.credit, booked.credit, -1}}) {
            const int own = book.accountCurrency[account];
            const std::int64_t shown = own ? currency.currencyAmount : amount;
            std::fprintf(f, "    %s  %s\n", accounts[account].code.c_str(), Posting(sign * shown, own, amount).c_str());
            // The VAT line is written once, after the debit line, and the sign of the VAT selects
            // its account.
            if (sign > 0 && booked.vat)
                std::fprintf(f, "    %s  %s\n",
                             accounts[booked.vat > 0 ? book.book.vatDebitAccount : book.book.vatCreditAccount].code.c_str(),
                             Posting(booked.vat, 0, 0).c_str());
        }
        std::fprintf(f, "\n");
    }
    // Flushing first brings out errors of buffered writes while they can still be returned; the
    // closer drops the result of fclose.
    return std::fflush(f) == 0 && !std::ferror(f);
}

} // namespace accounting_bench
