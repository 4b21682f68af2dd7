// The font mapping table of a legacy annotation container, its cache and font resolution, and the legacy fonts
// the legacy annotation standard makes for current fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Extension_AnnotationStandard.h"
#include "KyrDictionary.h"
#include "KyrDrwFontList.h"
#include "KyrDrwMappingTable.h"
#include "KyrIAnnotationStandard.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrLgcStandardRoutines.h"
#include "KyrOmbSessionRecorder.h"
#include "KyrLgcState.h"
#include "KyrRuntime.h"
#include "KyrSmartPtr.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Drives the font mapping of one legacy container, seen as the annotation standard, as the mapping
// table and as the concrete table object. Tests that need mapping rows first call
// Synchronize(true), which creates the feature and fills its columns from the graphisms of the
// model. Resolving a font then goes through the cache and the rows, and makes a new legacy font
// when neither fits. The helpers read the columns straight from the feature, so a test can compare
// what the table answers with what is stored.
KyrLgcCharDescription Graphism(const char* name, const char* font, double ratio = 1.0, double spacing = 0.2,
                               int kind = 2) {
    KyrLgcCharDescription graphism;
    graphism.name = name;
    graphism.font = font;
    graphism.ratio = ratio;
    graphism.spacing = spacing;
    graphism.kind = kind;
    return graphism;
}

// A legacy standard that cannot make legacy fonts.
class NoFontStandard : public Extension_AnnotationStandard {
public:
    // Fails the way the real standard does, with an empty identifier and -1, and counts the
    // attempt.
    int CreateLegacyFont(const KyrUnicodeString&, int, double, double, char identifier[9], bool) override {
        identifier[0] = '\0';
        ++calls;
        return -1;
    }
    static int calls;
};
// The count is static because the container creates the object and the test never holds it.
int NoFontStandard::calls = 0;
}  // namespace

class FontMapping : public VelmoraTest {
protected:
    // The two graphisms differ in font and in ratio, 1.0 against 0.8, which lets the resolution
    // tests tell them apart by number.
    FontMapping() {
        model = drawing.LegacyModel();
        container = drawing.LegacyContainer();
        standard = container.get();
        table = container.get();
        mapping = KyrSysDynamicCast<KyrDrwMappingTable>(container.get());
        model->Standard().characters[1] = Graphism("GRAPH.1", "SSS1");
        model->Standard().characters[2] = Graphism("GRAPH.2", "SSS2", 0.8);
    }
    // Fetches the feature at each call, so a test that removes or recreates it does not read an
    // old one.
    KyrISpecAttrAccess_var Feature() {
        KyrISpecObject_var feature = mapping->GetFeature();
        return KyrISpecAttrAccess_var(feature.get());
    }
    std::vector<std::string> Column(const char* name) {
        std::vector<std::string> values;
        KyrISpecAttrAccess_var access = Feature();
        // Rows count from 1 but the vector from 0, so row 47 is found at index 46. Without a
        // feature the loop ends at once and the result is empty.
        for (int row = 1; access && row <= access->GetListSize(KyrSpecInternKey(name)); ++row)
            values.push_back(access->GetString(KyrSpecInternKey(name), row).str());
        return values;
    }
    std::vector<int> Numbers() {
        std::vector<int> values;
        KyrISpecAttrAccess_var access = Feature();
        for (int row = 1; access && row <= access->GetListSize(KyrSpecInternKey("DrwNumDescrLgc")); ++row)
            values.push_back(access->GetInteger(KyrSpecInternKey("DrwNumDescrLgc"), row));
        return values;
    }
    // The numbers from 100 up belong to no graphism of the fixture, so these rows only take up
    // room in the table.
    void AddRows(int count, const char* display) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(S_OK, table->AddMapping(display, "LGC1", 100 + i, -1, false, false));
    }

    // Declared first and so destroyed last, after the interface pointers below have gone.
    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    KyrBaseUnknown_var container;
    KyrIAnnotationStandard_var standard;
    KyrIDrwMappingTable_var table;
    // A plain pointer to the container's object, which the container member above keeps alive.
    KyrDrwMappingTable* mapping = nullptr;
};

