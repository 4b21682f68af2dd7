// The legacy annotation standard of a drawing's legacy annotation container: its name, its parameters and
// their cache, the switch between drawings, and the component state that ends the cache.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "KyrIAnnotationStandard.h"
#include "KyrLgcState.h"
#include "KyrLgcStdParameter.h"
#include "KyrvaModel.h"
#include "LegacyStandardBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Checks the container's standard from two sides: the values it answers, and the library calls it
// makes, counted from the journal by routine name. LegacyStandardBuilder puts values straight into
// a model, while reads and writes under test go through the interface and its cache. A value
// placed by the builder is therefore seen once the cache holds nothing for that keyword. In most
// counts gyrcpn is the library read behind mode 0 and gymcpn the write. Tests that count calls
// after a longer setup clear the journal first.
int Calls(const char* routine) {
    return KyrLgcState::Get().CountCalls(routine);
}

// Reads the model's stored bytes directly, so that a stale or wrongly refreshed cache cannot hide
// what was written. An unknown keyword gives an empty vector. The bytes are copied, since they
// need not be aligned for int32_t.
std::vector<int32_t> IntegersOf(KyrvaModel* model, const char* keyword) {
    std::vector<int32_t> values;
    const KyrLgcStdValue* value = model->Standard().Find(keyword);
    if (!value) return values;
    values.resize(value->bytes.size() / 4);
    std::memcpy(values.data(), value->bytes.data(), values.size() * 4);
    return values;
}

// Four integers of 4 bytes, 16 in all, under a keyword padded with blanks to eight characters. The
// -1 before the last field addresses the whole value, so a write takes four integers.
constexpr KyrLgcStdParameter Sprolo4 = {"SPROLO  ", 4, 4, 16, 1, -1, -1};
// The same value with 0 in that field: one given integer is written to all four elements.
constexpr KyrLgcStdParameter Sprolo4Every = {"SPROLO  ", 4, 4, 16, 1, 0, -1};
// A record of kind 2, which is found by its code, here 204, besides its keyword. Records of kind 1
// carry -1 there.
constexpr KyrLgcStdParameter Schoe2 = {"SCHOE2  ", 4, 1, 4, 2, -1, 204};
}  // namespace

