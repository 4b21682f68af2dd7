// Writes of legacy standard parameters whose current value was read before (the value comes from the cache, as
// on every further build): what is compared, what is written, and that the library is not read again. The
// table of single values written or left is run both cold and cached in AnnotationStandardTest.cpp.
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
int Calls(const char* routine) {
    return KyrLgcState::Get().CountCalls(routine);
}

std::vector<int32_t> IntegersOf(KyrvaModel* model, const char* keyword) {
    std::vector<int32_t> values;
    const KyrLgcStdValue* value = model->Standard().Find(keyword);
    if (!value) return values;
    values.resize(value->bytes.size() / 4);
    std::memcpy(values.data(), value->bytes.data(), values.size() * 4);
    return values;
}

constexpr KyrLgcStdParameter Sprolo4 = {"SPROLO  ", 4, 4, 16, 1, -1, -1};
constexpr KyrLgcStdParameter Sprolo4Every = {"SPROLO  ", 4, 4, 16, 1, 0, -1};
constexpr KyrLgcStdParameter Sprolo4Fifth = {"SPROLO  ", 4, 4, 16, 1, 5, -1};
constexpr KyrLgcStdParameter Schoe2 = {"SCHOE2  ", 4, 1, 4, 2, -1, 204};
}  // namespace

class AnnotationStandardCachedWrite : public VelmoraTest {
protected:
    AnnotationStandardCachedWrite() {
        model = drawing.LegacyModel();
        standard = drawing.LegacyContainer().get();
    }
    // Reads the parameter once (mode 0), so that it is cached, then clears the journal.
    void Cache(const KyrLgcStdParameter& record) {
        unsigned char room[256] = {};
        int origin = 0;
        standard->GetParameter(&record, room, &origin, 0);
        KyrLgcState::Get().ClearJournal();
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    KyrIAnnotationStandard_var standard;
};

TEST_F(AnnotationStandardCachedWrite, OnlyTheAddressedElementsAreCompared) {
    struct Case {
        const char* what;
        const KyrLgcStdParameter* record;
        std::vector<int32_t> stored;
        std::vector<int32_t> given;
        HRESULT answer;
        std::vector<int32_t> after;
    } cases[] = {
        {"third as stored, others differ from the given", &LgcStd_SPROLO_3, {1, 2, 3, 4}, {3}, S_FALSE, {1, 2, 3, 4}},
        {"third changed", &LgcStd_SPROLO_3, {1, 2, 3, 4}, {7}, S_OK, {1, 2, 7, 4}},
        {"every element already the given one", &Sprolo4Every, {5, 5, 5, 5}, {5}, S_FALSE, {5, 5, 5, 5}},
        {"every element, one differs", &Sprolo4Every, {5, 5, 6, 5}, {5}, S_OK, {5, 5, 5, 5}},
        {"whole value as stored", &Sprolo4, {1, 2, 3, 4}, {1, 2, 3, 4}, S_FALSE, {1, 2, 3, 4}},
        {"whole value, last differs", &Sprolo4, {1, 2, 3, 4}, {1, 2, 3, 9}, S_OK, {1, 2, 3, 9}},
        {"an element past the last", &Sprolo4Fifth, {1, 2, 3, 4}, {8}, S_FALSE, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LegacyStandardBuilder builder(model);
        if (c.stored.size() == 4) builder.Integers("SPROLO", {c.stored[0], c.stored[1], c.stored[2], c.stored[3]});
        standard->SetStandardName("ISO");
        Cache(*c.record);
        EXPECT_EQ(c.answer, standard->SetParameter(c.record, c.given.data()));
        EXPECT_EQ(0, Calls("gyrcpn"));
        EXPECT_EQ(c.answer == S_OK ? 1 : 0, Calls("gymcpn"));
        EXPECT_EQ(c.after, IntegersOf(model, "SPROLO"));
    }
}

TEST_F(AnnotationStandardCachedWrite, AWrittenValueIsTheOneComparedNext) {
    LegacyStandardBuilder(model).Integers("SCHOE2", {1}, 2, 204);
    Cache(Schoe2);
    int value = 6;
    EXPECT_EQ(S_OK, standard->SetParameter(&Schoe2, &value));
    EXPECT_EQ(1, Calls("tcuwxg"));
    // The same value again is unchanged; the value first read is a change back.
    EXPECT_EQ(S_FALSE, standard->SetParameter(&Schoe2, &value));
    EXPECT_EQ(1, Calls("tcuwxg"));
    int first = 1;
    EXPECT_EQ(S_OK, standard->SetParameter(&Schoe2, &first));
    EXPECT_EQ(2, Calls("tcuwxg"));
    EXPECT_EQ(0, Calls("tculxg"));
}

TEST_F(AnnotationStandardCachedWrite, EveryWriteSwitchesToTheContainersContext) {
    LegacyStandardBuilder(model).Reals("SVALO3", {2.5});
    Cache(LgcStd_SVALO3);
    double same = 2.5;
    EXPECT_EQ(S_FALSE, standard->SetParameter(&LgcStd_SVALO3, &same));
    EXPECT_EQ(S_FALSE, standard->SetParameter(&LgcStd_SVALO3, &same));
    EXPECT_EQ(2, Calls("tcbcx01"));
    EXPECT_EQ(2, Calls("rececc"));
}
