// The process-wide services behind String: the buffer cache, the pool of temporary texts and the
// base services that create and destroy them.
#include "core/BaseServices.h"
#include "core/files/BufferCache.h"
#include "core/text/NationalSettings.h"
#include "core/SystemServices.h"
#include "core/text/TempString.h"

#include "ServicesFixture.h"
#include "kit/base/Clock.h"

#include <memory>
#include <thread>
#include <vector>

namespace {

// Exercises the process-wide services that String relies on, reached through TheBufferCache(),
// TheTempStringPool() and TheNationalSettings(), which return null once m_services is destroyed. A
// dying String hands its buffer to the cache and a later one takes it out again, so tests that
// expect an exact count call FreeAll first. A TempString borrows a pooled text for its own
// lifetime and carries its own text when it cannot borrow. Scopes therefore matter here: closing a
// block is what returns a buffer or a loan.
class TextServices : public ServicesTest {};

TEST_F(TextServices, CacheKeepsSmallBuffersOnlyUpToTwentyOfThem) {
    BufferCache& cache = *TheBufferCache();
    cache.FreeAll();
    cache.Give(new char[1024], 1024); // too large: freed directly
    EXPECT_EQ(cache.Count(), 0);
    // Give passes ownership, so the test never deletes these buffers, whether the cache keeps them
    // or frees them.
    for (int i = 0; i < 21; ++i) cache.Give(new char[64], 64);
    EXPECT_EQ(cache.Count(), 20); // the 21st was freed directly
    cache.Give(nullptr, 64);
    EXPECT_EQ(cache.Count(), 20);
}

TEST_F(TextServices, CacheHandsOutTheFirstBufferThatIsLargeEnough) {
    BufferCache& cache = *TheBufferCache();
    cache.FreeAll();
    char* small = new char[64];
    char* large = new char[256];
    cache.Give(small, 64);
    cache.Give(large, 256);
    // Take reads the wanted size and overwrites it: 128 passes over the 64-byte buffer and comes
    // back as 256.
    unsigned size = 128;
    EXPECT_EQ(cache.Take(size), large);
    EXPECT_EQ(size, 256u); // the real size of the cached buffer
    // Take removed the buffer from the cache, so the test owns it again; the 64-byte one stays
    // behind as the count of 1.
    delete[] large;
    EXPECT_EQ(cache.Count(), 1);
}

TEST_F(TextServices, FreedTextBuffersAreReused) {
    TheBufferCache()->FreeAll();
    const char* first = nullptr;
    {
        String s("a text with its own buffer");
        first = s.Text();
    }
    EXPECT_EQ(TheBufferCache()->Count(), 1);
    String next("another text");
    // EXPECT_EQ on two char pointers compares addresses, not characters, which is what shows that
    // the buffer was reused.
    EXPECT_EQ(next.Text(), first);
}

TEST_F(TextServices, TheTwentyFirstTempStringUsesItsOwnText) {
    // Held by pointer so that twenty loans stay open together and a single one can be ended below.
    std::vector<std::unique_ptr<TempString>> temps;
    for (int i = 0; i < 20; ++i) {
        temps.push_back(std::make_unique<TempString>());
        EXPECT_TRUE(temps.back()->isBorrowed());
    }
    TempString extra(String("own text"));
    EXPECT_FALSE(extra.isBorrowed());
    EXPECT_STREQ(extra->Text(), "own text");
    // Ending one loan is enough for the next TempString to borrow, even though extra is still
    // alive with its own text.
    temps.pop_back();
    TempString again;
    EXPECT_TRUE(again.isBorrowed());
}

TEST_F(TextServices, PooledTextsKeepTheirBuffersBetweenLoans) {
    const char* buffer = nullptr;
    {
        TempString t(String("grown to a buffer of its own"));
        buffer = t->Text();
    }
    TempString t;
    // The returned text is emptied but its memory stays attached, so the append below lands at the
    // old address.
    EXPECT_EQ(t->Length(), 0u);
    t->AppendChar('x', 10);
    EXPECT_EQ(t->Text(), buffer);
}

TEST_F(TextServices, ConstructingTwiceSetsUpOnce) {
    BufferCache* cache = TheBufferCache();
    {
        // While the first object lives, the second one's path is ignored and the earlier program
        // path stays.
        BaseServices second("/other/path");
        EXPECT_EQ(TheBufferCache(), cache);
        EXPECT_STREQ(ProgramPath().Text(), "/opt/lumera/bin/lumacc3");
    }
    EXPECT_EQ(TheBufferCache(), cache); // the second object took nothing down
}

TEST_F(TextServices, EverythingIsGoneAfterDestruction) {
    // Created with the cache present, then grown and freed without it, so String has to work on
    // both sides of the shutdown.
    String survivor("outlives the services");
    m_services.reset();
    EXPECT_EQ(TheBufferCache(), nullptr);
    EXPECT_EQ(TheTempStringPool(), nullptr);
    EXPECT_EQ(TheNationalSettings(), nullptr);
    EXPECT_EQ(ProgramPath().Length(), 0u);
    survivor += String(", with plain allocation");
    EXPECT_STREQ(survivor.Text(), "outlives the services, with plain allocation");
    TempString temp(String("own"));
    EXPECT_FALSE(temp.isBorrowed());
}

TEST_F(TextServices, NationalSettingsComeFromTheProfileWithDefaults) {
    const NationalSettings* n = TheNationalSettings();
    EXPECT_STREQ(n->ListSeparator().Text(), ".");
    EXPECT_STREQ(n->DatePattern().Text(), "dd.mm.yy");
    EXPECT_STREQ(n->ThousandsSeparator().Text(), "'");
    EXPECT_STREQ(n->DecimalSeparator().Text(), ".");
    EXPECT_EQ(n->Digits(), 2);
    SetProfile("iDate", "0");
    SetProfile("sDate", "/-");
    SetProfile("sDecimal", ",");
    SetProfile("iDigits", "3");
    // Fetched anew after the profile changes; the earlier pointer is not used again.
    n = TheNationalSettings();
    EXPECT_STREQ(n->DatePattern().Text(), "mm/dd/yy"); // one character of the separator
    EXPECT_STREQ(n->DecimalSeparator().Text(), ",");
    EXPECT_EQ(n->Digits(), 3);
    // iDate picks the order of the parts: 0 gave month first, 2 gives year first, and the
    // separator set above stays.
    SetProfile("iDate", "2");
    EXPECT_STREQ(TheNationalSettings()->DatePattern().Text(), "yy/mm/dd");
}

TEST_F(TextServices, ClocksAreSixtyFourBitAndDoNotWrap) {
    std::uint64_t now = 0;
    kit::SetMillisecondSourceForTests([&] { return now; });
    now = 999;
    EXPECT_EQ(CurrentSeconds(), 0u);
    now = 5000000000ull; // beyond 2^32 milliseconds (49.7 days)
    EXPECT_EQ(CurrentMilliseconds(), 5000000000ull);
    EXPECT_EQ(CurrentSeconds(), 5000000u);
    // The lambda refers to the local variable now, so it must be dropped before the test returns.
    kit::SetMillisecondSourceForTests(nullptr);
    EXPECT_EQ(CurrentCodePage(), 1252);
}

// The print thread formats texts while the GUI thread edits: both hammer the cache and the pool.
TEST_F(TextServices, CacheAndPoolSurviveTwoThreads) {
    // Lengths run from 0 to 299, so buffers of many sizes pass between the threads. A wrong first
    // letter would mean that both threads wrote to the same memory.
    const auto work = [](char letter) {
        for (int i = 0; i < 20000; ++i) {
            TempString t;
            t->AppendChar(letter, 10);
            String copy(t);
            copy += String("suffix");
            String other(std::string(static_cast<std::size_t>(i % 300), letter).c_str());
            if (copy.Text()[0] != letter || other.Length() != static_cast<unsigned>(i % 300)) std::abort();
        }
    };
    std::thread a(work, 'a');
    std::thread b(work, 'b');
    a.join();
    b.join();
    EXPECT_EQ(TheTempStringPool()->LentCount(), 0);
    // Only an upper bound can be checked, as the number of buffers left depends on how the threads
    // interleave.
    EXPECT_LE(TheBufferCache()->Count(), BufferCache::kSlots);
}

} // namespace
