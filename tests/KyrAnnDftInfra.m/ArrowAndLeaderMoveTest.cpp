// The 2D moves of arrows and leaders transform their points; associated end points move only when their
// association releases, and points that move less than the resolution are not written.
#include <gtest/gtest.h>

#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDictionary.h"
#include "KyrDrwArrowStandIn.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwMarkupableElement.h"
#include "KyrEDftArrowMove2D.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIMove2D.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecObject.h"
#include "AnnotationTest.h"

namespace {
// The first four numbers are the identity, so points are shifted without turning or scaling:
// Shift(5, 1) takes (1, 0) to (6, 1).
KyrMathTransformation2D Shift(double tx, double ty) {
    return TestTransformation(1, 0, 0, 1, tx, ty);
}

typedef std::vector<KyrMathPoint2D> Points;
}  // namespace

class ArrowAndLeaderMoveTest : public AnnotationTest {
protected:
    void SetUp() override {
        AnnotationTest::SetUp();
        // One target element serves all associations of a test; the tests look at the points and
        // the associations, not at the element.
        element = KyrAdopt(new KyrDrwMarkupableElement(0, 0));
    }
    void TearDown() override {
        // The element is let go before the base class takes its environment down.
        element = nullptr;
        AnnotationTest::TearDown();
    }
    KyrISpecObject_var Arrow(const Points& points) {
        KyrISpecObject_var arrow = drawing->Instanciate("DftArrow");
        KyrDrwArrowOf(arrow).points = points;
        return arrow;
    }
    // An association of a point, stored under the key (or attribute name) on the feature.
    KyrSmartPtr<KyrDrwAssociativePosition> Associate(KyrBaseUnknown* feature, const char* name, int releasable) {
        // The releasable flag decides the outcome in Move: with 0 the end stays where it is, with
        // 1 the association is dropped and the end moves.
        auto position = KyrAdopt(new KyrDrwAssociativePosition(element, KyrAssPositioningFollow, KyrAssProjectingNone));
        position->SetReleasable(releasable);
        KyrISpecAttrAccess_var access(feature);
        // The key is returned with a reference that the caller owns, so KyrAdopt takes it over
        // without adding another.
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
        EXPECT_EQ(S_OK, access->SetSpecObject(key, static_cast<KyrISpecObject*>(position.get())));
        return position;
    }
    // Reads the attribute back, so an association that was released shows up as an empty slot.
    static bool Holds(KyrBaseUnknown* feature, const char* name) {
        KyrISpecAttrAccess_var access(feature);
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
        KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(key));
        return held != nullptr;
    }
    static void Move(KyrBaseUnknown* feature, const KyrMathTransformation2D& t) {
        KyrIMove2D_var move(feature);
        // A failed ASSERT leaves this helper but not the calling test, whose own checks then still
        // run on unmoved points.
        ASSERT_TRUE(move != nullptr);
        move->Move(t);
    }
    KyrSmartPtr<KyrDrwMarkupableElement> element;
};

TEST_F(ArrowAndLeaderMoveTest, ArrowsOfOneTwoAndThreePointsMoveEveryPoint) {
    ASSERT_EQ(S_OK, KyrDftArrowStandIn::Attach());
    // One, two and three points cover an arrow whose first point is also its last, one with ends
    // alone, and one with a point between.
    const Points cases[] = {{{0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 1}}};
    for (const Points& points : cases) {
        SCOPED_TRACE(points.size());
        KyrISpecObject_var arrow = Arrow(points);
        Move(arrow, Shift(5, 1));
        Points expected;
        for (auto& p : points) expected.emplace_back(p.GetX() + 5, p.GetY() + 1);
        EXPECT_EQ(expected, KyrDrwArrowOf(arrow).points);
        // The last "Modify" must be for this arrow; entries from earlier rounds are still in the
        // list.
        EXPECT_EQ(arrow->GetImpl(), KyrAnnModelToolbox::DispatchedFor("Modify").back());
    }
}

TEST_F(ArrowAndLeaderMoveTest, AMoveBelowTheResolutionWritesNoPoint) {
    ASSERT_EQ(S_OK, KyrDftArrowStandIn::Attach());
    KyrISpecObject_var arrow = Arrow({{0, 0}, {1, 0}, {2, 0}});
    // Half the tolerance is a real shift, but too small to count as a move.
    Move(arrow, Shift(0.5 * GetDibTolerance(1), 0));
    // Writes are counted instead of comparing points, because a write of nearly equal values would
    // be hard to see in the coordinates.
    EXPECT_EQ(0, KyrDrwArrowOf(arrow).pointWrites);
}

