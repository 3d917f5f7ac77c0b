// The multicurrency accounting's basic data: the parameters record as the file holds it, dialog
// 6100 as the user fills it in, and the copy of another worksheet's basic data.
#include "AccountingFixture.h"

#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "resources/strings/StringIds.h"

namespace {

using MC = MulticurrencyWorksheet;
using kit::test::DialogDriver;

class MulticurrencyDataTest : public AccountingTest {
protected:
    // The eight parameters, all given.
    static void SetAll(MC* book) {
        // Seven of the eight parameters are texts. The eighth, VAT included, is a flag and is set
        // after the loop.
        const std::pair<int, const char*> texts[] = {
            {MC::ReportFile1Field, "r1.ac2"}, {MC::ReportFile2Field, "r2.ac2"}, {MC::VatDebitAccountField, "1170"},
            {MC::VatCreditAccountField, "2200"}, {MC::BasicCurrencyField, "CHF"},
            {MC::ExchangeIncomeAccountField, "6900"}, {MC::ExchangeLossAccountField, "6950"}};
        for (const auto& [field, text] : texts)
            book->Parameters().SetText(field, String(text));
        book->Parameters().SetFlag(MC::VatIncludedField, 1);
    }
    static std::string Text(const String& text) { return std::string(text.View()); }
};

TEST_F(MulticurrencyDataTest, TheParametersRecordHoldsTheGivenValuesUnderTheirTags) {
    const struct {
        const char* name;
        int all, included;
        // The expected bytes of the record. Each value is a 0x01 byte, a tag byte and the text,
        // and an empty value or a zero flag leaves no bytes. The tag byte is the field number plus
        // one, so field 12 gives 0x0D. That literal is split before the "1" because the digit
        // would otherwise be read as part of the hex escape.
        std::string payload;
    } cases[] = {
        {"all empty, VAT not included", 0, 0, ""},
        {"VAT included alone", 0, 1, "\x01\x0D" "1"},
        {"all eight", 1, 1,
         Tagged({{1, "r1.ac2"}, {2, "r2.ac2"}, {10, "1170"}, {11, "2200"}, {12, "1"}, {20, "CHF"}, {21, "6900"},
                 {22, "6950"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MC* book = New<MC>();
        if (c.all) SetAll(book);
        // SetAll has already set the flag to 1, and this line gives it the value of the case,
        // which matters for the two cases that skip SetAll.
        book->Parameters().SetFlag(MC::VatIncludedField, c.included);
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("params.ac3"), book), 1);
        m_frame->RemoveWorksheet(book);
        EXPECT_EQ(ParametersRecord("params.ac3"), c.payload);
    }
    // Picks the byte after each 0x01 out of the expected payload, so the tags are also pinned as
    // plain bytes, apart from the Tagged helper. The loop stops one byte before the end to keep i
    // + 1 in range.
    std::string tags;
    for (std::size_t i = 0; i + 1 < cases[2].payload.size(); ++i)
        if (cases[2].payload[i] == '\x01') tags += cases[2].payload[i + 1];
    EXPECT_EQ(tags, "\x02\x03\x0B\x0C\x0D\x15\x16\x17");
}

TEST_F(MulticurrencyDataTest, AnAccountingIsReopenedWithItsParametersAndNeedsItsExchanges) {
    MC* book = New<MC>();
    SetAll(book);
    MC* loaded = SaveAndReopen(book, "book.ac3");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Text(loaded->BasicCurrency()), "CHF");
    EXPECT_EQ(Text(loaded->ExchangeIncomeAccount()), "6900");
    EXPECT_EQ(Text(loaded->ExchangeLossAccount()), "6950");
    EXPECT_EQ(Text(loaded->VatCreditAccount()), "2200");
    EXPECT_EQ(loaded->VatIncluded(), 1);
    EXPECT_NE(loaded->FindSheetWindow(AccountingTable::Exchanges), nullptr);
    // The book can still be written without its exchanges table, but the file it gives is refused:
    // loading returns null.
    loaded->DeleteSheetWindow(AccountingTable::Exchanges);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("cut.ac3"), loaded), 1);
    m_frame->RemoveWorksheet(loaded);
    EXPECT_EQ(m_frame->LoadWorksheet(PathOf("cut.ac3")), nullptr);
}

TEST_F(MulticurrencyDataTest, TheDialogShowsAndTakesTheEightParametersInCapitals) {
    MC* book = New<MC>();
    SetAll(book);
    // The placeholders make the later comparisons with an empty vector fail if the dialog callback
    // did not run.
    std::vector<std::string> cut{"not run"}, overlapping{"not run"};
    const int result = Edit(book, [&](DialogDriver& d, DialogWindow& dialog) {
        EXPECT_EQ(d.Text(26), "CHF");
        EXPECT_EQ(d.Text(27), "6900");
        EXPECT_EQ(d.Text(28), "6950");
        EXPECT_EQ(d.isChecked(24), 1);
        cut = kit::test::CutStaticTexts(dialog);
        overlapping = kit::test::OverlappingControls(dialog);
        // The leading ",." is dropped from the VAT account, while the exchange loss account below
        // keeps its leading point and becomes ".LOSS".
        d.Type(23, ",.2200");
        d.Type(27, "exin");
        d.Type(28, ".loss");
        d.Click(1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(cut, std::vector<std::string>());
    EXPECT_EQ(overlapping, std::vector<std::string>());
    EXPECT_EQ(Text(book->VatCreditAccount()), "2200");
    EXPECT_EQ(Text(book->ExchangeIncomeAccount()), "EXIN");
    EXPECT_EQ(Text(book->ExchangeLossAccount()), ".LOSS");
    EXPECT_EQ(Text(book->BasicCurrency()), "CHF");
    // Changed exchange accounts give no advice to rebuild. The change of the basic currency from
    // CHF to EUR below gives one.
    EXPECT_EQ(RebuildAdvices(), 0);

    EXPECT_EQ(Edit(book, [](DialogDriver& d, DialogWindow&) {
                  d.Type(26, "eur");
                  d.Click(1);
              }),
              1);
    EXPECT_EQ(Text(book->BasicCurrency()), "EUR");
    EXPECT_EQ(RebuildAdvices(), 1);
}

TEST_F(MulticurrencyDataTest, CopiedBasicDataTakesTheEightParametersOnlyFromAMulticurrencyBook) {
    MC* source = New<MC>();
    SetAll(source);
    source->SetHeader1(String("Firm"));
    MC* target = New<MC>();
    EXPECT_EQ(target->CopyBasicData(*source), 1);
    EXPECT_EQ(Text(target->BasicCurrency()), "CHF");
    EXPECT_EQ(Text(target->ExchangeLossAccount()), "6950");
    EXPECT_EQ(Text(target->ReportFile2()), "r2.ac2");

    DoubleEntryWorksheet* other = New<DoubleEntryWorksheet>();
    other->SetHeader1(String("Double"));
    // The double entry book has a VAT debit account of its own, so the 1170 found in the target
    // afterwards shows that it was not copied.
    other->Parameters().SetText(DoubleEntryFamily::VatDebitAccountField, String("9999"));
    // The result 0 means that the parameters were not taken. The header is copied all the same.
    EXPECT_EQ(target->CopyBasicData(*other), 0);
    EXPECT_EQ(Text(target->Header1()), "Double");
    EXPECT_EQ(Text(target->VatDebitAccount()), "1170");
    EXPECT_EQ(Text(target->BasicCurrency()), "CHF");
}

} // namespace