// The drawing is declared before the interface pointer, so it is built first and destroyed last,
// and standard is released while the drawing still exists.
class AnnotationStandard : public VelmoraTest {
protected:
    AnnotationStandard() {
        model = drawing.LegacyModel();
        standard = drawing.LegacyContainer().get();
    }
    // Reads a record that holds one integer; a longer one such as SPROLO would overrun value. A
    // result of -99 means that the read wrote nothing. The origin may be left out, in which case a
    // local takes it.
    int ReadInteger(const KyrLgcStdParameter& record, int mode = 0, int* origin = nullptr) {
        int value = -99, kept = 0;
        standard->GetParameter(&record, &value, origin ? origin : &kept, mode);
        return value;
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    KyrIAnnotationStandard_var standard;
};

TEST_F(AnnotationStandard, TheContainerAnswersItsStandard) {
    ASSERT_TRUE(standard);
    ASSERT_NE(nullptr, model);
    EXPECT_EQ(S_OK, standard->Activate());
    // Activate makes the container's model the current one and switches the display context
    // through tcbcx01, whose arguments and effect are checked next.
    EXPECT_EQ(model, KyrvaModel::GetCurrent());
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("tcbcx01");
    ASSERT_NE(nullptr, call);
    EXPECT_EQ((std::vector<long long>{2, 1, 1}), call->ints);
    EXPECT_EQ(2, KyrLgcState::Get().displayContext);
}

TEST_F(AnnotationStandard, TwoModeZeroReadsReachTheLibraryOnce) {
    LegacyStandardBuilder(model).Integers("SJUSTE", {7});
    int origin = 0;
    EXPECT_EQ(7, ReadInteger(LgcStd_SJUSTE, 0, &origin));
    EXPECT_EQ(2, origin);
    // The second read is served from the cache, so the count below stays at 1.
    EXPECT_EQ(7, ReadInteger(LgcStd_SJUSTE));
    EXPECT_EQ(1, Calls("gyrcpn"));
}

TEST_F(AnnotationStandard, EachKeywordKeepsItsOwnValueWhateverTheOrderOfReading) {
    const KyrLgcStdParameter* records[] = {&LgcStd_UFDUAL, &LgcStd_SJUSTE, &LgcStd_SPTACT, &LgcStd_STYPDF,
                                           &LgcStd_SPRLDU};
    const int values[] = {11, 22, 33, 44, 55};
    LegacyStandardBuilder builder(model);
    // The first six characters are the keyword proper, without the padding of the record.
    for (int i = 0; i < 5; ++i) builder.Integers(std::string(records[i]->keyword, 6).c_str(), {values[i]});
    // First reads in one order, later ones in others: every value is its own keyword's, read from the
    // library once.
    for (int order : {0, 3, 1, 4, 2}) EXPECT_EQ(values[order], ReadInteger(*records[order]));
    // Ten more reads in the reverse order. With the five first ones that makes fifteen, of which
    // five reach the library.
    for (int round = 0; round < 2; ++round)
        for (int i = 4; i >= 0; --i) EXPECT_EQ(values[i], ReadInteger(*records[i]));
    EXPECT_EQ(5, Calls("gyrcpn"));
}

TEST_F(AnnotationStandard, AKeywordEndsAtItsFirstZero) {
    LegacyStandardBuilder(model).Integers("SJUSTE", {8});
    // This keyword is filled up with zeros, where other records use blanks.
    constexpr KyrLgcStdParameter clean = {"SJUSTE\0\0", 4, 1, 4, 1, -1, -1};
    constexpr KyrLgcStdParameter tailed = {{'S', 'J', 'U', 'S', 'T', 'E', '\0', 'x', '\0'}, 4, 1, 4, 1, -1, -1};
    EXPECT_EQ(8, ReadInteger(clean));
    // The bytes after the keyword's end are no part of it: the same keyword, served from the cache.
    EXPECT_EQ(8, ReadInteger(tailed));
    // A lookup that compared all eight bytes would take the second record for another keyword and
    // read the library again.
    EXPECT_EQ(1, Calls("gyrcpn"));
}

TEST_F(AnnotationStandard, ModesOneAndTwoReadEveryTimeAndFillNoCache) {
    LegacyStandardBuilder(model).Integers("SJUSTE", {3}).Integers("SCHOE2", {5}, 2, 204);
    EXPECT_EQ(3, ReadInteger(LgcStd_SJUSTE, 1));
    EXPECT_EQ(3, ReadInteger(LgcStd_SJUSTE, 1));
    // Mode 1 reads through gyrepn, and mode 2 through gybcpt and tculxg, so these counts do not
    // mix with the gyrcpn count of mode 0.
    EXPECT_EQ(2, Calls("gyrepn"));
    EXPECT_EQ(5, ReadInteger(Schoe2, 2));
    EXPECT_EQ(5, ReadInteger(Schoe2, 2));
    EXPECT_EQ(2, Calls("gybcpt"));
    EXPECT_EQ(2, Calls("tculxg"));
    // Nothing was cached: a mode-0 read still reaches the library.
    EXPECT_EQ(3, ReadInteger(LgcStd_SJUSTE, 0));
    EXPECT_EQ(1, Calls("gyrcpn"));
    EXPECT_EQ(5, ReadInteger(Schoe2, 0));
    // Two calls come from the mode 2 reads and the third from the mode 0 read, which also uses
    // tculxg for a record of kind 2.
    EXPECT_EQ(3, Calls("tculxg"));
}

TEST_F(AnnotationStandard, SliprfIsReadFromTheLibraryEveryTime) {
    std::string texts(176, 'A');
    model->Standard().Set("SLIPRF", 18, 22, texts.data(), texts.size(), 2);
    char value[176];
    int origin = 0;
    standard->GetParameter(&LgcStd_SLIPRF, value, &origin, 0);
    standard->GetParameter(&LgcStd_SLIPRF, value, &origin, 0);
    EXPECT_EQ(2, Calls("gyrcpn"));
    // The value fills its 176 bytes with no terminating zero, so the string is built with its
    // length.
    EXPECT_EQ(std::string(value, 176), texts);
}

TEST_F(AnnotationStandard, AKindTwoRecordWithoutCodeIsAProgrammingError) {
    constexpr KyrLgcStdParameter noCode = {"SCHOE2  ", 4, 1, 4, 2, -1, -1};
    int value = 0, origin = 0;
    // Asking by code without having one raises a fatal error, whereas a read after the component
    // has ended only reports.
    EXPECT_THROW(standard->GetParameter(&noCode, &value, &origin, 0), KyrFatalErrorRaised);
}

// One table run twice: with the value as stored unknown to the container (read from the library first) and
// with it read before (cached, as on every further build, then compared without reading the library).
TEST_F(AnnotationStandard, SetParameterWritesOnlyWhatChangedInTheDrawingsOwnStandard) {
    // A write needs origin 2, the drawing's own value: at origin 1 or 3 the answer is S_FALSE,
    // even for a changed value. With origin 2 a write normally also needs a difference, so 2.5
    // against 2.5 is left alone. UGEHAU and IAFHAU are the exception and are written even when
    // equal, as with 3.5 against 3.5.
    struct Case {
        const char* what;
        const KyrLgcStdParameter* record;
        double stored;
        double given;
        unsigned char origin;
        HRESULT answer;
        bool written;
    } cases[] = {
        {"unchanged", &LgcStd_SVALO3, 2.5, 2.5, 2, S_FALSE, false},
        {"changed", &LgcStd_SVALO3, 2.5, 4.0, 2, S_OK, true},
        {"unchanged UGEHAU", &LgcStd_UGEHAU, 3.5, 3.5, 2, S_OK, true},
        {"unchanged IAFHAU", &LgcStd_IAFHAU, 1.5, 1.5, 2, S_OK, true},
        {"inherited", &LgcStd_SVALO3, 2.5, 4.0, 1, S_FALSE, false},
        {"inherited UGEHAU", &LgcStd_UGEHAU, 3.5, 3.5, 1, S_FALSE, false},
        {"UGEHAU of origin 3", &LgcStd_UGEHAU, 3.5, 3.5, 3, S_FALSE, false},
    };
    for (const bool cached : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (cached ? ", cached" : ", not cached"));
            std::string keyword(c.record->keyword, 6);
            // The builder stores the row's value behind the container's back. SVALO3 occurs in
            // several rows, so without emptying the cache next, a row would be compared with the
            // value of an earlier one.
            LegacyStandardBuilder(model).Reals(keyword.c_str(), {c.stored}, c.origin);
            standard->SetStandardName("ISO");  // empties the cache
            if (cached) {
                double read = 0.0;
                int origin = 0;
                standard->GetParameter(c.record, &read, &origin, 0);
                ASSERT_EQ(c.stored, read);
            }
            // Forgets the calls made by the setup and by the caching read, so that the counts
            // below belong to SetParameter alone.
            KyrLgcState::Get().ClearJournal();
            EXPECT_EQ(c.answer, standard->SetParameter(c.record, &c.given));
            // With nothing cached, SetParameter has to read the stored value itself before it can
            // compare.
            EXPECT_EQ(cached ? 0 : 1, Calls("gyrcpn"));
            EXPECT_EQ(c.written ? 1 : 0, Calls("gymcpn"));
            double now = 0.0;
            std::memcpy(&now, model->Standard().Find(keyword)->bytes.data(), 8);
            EXPECT_EQ(c.written ? c.given : c.stored, now);
        }
    }
}