TEST_F(FontMapping, SynchronizeCreatesTheFeatureOnlyWhenAsked) {
    ASSERT_TRUE(table);
    ASSERT_NE(nullptr, mapping);
    EXPECT_EQ(E_FAIL, table->Synchronize(false));
    EXPECT_FALSE(mapping->GetFeature());
    EXPECT_EQ(E_FAIL, table->IsAvailable());
    // S_FALSE tells that this call created the feature. Once it exists the answer is S_OK.
    EXPECT_EQ(S_FALSE, table->Synchronize(true));
    EXPECT_EQ(S_OK, table->IsAvailable());
    EXPECT_EQ((std::vector<std::string>{"SSS1", "SSS2"}), Column("DrwLgcFontName"));
    EXPECT_EQ((std::vector<std::string>{"SSS1.font", "SSS2.font"}), Column("DrwDiscFontName"));
    EXPECT_EQ((std::vector<int>{1, 2}), Numbers());
    // Without a reset the rows come again.
    EXPECT_EQ(S_OK, table->Synchronize(false));
    // The two graphisms are appended to the two rows already there.
    EXPECT_EQ(4u, Numbers().size());
    mapping->RequestReset();
    // A requested reset makes the table unavailable until the next Synchronize, which rebuilds it
    // with one row for each graphism.
    EXPECT_EQ(E_FAIL, table->IsAvailable());
    EXPECT_EQ(S_OK, table->Synchronize(false));
    EXPECT_EQ(2u, Numbers().size());
}

TEST_F(FontMapping, TheFlagWordIsMadeOnFirstWrite) {
    table->Synchronize(true);
    EXPECT_EQ(0, mapping->GetFlags());
    KyrISpecObject_var feature = mapping->GetFeature();
    // Reading the flags gives 0 without creating the attribute.
    EXPECT_FALSE(Feature()->IsDefined(KyrSpecInternKey("DrwMTFlags")));
    EXPECT_FALSE(table->IsLimitLifted());
    table->LiftLimit();
    EXPECT_TRUE(table->IsLimitLifted());
    // The lifted limit is the bit of value 2 and the font mapping flag the bit of value 1. Setting
    // the second keeps the first, which gives 3.
    EXPECT_EQ(2, Feature()->GetInteger(KyrSpecInternKey("DrwMTFlags"), 0));
    EXPECT_FALSE(standard->IsFontMappingFlagSet());
    standard->SetFontMappingFlag();
    EXPECT_TRUE(standard->IsFontMappingFlagSet());
    EXPECT_EQ(3, Feature()->GetInteger(KyrSpecInternKey("DrwMTFlags"), 0));
}

TEST_F(FontMapping, TheFontIndexListMatchesHostFonts) {
    table->Synchronize(true);
    mapping->RequestReset();
    // With no graphism left, the reset table gets no rows of its own and the three added below
    // stand alone.
    model->Standard().characters.clear();
    table->Synchronize(false);
    table->AddMapping("Helio Bold", "HB", 1, 0, false, false);
    table->AddMapping("", "EM", 2, 0, false, false);
    table->AddMapping("Nothing", "NO", 3, 0, false, false);
    KyrListValKyrUnicodeString unmatched;
    KyrUnicodeString defaultFont;
    EXPECT_EQ(1, table->BuildFontIndexList(unmatched, defaultFont));
    // "Helio Bold" is a known font and the empty display name is passed over, so only "Nothing" is
    // reported.
    ASSERT_EQ(1, unmatched.Size());
    EXPECT_EQ(KyrUnicodeString("Nothing"), unmatched[1]);
    EXPECT_EQ(KyrUnicodeString("SSS1.font"), defaultFont);
    model->Standard().characters[1] = Graphism("GRAPH.1", "HB");
    // The argument is a graphism number, not a row. Graphism 1 now uses the legacy font "HB",
    // whose row displays "Helio Bold"; number 9 has no graphism and gives -1.
    EXPECT_EQ(KyrDrwFontList::sGetDrwFontList()->Index("Helio Bold"), table->GetFontIndex(1));
    EXPECT_EQ(-1, table->GetFontIndex(9));
}

