// Typed values through a column's format: stored form or error code, then the editor's and the
// grid's texts, under a decimal point and under a decimal comma.
#include "core/table/FieldFormat.h"

#include "ServicesFixture.h"

#include "core/text/NumberText.h"

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Drives FieldFormat with typed and stored texts and checks the code and the text that come out. A
// typed value takes two steps: NormalizeInput turns the user's notation into a plain form, then
// CheckLimits judges that form and rewrites it as stored. Tests on values that are already stored
// leave out the first step, because a colon or a short date is an error by then. Separators and
// the date order come from profile settings, so a test sets them before it normalises or formats
// under them. The last test sends two formats through a record file and compares them after
// loading.
struct Entry {
    const char* name;
    int type;
    const char* typed;
    // The code CheckLimits has to return; 0 means accepted.
    int error;
    // Compared only when error is 0, so the empty text in a refused entry says nothing about what
    // the value is left as.
    const char* stored;
};

class FieldFormatTest : public CalendarTest {
protected:
    // The result of NormalizeInput is dropped, so the code handed back is the one from CheckLimits
    // alone. The text is copied out on refusal too.
    static int Store(const FieldFormat& format, const char* typed, std::string& stored) {
        String value(typed);
        format.NormalizeInput(value);
        const int error = format.CheckLimits(value);
        // Text() is tested first because building a std::string from a null pointer is undefined
        // behaviour.
        stored = value.Text() ? std::string(value.Text(), value.Length()) : "";
        return error;
    }
    // Each entry gets a new format, so no setting carries over from the one before. The decimals
    // are set for every type, dates and texts included. EXPECT lets the remaining entries run
    // after a failure, and the name tells which one failed.
    void Run(const Entry* entries, std::size_t count, int decimals = 2) {
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = entries[i];
            FieldFormat format(e.type);
            format.SetDecimals(decimals);
            std::string stored;
            EXPECT_EQ(Store(format, e.typed, stored), e.error) << e.name;
            if (e.error == 0) {
                EXPECT_EQ(stored, e.stored) << e.name;
            }
        }
    }
};

// Halves round away from zero by the typed digits: as a binary double 1.005 lies just below the
// half and a plain rounding would give 1.00. Each m multiplies by 1000, so 2.5mm becomes
// 2500000.00. Zero, midnight and false are all stored as the empty text. A time is stored as nine
// digits down to milliseconds, 12:30 as 123000000, and 24:00:00 is the last one accepted.
TEST_F(FieldFormatTest, StoresTypedValuesWithADecimalPoint) {
    const Entry entries[] = {
        {"plain amount", FieldFormat::Amount, "1234.5", 0, "1234.50"},
        {"rounded half away", FieldFormat::Amount, "1.005", 0, "1.01"},
        {"negative amount", FieldFormat::Amount, "-0.125", 0, "-0.13"},
        {"zero is empty", FieldFormat::Number, "0", 0, ""},
        {"rounds to zero", FieldFormat::Number, "0.001", 0, ""},
        {"thousands separator", FieldFormat::Amount, "1'234.50", 0, "1234.50"},
        {"thousands with m", FieldFormat::Amount, "2.5mm", 0, "2500000.00"},
        {"blank around", FieldFormat::Amount, " 12 ", 0, "12.00"},
        {"letters", FieldFormat::Number, "abc", 8, ""},
        {"prefix only", FieldFormat::Number, "12abc", 8, ""},
        {"infinity", FieldFormat::Number, "inf", 8, ""},
        {"not a number", FieldFormat::Amount, "nan", 8, ""},
        {"hexadecimal", FieldFormat::Amount, "0x10", 8, ""},
        {"m without number", FieldFormat::Amount, "abcm", 8, ""},
        {"m alone is zero", FieldFormat::Amount, "m", 0, ""},
        {"day and month", FieldFormat::Date, "5.3", 0, "20260305"},
        {"two-digit year", FieldFormat::Date, "5.3.45", 0, "19450305"},
        {"leap day", FieldFormat::Date, "29.2.2024", 0, "20240229"},
        {"no leap day", FieldFormat::Date, "29.2.2026", 7, ""},
        {"31st of April", FieldFormat::Date, "31.4.2026", 7, ""},
        {"year typo", FieldFormat::Date, "5.3.20261", 7, ""},
        {"month 13", FieldFormat::Date, "5.13.2026", 7, ""},
        {"half past twelve", FieldFormat::Time, "12:30", 0, "123000000"},
        {"end of day", FieldFormat::Time, "24:00:00", 0, "240000000"},
        {"past the end of day", FieldFormat::Time, "24:00:01", 9, ""},
        {"minute 60", FieldFormat::Time, "12:60", 9, ""},
        {"midnight", FieldFormat::Time, "0:0", 0, ""},
        {"true", FieldFormat::TrueFalse, "x", 0, "1"},
        {"false", FieldFormat::TrueFalse, "0", 0, ""},
        {"empty", FieldFormat::Amount, "", 0, ""},
        {"control characters", FieldFormat::Text, "a\tb", 0, "ab"},
    };
    // Two decimals apply here from the default of Run, which is why 1234.5 gains a zero and 0.001
    // rounds to zero and is then stored as empty.
    Run(entries, std::size(entries));
}

