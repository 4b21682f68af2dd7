// Legacy frames, roughness symbols and their editing extensions on an object of their late type that is no feature
// (no attribute access): the invariants of the frame and the symbol are fatal checks, the other readers report
// and answer their presets, and a removal stops before it destroys anything.
#include <string>

#include "KyrIDrwEltWithLeader.h"
#include "KyrIDrwGDT.h"
#include "KyrIDrwRough.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"
#include "LifeCycleObject.h"
#include "VelmoraTest.h"

namespace {
// A host object of a legacy annotation type without the feature's interfaces.
class Bare : public KyrBaseUnknown {
public:
    explicit Bare(const char* type) : _type(type) {}
    const char* GetLateType() const override { return _type; }

private:
    const char* _type;
};

// The expression a fatal check names.
template <class F>
std::string FatalOf(F call) {
    try {
        call();
    } catch (const KyrFatalErrorRaised& raised) {
        return raised.expression;
    }
    return "none";
}
}  // namespace

class LgcWithoutFeature : public VelmoraTest {};

TEST_F(LgcWithoutFeature, TheFrameAndSymbolInvariantsAreFatal) {
    KyrBaseUnknown_var frame = KyrAdopt(static_cast<KyrBaseUnknown*>(new Bare("DrwGDT")));
    KyrIDrwGDT_var gdt(frame.get());
    ASSERT_TRUE(gdt);
    EXPECT_EQ("0", FatalOf([&] { gdt->GetNbGDTRow(); }));
    EXPECT_EQ("0", FatalOf([&] { gdt->GetNbGDTReference(1); }));
    EXPECT_EQ("0", FatalOf([&] { gdt->GetGDTToleranceType(1); }));
    int type = 0, modifier = 0;
    KyrUnicodeString text;
    EXPECT_EQ("0", FatalOf([&] { gdt->GetGDTTolerance(1, type, text, modifier); }));
    // The reference reader answers its presets.
    text = "old";
    modifier = 4;
    gdt->GetGDTReference(1, 1, text, modifier);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(0, modifier);

    KyrBaseUnknown_var symbol = KyrAdopt(static_cast<KyrBaseUnknown*>(new Bare("DrwRough")));
    KyrIDrwRough_var rough(symbol.get());
    ASSERT_TRUE(rough);
    EXPECT_EQ("0", FatalOf([&] { rough->GetRoughType(); }));
    EXPECT_EQ("0", FatalOf([&] { rough->GetRoughContact(); }));
    EXPECT_EQ("0", FatalOf([&] { rough->GetRoughMode(); }));
    int invert = 5;
    EXPECT_EQ(S_OK, rough->GetRoughInvert(&invert));
    EXPECT_EQ(0, invert);
}

TEST_F(LgcWithoutFeature, LeadersReportAndARemovalStops) {
    const char* const kLeaders = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnEltWithLeader";
    const char* const kRemoval = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnLifeCycleObject";
    KyrBaseUnknown_var text = KyrAdopt(static_cast<KyrBaseUnknown*>(new Bare("DrwSimpleText")));
    KyrIDrwEltWithLeader_var leaders(text.get());
    ASSERT_TRUE(leaders);
    EXPECT_EQ(0, leaders->GetNbLeader());
    EXPECT_FALSE(leaders->GetLeader(1));
    ASSERT_EQ(2u, Checks().size());
    for (const CheckReport& report : Checks())
        EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kLeaders}), report);
    ClearChecks();
    LifeCycleObject_var lifeCycle(text.get());
    ASSERT_TRUE(lifeCycle);
    lifeCycle->remove(0);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kRemoval}), Checks()[0]);
}
