// The application factory and its registry of old-format imports, and the catalogue of the
// applications a user can create.
#include "shell/WorksheetFactory.h"
#include "shell/ApplicationCatalogue.h"

#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

namespace {

// Not a real window: the factory just passes the pointer on to the constructor, and the test
// compares it.
MainWindow* const kParent = reinterpret_cast<MainWindow*>(0x1000);

// Registers (130, 110, 100) for the test with a constructor that records its calls.
class WorksheetFactoryTest : public ::testing::Test {
protected:
    // The constructor returns an empty pointer, so the result of CreateWorksheet cannot show
    // whether it ran. The tests go by the call count instead.
    void SetUp() override {
        ASSERT_EQ(RegisterWorksheetKind(130, 110, 100,
                                        [this](MainWindow* parent) {
                                            ++calls;
                                            lastParent = parent;
                                            return std::unique_ptr<Worksheet>();
                                        }),
                  1);
    }
    // The registered constructor captures this fixture. Left in the registry, it would point to a
    // destroyed object and also block the registration in the next test's SetUp.
    void TearDown() override { UnregisterWorksheetKind(130, 110, 100); }

    int calls = 0;
    MainWindow* lastParent = nullptr;
};

TEST_F(WorksheetFactoryTest, OnlyTheExactTripleReachesItsConstructor) {
    (void)CreateWorksheet(kParent, 130, 110, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastParent, kParent);
    // The first three triples each differ from the registered one in a single number: version,
    // type, group. The last one differs in two.
    for (WorksheetKind kind : {WorksheetKind{130, 110, 101}, WorksheetKind{130, 100, 100},
                               WorksheetKind{400, 110, 100}, WorksheetKind{400, 100, 100}})
        EXPECT_EQ(CreateWorksheet(kParent, kind.group, kind.type, kind.version), nullptr);
    // This is the decisive check, because the null results above would look the same if the
    // constructor had been reached.
    EXPECT_EQ(calls, 1);
}

TEST_F(WorksheetFactoryTest, ATripleIsRegisteredOnce) {
    int otherCalls = 0;
    // The refused registration must leave the first constructor in place. The creation below
    // therefore raises calls to 1 and leaves otherCalls at 0.
    EXPECT_EQ(RegisterWorksheetKind(130, 110, 100,
                                    [&](MainWindow*) {
                                        ++otherCalls;
                                        return std::unique_ptr<Worksheet>();
                                    }),
              0);
    EXPECT_EQ(RegisterWorksheetKind(120, 120, 100, WorksheetConstructor()), 0);
    (void)CreateWorksheet(kParent, 130, 110, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 0);
}

TEST(OldFormatImportTest, TheExtensionIsFoundAnywhereInThePathInAnyCase) {
    const auto import = [](Worksheet&, RecordFile&) { return 1; };
    ASSERT_EQ(RegisterOldFormatImport(".AC1", WorksheetKind{100, 100, 100}, import), 1);
    ASSERT_EQ(RegisterOldFormatImport(".PR1", WorksheetKind{100, 120, 100}, import), 1);
    // The extension differs from .AC1 only in case, so it counts as already taken, even with
    // another kind. The lookup below still finds the kind registered first.
    EXPECT_EQ(RegisterOldFormatImport(".ac1", WorksheetKind{105, 100, 100}, import), 0);

    const OldFormatImporter* accounts = FindOldFormatImport("/home/ann/ditta.ac1");
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->kind, (WorksheetKind{100, 100, 100}));
    // The match does not have to stand at the end: .PR1 is found in front of .old.
    const OldFormatImporter* report = FindOldFormatImport("/home/ann/BILANCIO.PR1.old");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->kind, (WorksheetKind{100, 120, 100}));
    EXPECT_EQ(FindOldFormatImport("/home/ann/books.ac2"), nullptr);

    // The registry outlives the test, so both imports are taken out again. Removal ignores case as
    // well: .ac1 removes what was registered as .AC1.
    EXPECT_EQ(UnregisterOldFormatImport(".ac1"), 1);
    EXPECT_EQ(UnregisterOldFormatImport(".PR1"), 1);
    EXPECT_EQ(FindOldFormatImport("/home/ann/ditta.ac1"), nullptr);
}

TEST(ApplicationCatalogueTest, GroupsAndEntriesStandInTheDialogsOrder) {
    const ApplicationCatalogue catalogue = BuildApplicationCatalogue();
    // The order is that of the slots, not of the numbers: 130 comes first and 400 stands sixth, at
    // index 5.
    const int groups[] = {130, 110, 100, 105, 120, 400, 135};
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(catalogue.groups[slot].group, groups[slot]) << slot;
    const CatalogueGroup& directories = catalogue.groups[5];
    EXPECT_STREQ(directories.name.Text(), "Directories");
    // Types keep their own order too, with 140 before 130. The closing 0 marks the first unused
    // entry after the five applications.
    const int types[] = {100, 120, 140, 130, 150, 0};
    for (int entry = 0; entry < 6; ++entry)
        EXPECT_EQ(directories.entries[entry].type, types[entry]) << entry;
    EXPECT_STREQ(directories.entries[2].name.Text(), "To do list");
    EXPECT_EQ(directories.entries[2].version, 100);
    EXPECT_STREQ(catalogue.groups[0].entries[0].name.Text(), "Cash book");
    EXPECT_EQ(catalogue.groups[0].entries[1].type, 0);
    // Unused slots must be zero throughout, so that a reader can recognise them by group 0 or type
    // 0.
    for (int slot = 7; slot < ApplicationCatalogue::kGroupCount; ++slot) {
        EXPECT_EQ(catalogue.groups[slot].group, 0);
        for (const CatalogueEntry& entry : catalogue.groups[slot].entries)
            EXPECT_EQ(entry.type, 0);
    }
}

TEST(ApplicationCatalogueTest, ACopyIsIndependentOfItsSource) {
    const ApplicationCatalogue source = BuildApplicationCatalogue();
    ApplicationCatalogue copy = source;
    // Names are changed at both levels, in an entry and in its group, because text shared between
    // the copies at either level would alter the source.
    copy.groups[2].entries[1].name = "Changed";
    copy.groups[2].name = "Changed";
    EXPECT_STREQ(source.groups[2].entries[1].name.Text(), "Accounting Report");
    EXPECT_STREQ(source.groups[2].name.Text(), "Double Entry Accounting");
}

TEST(ApplicationCatalogueTest, NamesAreFoundByGroupAndType) {
    EXPECT_STREQ(ApplicationGroupName(105).Text(), "Multicurrency Accounting");
    EXPECT_STREQ(ApplicationName(400, 130).Text(), "Library");
    EXPECT_STREQ(ApplicationName(110, 100).Text(), "Simple Accounting");
    // An unknown group, or a type its group does not have, gives an empty name. The number 110 is
    // a valid group, yet no type within 400.
    EXPECT_TRUE(ApplicationGroupName(999).isEmpty());
    EXPECT_TRUE(ApplicationName(400, 110).isEmpty());
}

} // namespace