// The same notation rules under other separators: the blank now groups thousands, so the
// apostrophe accepted under the decimal point makes a number unreadable.
TEST_F(FieldFormatTest, StoresTypedValuesWithADecimalComma) {
    // Both settings have to be in place before Run normalises the first entry.
    SetProfile("sDecimal", ",");
    SetProfile("sThousand", " ");
    const Entry entries[] = {
        {"comma", FieldFormat::Amount, "1,5", 0, "1.50"},
        {"comma with m", FieldFormat::Amount, "1,5m", 0, "1500.00"},
        {"thousands blank", FieldFormat::Amount, "1 234,50", 0, "1234.50"},
        {"apostrophe is no separator here", FieldFormat::Amount, "1'234,50", 8, ""},
    };
    Run(entries, std::size(entries));
}

// With no decimals the order of multiplying and rounding shows: 1.5m has to give 1500, while
// rounding 1.5 first would give 2000. Reading stops at the m, so the 5 in 2m5 is lost.
TEST_F(FieldFormatTest, ThousandsSuffixInAWholeNumberColumn) {
    const Entry entries[] = {
        {"digits after m are not read", FieldFormat::Number, "2m5", 0, "2000"},
        {"fraction with m", FieldFormat::Number, "1.5m", 0, "1500"},
        {"m alone", FieldFormat::Number, "m", 0, ""},
        {"two m", FieldFormat::Number, "3mm", 0, "3000000"},
    };
    Run(entries, std::size(entries), 0);
}

// Numbers that are already in their stored form skip the reading and formatting; every text,
// of that form or close to it, must come out as the formatted value would.
TEST_F(FieldFormatTest, NumbersInStoredFormComeOutAsFormatted) {
    // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(3);
    // Pieces that produce near misses of the stored form: misplaced signs, leading zeros, second
    // points.
    const char* shapes[] = {"-", "0", "00", ".", "5", "9", "1"};
    for (int decimals = 0; decimals <= 3; ++decimals) {
        FieldFormat format(FieldFormat::Number);
        format.SetDecimals(decimals);
        for (int i = 0; i < 3000; ++i) {
            std::string text;
            // One to 22 pieces, about two in three of them a random digit, so some texts hold more
            // digits than a 64-bit integer can.
            for (int n = 1 + static_cast<int>(random() % 22); n > 0; --n)
                text += random() % 3 ? std::string(1, static_cast<char>('0' + random() % 10))
                                     : shapes[random() % 7];
            String value(text.c_str());
            // The text goes straight to CheckLimits, as a stored value would, without
            // NormalizeInput.
            const int error = format.CheckLimits(value);
            std::size_t used = 0;
            const long double parsed = ParseDecimalPrefix(text, used);
            // The parser reports how many characters it could read; a rest, as in "5-1", means
            // that the text as a whole is no number and must be refused.
            if (used != text.size()) {
                EXPECT_EQ(error, ErrorNotNumeric) << text;
                continue;
            }
            std::string expected = FormatFixed(parsed, decimals);
            // A result made of nothing but signs, zeros and a point, such as "-0.00", is a zero,
            // and a zero is stored as the empty text.
            if (expected.find_first_not_of("-0.") == std::string::npos) expected.clear();
            ASSERT_EQ(error, 0) << text;
            EXPECT_EQ(std::string(value.View()), expected) << text << " with " << decimals << " decimals";
        }
    }
}