TEST_F(FontMapping, DisplayNamesFromRowFortySevenOnCanBeCleared) {
    table->Synchronize(true);
    AddRows(44, "Serina");
    AddRows(1, "Helio");
    // Two rows from the graphisms, 44 and 1 make 47, which puts "Helio" in the first row that may
    // be cleared.
    EXPECT_EQ(47, mapping->RowCount());
    // This name stands in row 1, below the bound, and is refused.
    EXPECT_EQ(E_FAIL, table->ClearDisplayFontName("SSS1.font"));
    EXPECT_EQ(S_OK, table->ClearDisplayFontName("Helio"));
    // Clearing empties the name but leaves the row in place, so the row numbers do not shift.
    EXPECT_EQ("", Column("DrwDiscFontName")[46]);
}

TEST_F(FontMapping, TheCacheTakesOnlyConfirmedRows) {
    KyrDrwMappingTableCache cache;
    model->Standard().characters[7] = Graphism("GRAPH.7", "SYMB", 1.0, 0.2, 3);
    // A row is confirmed against the model: number 9 has no graphism, and graphism 7 uses "SYMB",
    // not "OTHR".
    EXPECT_EQ(E_INVALIDARG, cache.AddConfirmed(9, "Helio", "SYMB"));
    EXPECT_EQ(E_INVALIDARG, cache.AddConfirmed(7, "Helio", "OTHR"));
    EXPECT_EQ(0, cache.Size());
    // A negative number is checked against the graphism of its absolute value. The sign is kept as
    // the flag, so the lookup without the flag fails below and the one with it answers 7.
    EXPECT_EQ(S_OK, cache.AddConfirmed(-7, "SYM1.font", "SYMB"));
    int number = 0;
    EXPECT_EQ(E_FAIL, cache.FindNumber("SYM1.font", 1.0, 0.2, false, 3, number));
    // The ratio is compared with a tolerance: a difference of 0.0004 passes, one of 0.001 does
    // not.
    EXPECT_EQ(S_OK, cache.FindNumber("SYM1.font", 1.0004, 0.2, true, 3, number));
    EXPECT_EQ(7, number);
    EXPECT_EQ(E_FAIL, cache.FindNumber("SYM1.font", 1.001, 0.2, true, 3, number));
    // This way of adding also compares the settings, and 1.01 is too far from the graphism's ratio
    // of 1.0.
    EXPECT_EQ(E_INVALIDARG, cache.AddConfirmedMatching(7, "SYM1.font", "SYMB", 3, 1.01, 0.2));
    EXPECT_EQ(S_OK, cache.AddConfirmedMatching(7, "SYM1.font", "SYMB", 3, 1.0, 0.2));
    EXPECT_EQ(S_OK, cache.FindNumber("SYM1.font", 1.0, 0.2, false, 3, number));
    EXPECT_EQ(7, number);
}