TEST_F(ArrowAndLeaderMoveTest, AnAssociatedEndMovesOnlyWhenItsAssociationReleases) {
    ASSERT_EQ(S_OK, KyrDftArrowStandIn::Attach());
    KyrISpecObject_var held = Arrow({{0, 0}, {1, 0}, {2, 0}});
    Associate(held, "DrwLeaderPointAssoc", 0);
    Associate(held, "PointAssocTail", 0);
    Move(held, Shift(1, 1));
    // Both ends are held, so the shift by (1, 1) reaches the middle point alone: (1, 0) becomes
    // (2, 1).
    EXPECT_EQ((Points{{0, 0}, {2, 1}, {2, 0}}), KyrDrwArrowOf(held).points);
    EXPECT_TRUE(Holds(held, "DrwLeaderPointAssoc"));

    KyrISpecObject_var released = Arrow({{0, 0}, {1, 0}});
    Associate(released, "DrwLeaderPointAssoc", 1);
    Associate(released, "PointAssocTail", 1);
    Move(released, Shift(1, 1));
    // With both associations releasable the same shift takes (0, 0) to (1, 1) and (1, 0) to (2,
    // 1).
    EXPECT_EQ((Points{{1, 1}, {2, 1}}), KyrDrwArrowOf(released).points);
    // The released ends stay free.
    EXPECT_FALSE(Holds(released, "DrwLeaderPointAssoc"));
    EXPECT_FALSE(Holds(released, "PointAssocTail"));
}

TEST_F(ArrowAndLeaderMoveTest, BeforeMoveDeletesBothEndAssociations) {
    ASSERT_EQ(S_OK, KyrDftArrowStandIn::Attach());
    KyrISpecObject_var arrow = Arrow({{0, 0}, {1, 0}});
    auto head = Associate(arrow, "DrwLeaderPointAssoc", 0);
    auto tail = Associate(arrow, "PointAssocTail", 0);
    KyrIMove2D_var move(arrow.get());
    // BeforeMove removes the associations although they were made with releasable 0, which Move
    // alone would have respected.
    EXPECT_EQ(S_OK, move->BeforeMove());
    EXPECT_TRUE(head->IsRemoved());
    EXPECT_TRUE(tail->IsRemoved());
    move->Move(Shift(1, 0));
    // With the associations gone both ends follow the shift, in contrast to the held arrow in the
    // test above.
    EXPECT_EQ((Points{{1, 0}, {2, 0}}), KyrDrwArrowOf(arrow).points);
    EXPECT_EQ(E_NOTIMPL, move->AfterMove());
    EXPECT_EQ(0, move->GetMovable().Size());
    // Without its model the arrow refuses.
    KyrDictionary::ClearFakes();
    // The argument false attaches the arrow without its model. The earlier fakes must be cleared
    // first, or the model would still be found.
    ASSERT_EQ(S_OK, KyrDftArrowStandIn::Attach(false));
    KyrISpecObject_var bare = Arrow({{0, 0}});
    EXPECT_EQ(E_UNEXPECTED, KyrIMove2D_var(bare.get())->BeforeMove());
    EXPECT_EQ((std::vector<CheckReport>{
                  {"ON POINTER ", "NULL handler", "Velmora\\KyrAnnDftInfra.m\\src\\KyrEDftArrowMove2D"}}),
              Checks());
}

TEST_F(ArrowAndLeaderMoveTest, AnArrowWithoutPointsHasNoLastPoint) {
    ASSERT_EQ(S_OK, KyrDftArrowStandIn::Attach());
    KyrISpecObject_var arrow = Arrow({});
    KyrIMove2D_var move(arrow.get());
    auto* extension = dynamic_cast<KyrEDftArrowMove2D*>(move.get());
    ASSERT_NE(nullptr, extension);
    // 7 is a mark: after the failed GetLastPoint x must still hold it, so the output is not
    // touched on failure.
    double x = 7, y = 7;
    EXPECT_EQ(E_FAIL, extension->GetLastPoint(x, y));
    EXPECT_EQ(E_FAIL, extension->SetLastPoint(1, 1));
    EXPECT_EQ(7, x);
    // No index may be addressed at all. With 0 points, a last index worked out as count minus one
    // would be -1.
    EXPECT_TRUE(KyrDrwArrowOf(arrow).indexesAddressed.empty());
    EXPECT_TRUE(KyrDrwArrowOf(arrow).points.empty());
    move->Move(Shift(1, 1));
    EXPECT_TRUE(KyrDrwArrowOf(arrow).indexesAddressed.empty());
    // Without the arrow interface, its own point operations answer E_FAIL.
    KyrDictionary::ClearFakes();
    KyrISpecObject_var bare = drawing->Instanciate("DftArrow");
    auto* other = dynamic_cast<KyrEDftArrowMove2D*>(KyrIMove2D_var(bare.get()).get());
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(E_FAIL, other->GetFirstPoint(x, y));
    EXPECT_EQ(E_FAIL, other->SetFirstPoint(1, 1));
    // There is no result to check; the call has to come back without an arrow to work on.
    other->Move(Shift(1, 1));
}

