// A leader the ditto cannot take (here: it cannot subscribe) is deleted again rather than left in the container
// as an orphan, and the addition answers E_UNEXPECTED.
#include "DittoFixture.h"

namespace {
class DittoAddLeader : public DittoTest {
protected:
    DittoAddLeader() : DittoTest(KyrStandInLeader) {}
};
}  // namespace

TEST_F(DittoAddLeader, ALeaderTheDittoCannotTakeIsDeletedAgain) {
    KyrIDrwLeader_var leader;
    EXPECT_EQ(E_UNEXPECTED, Leaders()->AddLeader(1, KyrMathPoint2D(1.0, 2.0), KyrSymbolNone, leader));
    EXPECT_FALSE(leader);
    // The leader could not subscribe.
    EXPECT_EQ(
        (std::vector<CheckReport>{{"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrDrwDittoWithLeader"}}),
        Checks());
    EXPECT_EQ(0, Leaders()->GetNbLeader());
    const std::vector<KyrBaseUnknown*> deleted = KyrAnnModelToolbox::DispatchedFor("DeleteSpec");
    ASSERT_EQ(1u, deleted.size());
    KyrListValKyrBaseUnknown_var components;
    view->ListComponents(nullptr, components);
    for (int i = 1; i <= components.Size(); ++i) EXPECT_NE(deleted[0], components[i]->GetImpl());
}