// CheckLimits alone, on values as a file may hold them. A date has eight digits, or six that gain
// a century (450305 becomes 19450305); seven are refused. Eight zeros count as no date and come
// out empty without an error. The colon of 12:30 is typed notation, which only NormalizeInput
// resolves.
TEST_F(FieldFormatTest, StoredValuesAreCheckedAsStored) {
    FieldFormat date(FieldFormat::Date);
    String seven("2026035");
    EXPECT_EQ(date.CheckLimits(seven), ErrorInvalidDate);
    String six("450305");
    EXPECT_EQ(date.CheckLimits(six), 0);
    EXPECT_STREQ(six.Text(), "19450305");
    String zeros("00000000");
    EXPECT_EQ(date.CheckLimits(zeros), 0);
    EXPECT_EQ(zeros.Length(), 0u);
    String letters("abc");
    EXPECT_EQ(date.CheckLimits(letters), ErrorInvalidDate);
    FieldFormat time(FieldFormat::Time);
    String shortTime("1230000");
    EXPECT_EQ(time.CheckLimits(shortTime), 0); // read by position, missing digits as 0
    String colon("12:30");
    EXPECT_EQ(time.CheckLimits(colon), ErrorInvalidTime);
}

// A value taken as it is must be one the full check accepts without a change: every format
// against values that are stored forms, near misses and refusals.
TEST_F(FieldFormatTest, AValueTakenAsItIsPassesTheCheckUnchanged) {
    std::vector<FieldFormat> formats;
    // The loop runs one past the last type, so that a format of unknown type is tried as well.
    for (int type = FieldFormat::Text; type <= FieldFormat::TrueFalse + 1; ++type)
        for (int decimals : {0, 2}) {
            FieldFormat f(type);
            f.SetDecimals(decimals);
            formats.push_back(f);
        }
    // Three formats with a length, capitals or limit rule, which a shortcut looking just at the
    // shape of a value would miss.
    FieldFormat shortText(FieldFormat::Text);
    shortText.SetMaxLength(3);
    shortText.SetMinLength(2);
    FieldFormat capitals(FieldFormat::Text);
    capitals.SetCapitals(1);
    FieldFormat limited(FieldFormat::Amount);
    limited.SetDecimals(2);
    limited.SetUpperLimit(String("5"));
    formats.insert(formats.end(), {shortText, capitals, limited});
    const char* values[] = {
        "",         "a",        "abcd",     "Zoe",      "0",      "7",        "-7",
        "07",       "7.00",     "-7.00",    "7.0",      "0.00",   "12.5",     "1e3",
        "20260228", "20260229", "20240229", "00000000", "260228", "2026022a", "123456789012345678"};
    for (const FieldFormat& format : formats) {
        for (const char* text : values) {
            // Declining is always allowed, as the full check then decides; only a value that is
            // taken has to be proved.
            if (!format.isAcceptedAsIs(text)) continue;
            String value(text);
            EXPECT_EQ(format.CheckLimits(value), 0) << format.Type() << " " << text;
            EXPECT_EQ(value.View(), std::string_view(text)) << format.Type() << " " << text;
        }
    }
    // Without these two lines a shortcut that declined everything would pass the loop. There are
    // two formats per type, so index 6 is the fourth type without decimals and index 5 the third
    // type with two.
    EXPECT_TRUE(formats[6].isAcceptedAsIs("20260228")); // the common stored forms do pass
    EXPECT_TRUE(formats[5].isAcceptedAsIs("-7.00"));
    EXPECT_FALSE(limited.isAcceptedAsIs("7.00"));
}