TEST_F(AnnotationStandard, OneElementOfFourChangesItsOwnBytes) {
    LegacyStandardBuilder(model).Integers("SPROLO", {1, 2, 3, 4});
    int third = 30;
    // Element and fill records take a pointer to a single integer, while the whole record below
    // takes an array of four. The three writes build on each other: the third element, then all
    // four alike, then four new values.
    EXPECT_EQ(S_OK, standard->SetParameter(&LgcStd_SPROLO_3, &third));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 30, 4}), IntegersOf(model, "SPROLO"));
    int every = 9;
    EXPECT_EQ(S_OK, standard->SetParameter(&Sprolo4Every, &every));
    EXPECT_EQ((std::vector<int32_t>{9, 9, 9, 9}), IntegersOf(model, "SPROLO"));
    int whole[4] = {5, 6, 7, 8};
    EXPECT_EQ(S_OK, standard->SetParameter(&Sprolo4, whole));
    EXPECT_EQ((std::vector<int32_t>{5, 6, 7, 8}), IntegersOf(model, "SPROLO"));
}

TEST_F(AnnotationStandard, AWriteRefreshesTheCache) {
    LegacyStandardBuilder(model).Integers("SJUSTE", {1});
    EXPECT_EQ(1, ReadInteger(LgcStd_SJUSTE));
    int value = 4;
    EXPECT_EQ(S_OK, standard->SetParameter(&LgcStd_SJUSTE, &value));
    int origin = 0;
    EXPECT_EQ(4, ReadInteger(LgcStd_SJUSTE, 0, &origin));
    EXPECT_EQ(2, origin);
    // The single library read is the one before the write. The new value and its origin come from
    // the cache that the write refreshed.
    EXPECT_EQ(1, Calls("gyrcpn"));
}