TEST_F(FontMapping, ALegacyFontIsMadeForACurrentFont) {
    table->Synchronize(true);
    // The random identifier is seeded from the clock, so a fixed clock makes it repeatable.
    KyrRuntime::SetClock(1000);
    char identifier[9] = "x";
    // A of 0.0 and B of -2.0 both mean "not given", so the ratios become 1.0 and the spacing 0.2.
    int number = standard->CreateLegacyFont("Helio Bold", 2, 0.0, -2.0, identifier, false);
    ASSERT_GT(number, 0);
    EXPECT_EQ(8u, std::string(identifier).size());
    const KyrLgcCharDescription& made = model->Standard().characters[number];
    // The graphism name is the identifier of eight characters padded with eight blanks, while the
    // font keeps the bare identifier.
    EXPECT_EQ(std::string(identifier) + std::string(8, ' '), made.name);
    EXPECT_EQ(identifier, made.font);
    EXPECT_EQ(1, made.code);  // a filled outline font
    EXPECT_EQ(1.0, made.ratio);
    EXPECT_EQ(1.0, made.alternative);
    EXPECT_EQ(0.2, made.spacing);
    // The new font also gets a mapping row, appended after the existing ones.
    EXPECT_EQ(number, Numbers().back());
    EXPECT_EQ("Helio Bold", Column("DrwDiscFontName").back());
}