TEST_F(ArrowAndLeaderMoveTest, ADraftingArrowMovesStartAndEndWithoutTolerance) {
    ASSERT_EQ(S_OK, KyrDrwArrowStandIn::Attach());
    KyrISpecObject_var arrow = drawing->Instanciate("DrwArrow");
    KyrDrwArrowOf(arrow).points = {{0, 0}, {3, 4}};
    // A tenth of the tolerance would be dropped by a DftArrow, but here it must reach both points.
    const double tiny = 0.1 * GetDibTolerance(1);
    KyrIMove2D_var move(arrow.get());
    EXPECT_EQ(E_NOTIMPL, move->BeforeMove());
    move->Move(Shift(tiny, 0));
    EXPECT_EQ(E_NOTIMPL, move->AfterMove());
    EXPECT_EQ((Points{{tiny, 0}, {3 + tiny, 4}}), KyrDrwArrowOf(arrow).points);
    // Two entries, one for the start and one for the end, both with mode 0.
    EXPECT_EQ((std::vector<int>{0, 0}), KyrDrwArrowOf(arrow).modes);
    EXPECT_EQ(arrow->GetImpl(), KyrAnnModelToolbox::DispatchedFor("Modify").back());
    KyrIDftEquivMatrixForExplode_var explode(arrow.get());
    EXPECT_TRUE(explode == nullptr);
}

TEST_F(ArrowAndLeaderMoveTest, ALeaderMovesItsPointsAndRefreshesItsAttachmentAfterEach) {
    KyrISpecObject_var text = annotations->Make("DrwText", TestAnnotations::kAnnotation);
    KyrISpecObject_var leader = annotations->AddLeader(text, {{0, 0}, {1, 0}, {2, 0}});
    auto attachment = KyrAdopt(new KyrDrwLeaderAttachmentStandIn);
    TestAnnotations::Of(leader).tail = attachment.get();
    // Making the leader may already have built it, so the builds of the move are measured from
    // this count.
    const int builds = KyrSpecObject::FromComponent(leader)->BuildCount();
    Move(leader, Shift(1, 2));
    EXPECT_EQ((Points{{1, 2}, {2, 2}, {3, 2}}), TestAnnotations::Points(leader));
    // Three points give three refreshes and, below, three more builds: the work is done after
    // every point and not once at the end.
    EXPECT_EQ(3, attachment->Refreshes());
    EXPECT_EQ(builds + 3, KyrSpecObject::FromComponent(leader)->BuildCount());
    EXPECT_EQ(leader->GetImpl(), KyrAnnModelToolbox::DispatchedFor("Modify").back());
    // Below the resolution nothing is written or refreshed.
    Move(leader, Shift(0.5 * GetDibTolerance(1), 0));
    // Both counters still hold the 3 of the first move, so the tiny shift added nothing.
    EXPECT_EQ(3, TestAnnotations::Of(leader).pointWrites);
    EXPECT_EQ(3, attachment->Refreshes());
}

TEST_F(ArrowAndLeaderMoveTest, ALeadersAssociatedFirstPointMovesOnlyWhenReleased) {
    KyrISpecObject_var text = annotations->Make("DrwText", TestAnnotations::kAnnotation);
    for (int releasable : {0, 1}) {
        SCOPED_TRACE(releasable);
        KyrISpecObject_var leader = annotations->AddLeader(text, {{0, 0}, {1, 0}});
        Associate(leader, "DrwLeaderPointAssoc", releasable);
        Move(leader, Shift(1, 0));
        // With the first point released, (0, 0) goes to (1, 0); held, it stays. The second point
        // has no association and goes to (2, 0) either way.
        Points expected = releasable ? Points{{1, 0}, {2, 0}} : Points{{0, 0}, {2, 0}};
        EXPECT_EQ(expected, TestAnnotations::Points(leader));
        // The association is gone exactly when it was releasable.
        EXPECT_EQ(!releasable, Holds(leader, "DrwLeaderPointAssoc"));
    }
    // A leader without points is left alone.
    KyrISpecObject_var empty = annotations->AddLeader(text, {});
    // The moves above have already dispatched "Modify", so the number before the call is kept and
    // compared instead of expecting an empty list.
    size_t dispatched = KyrAnnModelToolbox::DispatchedFor("Modify").size();
    Move(empty, Shift(1, 0));
    EXPECT_EQ(dispatched, KyrAnnModelToolbox::DispatchedFor("Modify").size());
    EXPECT_EQ(E_NOTIMPL, KyrIMove2D_var(empty.get())->BeforeMove());
    EXPECT_EQ(E_NOTIMPL, KyrIMove2D_var(empty.get())->AfterMove());
}