TEST_F(AnnotationStandard, AFailedWriteAnswersNothingWritten) {
    LegacyStandardBuilder(model).Integers("SJUSTE", {1});
    // Makes the library's write routine fail. The caller sees S_FALSE, the same answer as for an
    // unchanged value, so the two cannot be told apart by the result.
    KyrLgcState::Get().errors["gymcpn"] = 3;
    int value = 4;
    EXPECT_EQ(S_FALSE, standard->SetParameter(&LgcStd_SJUSTE, &value));
    EXPECT_EQ((std::vector<int32_t>{1}), IntegersOf(model, "SJUSTE"));
}

TEST_F(AnnotationStandard, AfterStateTwoTheCacheIsGone) {
    LegacyStandardBuilder(model).Integers("SJUSTE", {1});
    KyrBaseUnknown_var container = drawing.LegacyContainer();
    container->ChangeComponentState(0, 2, nullptr);
    EXPECT_EQ(1, Calls("tcbrzi"));
    // Drops whatever the state change may have reported, so that the one report counted below
    // belongs to the read.
    ClearChecks();
    int value = -5, origin = -6;
    standard->GetParameter(&LgcStd_SJUSTE, &value, &origin, 0);
    // Both outputs keep their starting values: the read reports and returns without touching them
    // or calling the library.
    EXPECT_EQ(-5, value);
    EXPECT_EQ(-6, origin);
    std::vector<CheckReport> checks = Checks();
    ASSERT_EQ(1u, checks.size());
    EXPECT_EQ("ON POINTER ", checks[0].kind);
    EXPECT_EQ(0, Calls("gyrcpn"));
}

TEST_F(AnnotationStandard, NamesStandForOneAnother) {
    standard->SetStandardName("ANSI");
    std::string stored(reinterpret_cast<const char*>(model->Standard().Find("UNMSTD")->bytes.data()), 16);
    // ANSI is stored as ASME, padded with blanks to 16 characters, and is translated back when
    // read.
    EXPECT_EQ("ASME            ", stored);
    EXPECT_EQ(KyrUnicodeString("ANSI"), standard->GetStandardName());
    standard->SetStandardName("ABCDEFGHIJKLMNOPQ");
    stored.assign(reinterpret_cast<const char*>(model->Standard().Find("UNMSTD")->bytes.data()), 16);
    // Names are cut to 16 characters, so the seventeenth, Q, is lost. What remains is no known
    // name, and reading it gives an empty string rather than a default.
    EXPECT_EQ("ABCDEFGHIJKLMNOP", stored);
    EXPECT_TRUE(standard->GetStandardName().IsEmpty());
    for (const char* name : {"ISO", "DIN", "JIS"}) {
        standard->SetStandardName(name);
        EXPECT_EQ(KyrUnicodeString(name), standard->GetStandardName());
    }
}