TEST_F(FontMapping, TheSettingsOfALegacyFontFollowItsArguments) {
    table->Synchronize(true);
    struct Case {
        const char* what;
        const char* font;
        int kind;
        // A counts only above zero. On a stroke font 0.7 becomes the ratio and kind 2 turns into
        // 1; on an outline font it becomes the alternative and the kind stays 2.
        double a;
        // B is taken as the spacing down to -1.0001. At -1.0002 it is out of range and the spacing
        // falls back to 0.2.
        double b;
        // The flag gives a stroke font code 2 and stores the number negated in the mapping row,
        // though the call still returns it positive.
        bool flag;
        int wantKind, wantCode;
        double ratio, alternative, spacing;
        // A spacing taken from B sets the second mark, and kind 3 sets both.
        char marks[2];
        bool negated;
    } cases[] = {
        {"stroke font", "SSS1.font", 2, 0.0, -2.0, false, 2, 1, 1.0, 1.0, 0.2, {' ', ' '}, false},
        {"flag", "SSS1.font", 2, 0.0, -2.0, true, 2, 2, 1.0, 1.0, 0.2, {' ', ' '}, true},
        {"A on a stroke font", "SSS1.font", 2, 0.7, -2.0, false, 1, 1, 0.7, 1.0, 0.2, {' ', ' '}, false},
        {"A below zero", "SSS1.font", 2, -0.5, -2.0, false, 2, 1, 1.0, 1.0, 0.2, {' ', ' '}, false},
        {"A on an outline font", "Serina", 2, 0.7, -2.0, false, 2, 2, 1.0, 0.7, 0.2, {' ', ' '}, false},
        {"hollow outline font", "Serina", 2, 0.0, -2.0, false, 2, 2, 1.0, 1.0, 0.2, {' ', ' '}, false},
        {"B of -1.0001", "SSS1.font", 2, 0.0, -1.0001, false, 2, 1, 1.0, 1.0, -1.0001, {' ', 'Y'}, false},
        {"B of -1.0002", "SSS1.font", 2, 0.0, -1.0002, false, 2, 1, 1.0, 1.0, 0.2, {' ', ' '}, false},
        {"kind 3", "SSS1.font", 3, 0.0, -2.0, false, 3, 1, 1.0, 1.0, 0.2, {'Y', 'Y'}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char identifier[9];
        int number = standard->CreateLegacyFont(c.font, c.kind, c.a, c.b, identifier, c.flag);
        ASSERT_GT(number, 0);
        const KyrLgcCharDescription& made = model->Standard().characters[number];
        EXPECT_EQ(c.wantKind, made.kind);
        EXPECT_EQ(c.wantCode, made.code);
        EXPECT_DOUBLE_EQ(c.ratio, made.ratio);
        EXPECT_DOUBLE_EQ(c.alternative, made.alternative);
        EXPECT_DOUBLE_EQ(c.spacing, made.spacing);
        EXPECT_EQ(c.marks[0], made.marks[0]);
        EXPECT_EQ(c.marks[1], made.marks[1]);
        // Each case appends one row, so the last row belongs to the font just made.
        EXPECT_EQ(c.negated ? -number : number, Numbers().back());
    }
}

TEST_F(FontMapping, ALegacyFontNeedsItsFeatureAndFont) {
    char identifier[9] = "x";
    // Without the mapping feature no font is made, and the identifier is emptied so that the
    // caller's old "x" does not remain.
    EXPECT_EQ(-1, standard->CreateLegacyFont("SSS1.font", 2, 0.0, -2.0, identifier, false));
    EXPECT_STREQ("", identifier);
    table->Synchronize(true);
    EXPECT_EQ(-1, standard->CreateLegacyFont("Nothing", 2, 0.0, -2.0, identifier, false));
    // Even a font that has a row cannot be used while the font list is unavailable.
    KyrDrwFontList::SetAvailable(false);
    EXPECT_EQ(-1, standard->CreateLegacyFont("SSS1.font", 2, 0.0, -2.0, identifier, false));
}

TEST_F(FontMapping, ADrawnIdentifierThatExistsIsDrawnAgain) {
    table->Synchronize(true);
    // "AAAAAAAA" is a legacy font name already; the first draw gives it, the next one "BBBBBBBB".
    table->AddMapping("SSS1.font", "AAAAAAAA", 50, 0, false, false);
    KyrRuntime::ScriptRandom(std::vector<int>(8, 10 + 36));
    std::vector<int> second(8, 11);
    // A draw is reduced modulo 36 to pick from the digits and then the letters: 46 gives 10, which
    // is "A", and 11 gives "B". Eight draws make one identifier.
    std::vector<int> both(8, 10 + 36);
    both.insert(both.end(), second.begin(), second.end());
    KyrRuntime::ScriptRandom(both);
    char identifier[9];
    ASSERT_GT(standard->CreateLegacyFont("SSS1.font", 2, 0.0, -2.0, identifier, false), 0);
    EXPECT_STREQ("BBBBBBBB", identifier);
}

TEST_F(FontMapping, AFontIsResolvedFromTheCacheTheRowsOrANewLegacyFont) {
    table->Synchronize(true);
    KyrUnicodeString font("SSS2.font");
    // The row of graphism 2 confirms with its ratio: the font's ratio is scaled by its width over height.
    int number = table->GetLgcDescriptionNumber(font, 62000, 2, 0.8 * 1250.0 / 700.0, 0.2, false);
    // The requested ratio is about 1.4286; times 700 over 1250 it is 0.8 again, the ratio of
    // graphism 2.
    EXPECT_EQ(2, number);
    int before = KyrLgcState::Get().CountCalls("tcucsg");
    EXPECT_EQ(2, table->GetLgcDescriptionNumber(font, 62000, 2, 0.8 * 1250.0 / 700.0, 0.2, false));
    // An unchanged count of graphism creations shows that the repeated request made nothing.
    EXPECT_EQ(before, KyrLgcState::Get().CountCalls("tcucsg"));
    // A font absent from the list becomes the default font in the caller's variable.
    KyrUnicodeString unknown("Nothing");
    EXPECT_EQ(1, table->GetLgcDescriptionNumber(unknown, 62000, 2, 1.0, 0.2, false));
    EXPECT_EQ(KyrUnicodeString("SSS1.font"), unknown);
    // Settings no row has: a new legacy font.
    KyrUnicodeString helio("Helio");
    // Both graphisms have a spacing of 0.2, so a request for 0.5 fits neither.
    int made = table->GetLgcDescriptionNumber(helio, 62000, 2, 1.0, 0.5, false);
    EXPECT_GT(made, 2);
    EXPECT_EQ(1, KyrLgcState::Get().CountCalls("tcucsg") - before);
    // The same number comes back, so the font just made is found again instead of a second one
    // being created.
    EXPECT_EQ(made, table->GetLgcDescriptionNumber(helio, 62000, 2, 1.0, 0.5, false));
}

TEST_F(FontMapping, AFixedWidthFontResolvesWithRatioOne) {
    table->Synchronize(true);
    model->Standard().characters[3] = Graphism("GRAPH.3", "SSS4");
    table->AddMapping("SSS4.font", "SSS4", 3, 3, false, false);
    KyrUnicodeString font("SSS4.font");
    // The ratio asked for is 0.5, yet graphism 3 with ratio 1.0 is found, because the width of
    // such a font cannot be scaled.
    EXPECT_EQ(3, table->GetLgcDescriptionNumber(font, 62000, 2, 0.5, 0.2, false));
}

TEST_F(FontMapping, PastTheRowLimitTheDefaultFontStandsIn) {
    table->Synchronize(true);
    // Fills the table up to 884 rows, here 882 more after the two of the graphisms.
    AddRows(884 - mapping->RowCount(), "Serina");
    KyrUnicodeString font("Helio");
    int before = KyrLgcState::Get().CountCalls("tcucsg");
    // A spacing of 0.5 would need a new font, but the full table allows none, so the number of the
    // default font is answered.
    EXPECT_EQ(1, table->GetLgcDescriptionNumber(font, 62000, 2, 1.0, 0.5, false));
    KyrUnicodeString defaultFont("SSS1.font");
    // The default font with unmatched settings also gets its plain number, without another attempt
    // to create a font.
    EXPECT_EQ(1, table->GetLgcDescriptionNumber(defaultFont, 62000, 2, 1.0, 0.5, false));
    EXPECT_EQ(before, KyrLgcState::Get().CountCalls("tcucsg"));
    // With the limit lifted, new fonts are made beyond 884 rows.
    table->LiftLimit();
    EXPECT_GT(table->GetLgcDescriptionNumber(font, 62000, 2, 1.0, 0.5, false), 2);
}

TEST_F(FontMapping, AFailedLegacyFontIsNoNumber) {
    // Registered before the second drawing makes its container. The fixture's container already
    // exists and keeps the real standard.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "LgcAnndCont", IID_KyrIAnnotationStandard,
                        [] { return static_cast<KyrBaseUnknown*>(new NoFontStandard); },
                        [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIAnnotationStandard*>(object); },
                        true));
    TestDrawing second("Drawing2");
    KyrBaseUnknown_var other = second.LegacyContainer();
    KyrIDrwMappingTable_var otherTable(other.get());
    ASSERT_TRUE(otherTable);
    // The second drawing's legacy standard, which has no graphism, is the one the routines work on.
    KyrIAnnotationStandard_var(other.get())->Activate();
    otherTable->Synchronize(true);
    // Set to zero after Synchronize, so that only the attempts of the resolution below count.
    NoFontStandard::calls = 0;
    KyrUnicodeString font("Helio");
    // The default font's own resolution fails too, and the default font's number 1 is answered.
    EXPECT_EQ(1, otherTable->GetLgcDescriptionNumber(font, 62000, 2, 1.0, 0.5, false));
    // One attempt for "Helio" and one for the default font that replaces it.
    EXPECT_EQ(2, NoFontStandard::calls);
}