// A text over the maximum length is cut, not refused. The settings add up through the test: the
// later words still meet the minimum of 3, as a shorter one would skip the limits.
TEST_F(FieldFormatTest, TextLimitsAndCapitals) {
    FieldFormat text(FieldFormat::Text);
    text.SetMaxLength(5);
    text.SetCapitals(1);
    std::string stored;
    EXPECT_EQ(Store(text, "abcdefg", stored), 0);
    EXPECT_EQ(stored, "ABCDE");
    text.SetMinLength(3);
    EXPECT_EQ(Store(text, "ab", stored), 0);
    EXPECT_EQ(stored, "ab"); // too short for the checks: accepted unchanged
    text.SetLowerLimit(String("B"));
    text.SetUpperLimit(String("M"));
    EXPECT_EQ(Store(text, "apple", stored), ErrorBelowLowerLimit);
    EXPECT_EQ(Store(text, "zebra", stored), ErrorAboveUpperLimit);
    EXPECT_EQ(Store(text, "kiwi", stored), 0);
}

// Limits are compared as numbers and include their ends. As texts "10" would sort before "9" and
// slip under the upper limit.
TEST_F(FieldFormatTest, NumberLimits) {
    FieldFormat number(FieldFormat::Number);
    number.SetLowerLimit(String("-10"));
    number.SetUpperLimit(String("9"));
    std::string stored;
    EXPECT_EQ(Store(number, "-10", stored), 0);
    EXPECT_EQ(Store(number, "-10.5", stored), ErrorBelowLowerLimit);
    EXPECT_EQ(Store(number, "10", stored), ErrorAboveUpperLimit);
    EXPECT_EQ(Store(number, "9", stored), 0);
    EXPECT_EQ(stored, "9");
}

// Stored values turned into the text for editing and the text for the grid. Milliseconds appear in
// the edit text when they are not zero, and an empty pattern falls back to a default display such
// as 09:30.
TEST_F(FieldFormatTest, EditAndDisplayTexts) {
    struct Case {
        int type;
        const char* stored;
        const char* edit;
        const char* pattern;
        const char* display;
    };
    const Case point[] = {
        {FieldFormat::Amount, "1234.50", "1234.50", "#.00", "1'234.50"},
        {FieldFormat::Number, "1234.5", "1234.5", "0.000", "1234.500"},
        {FieldFormat::Date, "20260305", "05.03.2026", "d.m.yy", "5.3.26"},
        {FieldFormat::Time, "093000000", "09:30:00", "h:mm", "9:30"},
        {FieldFormat::Time, "093000250", "09:30:00:250", "", "09:30"},
        {FieldFormat::TrueFalse, "1", "True", "", "True"},
    };
    for (const Case& c : point) {
        FieldFormat format(c.type);
        // Two copies, because both calls overwrite the value they are given.
        String edit(c.stored), shown(c.stored);
        EXPECT_EQ(format.EditText(edit), 1);
        EXPECT_STREQ(edit.Text(), c.edit) << c.stored;
        EXPECT_EQ(format.DisplayText(shown, String(c.pattern)), 1);
        EXPECT_STREQ(shown.Text(), c.display) << c.stored;
    }
    // Settings changed in the middle of the test must show in the very next texts; iDate 0 puts
    // the month first, giving 03/05/2026.
    SetProfile("sDecimal", ",");
    SetProfile("iDate", "0");
    SetProfile("sDate", "/");
    FieldFormat amount(FieldFormat::Amount);
    String a("1234.50");
    amount.EditText(a);
    EXPECT_STREQ(a.Text(), "1234,50");
    FieldFormat date(FieldFormat::Date);
    String d("20260305");
    date.EditText(d);
    EXPECT_STREQ(d.Text(), "03/05/2026");
}

