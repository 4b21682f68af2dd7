// Undo and redo on a dimension's early object go to the dimension that owns it, once; an owner that cannot
// undo only logs the failed check.
#include <gtest/gtest.h>

#include <map>

#include "DimensionObjectFixture.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIDrwUndoRedo.h"
#include "KyrRegistration.h"

namespace {
struct UndoCounts : KyrSessionState {
    std::map<KyrBaseUnknown*, int> calls;
};

// Counts the undo-and-redo calls a dimension receives.
class CountingUndoRedo : public KyrIDrwUndoRedo {
public:
    void UndoRedo() override { ++KyrHostSession::State<UndoCounts>().calls[GetImpl()]; }
};

class LegacyEarlyUndoRedo : public DimensionObjectFixture {
protected:
    int Calls() const { return KyrHostSession::State<UndoCounts>().calls[dimension.feature->GetImpl()]; }
};

TEST_F(LegacyEarlyUndoRedo, TheOwningDimensionUndoesOnce) {
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwDimension", IID_KyrIDrwUndoRedo,
                        [] { return static_cast<KyrBaseUnknown*>(new CountingUndoRedo); },
                        &KyrCastTo<KyrIDrwUndoRedo, CountingUndoRedo>, true));
    KyrIDrwUndoRedo_var early(dimension.dimensionEarly.get());
    ASSERT_TRUE(early);
    early->UndoRedo();
    EXPECT_EQ(1, Calls());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LegacyEarlyUndoRedo, AnOwnerWithoutUndoOnlyLogsTheFailedCheck) {
    // The dimension answers no undo in this session.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwDimension", IID_KyrIDrwUndoRedo, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    KyrIDrwUndoRedo_var early(dimension.dimensionEarly.get());
    ASSERT_TRUE(early);
    early->UndoRedo();
    const std::vector<CheckReport> reports = Checks();
    ASSERT_EQ(1u, reports.size());
    EXPECT_EQ("ON POINTER ", reports[0].kind);
    EXPECT_EQ("Velmora\\KyrDrwDimension.m\\src\\KyrDrwLgcEarlyUndoRedo", reports[0].source);
    EXPECT_EQ(0, Calls());
}
}  // namespace