TEST_F(FontMapping, AGraphismThatWasNotMadeIsNoLegacyFont) {
    table->Synchronize(true);
    size_t rows = Numbers().size();
    // Makes the creation of the graphism fail. The answer is then 0, unlike the -1 for a missing
    // feature or font, and no mapping row is added.
    KyrLgcState::Get().errors["tcucsg"] = 1;
    char identifier[9] = "x";
    EXPECT_EQ(0, standard->CreateLegacyFont("SSS1.font", 2, 0.0, -2.0, identifier, false));
    EXPECT_STREQ("", identifier);
    EXPECT_EQ(rows, Numbers().size());
}

TEST_F(FontMapping, RemovingTheMappingFeatureResetsTheStandard) {
    standard->InitStandard();
    // This element shows the reset: it must be dead once the standard has been reset.
    int text = model->CreateElement(KyrLgcTextType).number;
    table->Synchronize(true);
    KyrISpecObject_var feature = mapping->GetFeature();
    ASSERT_TRUE(feature);
    KyrLgcState::Get().ClearJournal();
    // Removal mode 0 takes the standard down together with the feature.
    feature->remove(0);
    feature = nullptr;
    EXPECT_FALSE(mapping->GetFeature());
    EXPECT_EQ(0, jprjmdl());
    EXPECT_FALSE(model->GetElement(text)->alive);
    // Another removal mode leaves the standard alone.
    standard->InitStandard();
    // The first feature is gone, so a new one has to be created before the other mode can be
    // tried.
    table->Synchronize(true);
    feature = mapping->GetFeature();
    feature->remove(1);
    feature = nullptr;
    EXPECT_FALSE(mapping->GetFeature());
    EXPECT_GT(jprjmdl(), 0);
}