// For an empty value EditText reports success and DisplayText returns 0. That 0 is not tied to
// emptiness, since a filled Text value without a pattern gives it too.
TEST_F(FieldFormatTest, EmptyValuesStayEmptyForEveryType) {
    for (int type = FieldFormat::Text; type <= FieldFormat::TrueFalse; ++type) {
        FieldFormat format(type);
        String value;
        EXPECT_EQ(format.EditText(value), 1);
        EXPECT_EQ(value.Length(), 0u) << type;
        EXPECT_EQ(format.DisplayText(value, String()), 0) << type;
    }
    FieldFormat text(FieldFormat::Text);
    String t("abc");
    EXPECT_EQ(text.DisplayText(t, String()), 0);
    FieldFormat unknown(9);
    String u("x");
    EXPECT_EQ(unknown.NormalizeInput(u), 0);
    EXPECT_EQ(unknown.CheckLimits(u), ErrorUnknownType);
    EXPECT_EQ(unknown.EditText(u), 0);
}

TEST_F(FieldFormatTest, DefaultsAndMessages) {
    // Indexed by the type number, so the order here has to follow the values of the type
    // constants.
    const int maxLengths[] = {80, 20, 20, 20, 10, 5};
    for (int type = 0; type <= 5; ++type)
        EXPECT_EQ(FieldFormat(type).MaxLength(), maxLengths[type]);
    // Pairs of error code and text id. The ids do not follow the codes, and codes 4 and 11 share
    // 3010; a refused date, code 7, shows 3024.
    const std::pair<int, int> messages[] = {{1, 3027}, {2, 3028}, {3, 3029}, {4, 3010},  {5, 3023}, {6, 3022},
                                            {7, 3024}, {8, 3026}, {9, 3025}, {10, 3030}, {11, 3010}};
    for (auto [code, id] : messages)
        EXPECT_EQ(FieldFormat::ErrorTextId(code), id) << code;
}

} // namespace

namespace {

TEST_F(FieldFormatTest, RecordGroupRoundTrip) {
    // The process id keeps test runs at the same time from writing to one file.
    const std::string path = testing::TempDir() + "fieldformat-" + std::to_string(getpid()) + ".rec";
    FieldFormat saved(FieldFormat::Amount);
    saved.SetDecimals(2);
    saved.SetMaxLength(14);
    saved.SetLowerLimit(String("-100"));
    saved.SetUpperLimit(String("1e6"));
    FieldFormat defaults(FieldFormat::Text); // zeros and empty limits are not written
    {
        RecordFile file(String(path.c_str()));
        ASSERT_EQ(file.Open(DiskFile::CreateUpdateMode, 0), 1);
        ASSERT_EQ(saved.Save(file), 1);
        ASSERT_EQ(defaults.Save(file), 1);
        // The end record gives the second Load something to stop at.
        ASSERT_EQ(file.WriteRecord(TaggedText(), RecordFile::kEndCode), 1);
        ASSERT_EQ(file.Close(), 1);
    }
    RecordFile file(String(path.c_str()));
    ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
    // Load starts from a record that is already read and leaves the next one read, so this one
    // ReadRecord serves both Load calls and the end code is current after them.
    ASSERT_EQ(file.ReadRecord(), 1);
    // Both start as other types than the saved ones. As default values are missing from the file,
    // Load has to reset those fields itself, or the second format would keep what Number had set.
    FieldFormat loaded(FieldFormat::Date), loadedDefaults(FieldFormat::Number);
    EXPECT_EQ(loaded.Load(file), 1);
    EXPECT_TRUE(loaded == saved);
    EXPECT_EQ(loadedDefaults.Load(file), 1);
    EXPECT_TRUE(loadedDefaults == defaults);
    EXPECT_EQ(file.Code(), RecordFile::kEndCode);
    std::remove(path.c_str());
}

} // namespace