TEST_F(AnnotationStandard, AStandardWithoutNameIsAnsi) {
    // This getter also writes: finding no name, it stores ASME in the model, as the next check
    // shows.
    EXPECT_EQ(KyrUnicodeString("ANSI"), standard->GetStandardName());
    std::string stored(reinterpret_cast<const char*>(model->Standard().Find("UNMSTD")->bytes.data()), 16);
    EXPECT_EQ("ASME            ", stored);
    // A name that cannot be read is ISO.
    KyrLgcState::Get().errors["tcbrtu"] = 1;
    EXPECT_EQ(KyrUnicodeString("ISO"), standard->GetStandardName());
}

TEST_F(AnnotationStandard, TwoDrawingsEachSeeTheirOwnStandard) {
    TestDrawing second("Drawing2");
    KyrvaModel* otherModel = second.LegacyModel();
    ASSERT_NE(model, otherModel);
    KyrIAnnotationStandard_var other(second.LegacyContainer().get());
    LegacyStandardBuilder(model).Integers("SJUSTE", {1});
    LegacyStandardBuilder(otherModel).Integers("SJUSTE", {2});
    // Both the value expected from the next read and, after adding 10, the value written for the
    // round after. The first drawing goes 1, 11, 21, 31 and the second 2, 12, 22, 32.
    int own = 1, others = 2;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int value = -1, origin = 0;
        standard->GetParameter(&LgcStd_SJUSTE, &value, &origin, 0);
        EXPECT_EQ(own, value);
        // Calls alternate between the containers, so each one has to switch to its own model
        // first; a missed switch would read or write the other drawing's value.
        other->GetParameter(&LgcStd_SJUSTE, &value, &origin, 0);
        EXPECT_EQ(others, value);
        own += 10;
        others += 10;
        EXPECT_EQ(S_OK, standard->SetParameter(&LgcStd_SJUSTE, &own));
        EXPECT_EQ(S_OK, other->SetParameter(&LgcStd_SJUSTE, &others));
    }
    EXPECT_EQ((std::vector<int32_t>{31}), IntegersOf(model, "SJUSTE"));
    EXPECT_EQ((std::vector<int32_t>{32}), IntegersOf(otherModel, "SJUSTE"));
    standard->SetStandardName("DIN");
    other->SetStandardName("JIS");
    EXPECT_EQ(KyrUnicodeString("DIN"), standard->GetStandardName());
    EXPECT_EQ(KyrUnicodeString("JIS"), other->GetStandardName());
}

TEST_F(AnnotationStandard, InitStandardCreatesTheStandardFromTheSessionDefault) {
    // The default is given origin 1 on purpose. After InitStandard the copied value reads with
    // origin 2, so it counts as the drawing's own and can be written.
    LegacyStandardBuilder(KyrLgcState::Get().defaultStandard).Integers("SJUSTE", {6}, 1).Name("ISO");
    standard->InitStandard();
    const KyrLgcCall* call = KyrLgcState::Get().LastCall("crestd");
    ASSERT_NE(nullptr, call);
    int origin = 0;
    EXPECT_EQ(6, ReadInteger(LgcStd_SJUSTE, 0, &origin));
    EXPECT_EQ(2, origin);
    EXPECT_EQ(KyrUnicodeString("ISO"), standard->GetStandardName());
}

TEST_F(AnnotationStandard, AParameterByCodeLongerThanItsRecordFillsOnlyTheRecord) {
    // A standard read from a file may hold a coded parameter longer than the library's record of it.
    LegacyStandardBuilder(model).Integers("SCHOE2", {5, 6, 7}, 2, 204);
    for (int mode : {0, 2}) {
        // The record describes one integer while twelve bytes are stored. The room behind the
        // first element lets an overlong copy show as a changed -1 instead of running past the
        // array.
        int value[4] = {-1, -1, -1, -1};
        int origin = 0;
        standard->GetParameter(&Schoe2, value, &origin, mode);
        EXPECT_EQ(5, value[0]) << mode;
        EXPECT_EQ(-1, value[1]) << mode;
        EXPECT_EQ(-1, value[2]) << mode;
    }
}