TEST_F(FontMapping, UndoingARowEmptiesTheCache) {
    table->Synchronize(true);
    // Two records after the two rows that Synchronize added.
    EXPECT_EQ(2, KyrOmbSessionRecorder::RecordedCount());
    EXPECT_EQ(KyrUnicodeString("SSS2.font"), table->GetDisplayFontName(2));
    // Asking for a display name puts its row into the cache.
    EXPECT_EQ(1, mapping->Cache().Size());
    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Undo());
    // Undo may change the rows under the cache, so the cache is emptied and filled again by the
    // next question. Redo does the same.
    EXPECT_EQ(0, mapping->Cache().Size());
    EXPECT_EQ(KyrUnicodeString("SSS2.font"), table->GetDisplayFontName(2));
    EXPECT_EQ(1, mapping->Cache().Size());
    EXPECT_EQ(S_OK, KyrOmbSessionRecorder::Redo());
    EXPECT_EQ(0, mapping->Cache().Size());
}

TEST_F(FontMapping, TheStandardSynchronizesAnExistingMappingOnly) {
    standard->SynchronizeFontMapping();
    // Unlike Synchronize(true), the standard's own call never creates the feature.
    EXPECT_FALSE(mapping->GetFeature());
    table->Synchronize(true);
    standard->SynchronizeFontMapping();
    EXPECT_EQ(4u, Numbers().size());
    // Clears the journal so that the call found below can only come from CollectGarbage.
    KyrLgcState::Get().ClearJournal();
    standard->CollectGarbage();
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("KyrvaModel::GarbageCollector");
    ASSERT_NE(nullptr, call);
    EXPECT_EQ((std::vector<long long>{model->GetMnum(), 1}), call->ints);
}

TEST_F(FontMapping, TwoFontsInOneSecondDrawFromOneSeed) {
    table->Synchronize(true);
    // Both fonts are made at the same clock value and so start from the same seed.
    KyrRuntime::SetClock(5000);
    char first[9], second[9];
    ASSERT_GT(standard->CreateLegacyFont("SSS1.font", 2, 0.0, -2.0, first, false), 0);
    ASSERT_GT(standard->CreateLegacyFont("SSS2.font", 2, 0.0, -2.0, second, false), 0);
    // The second font's first draw repeats the first font's identifier, so it draws again.
    const char* alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    KyrRuntime::srand(5000);
    std::string drawn;
    // Sixteen draws from that seed cover two identifiers. The first font takes characters 1 to 8;
    // the second draws these again, finds them in use and goes on with 9 to 16.
    for (int i = 0; i < 16; ++i) drawn.push_back(alphabet[KyrRuntime::rand() % 36]);
    EXPECT_EQ(drawn.substr(0, 8), std::string(first));
    EXPECT_EQ(drawn.substr(8, 8), std::string(second));
}
