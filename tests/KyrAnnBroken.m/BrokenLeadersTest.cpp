// The leaders of an annotation break: the host's leader behaviour (added, read, anchored and removed on the
// feature), while the anchor points it lists stay those of its legacy text.
#include <cmath>
#include <vector>

#include "KyrAnnLeaderFactory.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrISpecObject.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class BrokenLeaders : public VelmoraTest {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwLeader", KyrStandInLeader));
        feature = drawing.Instanciate("DrwAnnBroken", "Break.1");
        leaders = KyrIDrwEltWithLeader_var(feature.get());
        ASSERT_TRUE(leaders);
    }
    TestDrawing drawing;
    KyrISpecObject_var feature;
    KyrIDrwEltWithLeader_var leaders;
};

// Positions count from 1, and adding at a position pushes the leaders from there on back by one.
// Two insertions at 1 therefore leave the second leader at 1 and the first at 2, and the leader
// handed over whole goes to the end, at 3.
TEST_F(BrokenLeaders, LeadersAreAddedReadAnchoredAndRemovedOnTheFeature) {
    KyrIDrwLeader_var first, second;
    ASSERT_EQ(S_OK, leaders->AddLeader(1, KyrMathPoint2D(10, 20), KyrSymbolArrow, first));
    ASSERT_TRUE(first);
    // Inserted before the first one.
    ASSERT_EQ(S_OK, leaders->AddLeader(1, KyrMathPoint2D(30, 40), KyrSymbolDot, second));
    ASSERT_TRUE(second);
    EXPECT_EQ(KyrSymbolArrow, first->GetFirstSetting());
    EXPECT_EQ(KyrSymbolDot, second->GetFirstSetting());
    // A leader made apart, of two points, handed over whole.
    KyrISpecObject_var made(feature.get());
    KyrBaseUnknown_var container = KyrAdopt(made->GetFeatContainer());
    KyrIDrwLeader_var third = KyrAnnLeaderFactory::CreateLeader(container.get(), 3, 1.0, 1.0, KyrSymbolNone);
    ASSERT_TRUE(third);
    ASSERT_EQ(S_OK, third->SetPoint(2, 4.0, 5.0));
    leaders->AddLeader(third);

    ASSERT_EQ(3, leaders->GetNbLeader());
    EXPECT_TRUE(KyrOmxAreCOMEqual(second, leaders->GetLeader(1)));
    EXPECT_TRUE(KyrOmxAreCOMEqual(first, leaders->GetLeader(2)));
    EXPECT_TRUE(KyrOmxAreCOMEqual(third, leaders->GetLeader(3)));
    // Positions outside 1 to 3 give a null leader, without an assertion or a status.
    EXPECT_FALSE(leaders->GetLeader(0));
    EXPECT_FALSE(leaders->GetLeader(4));
    struct Anchor {
        int i;
        KyrMathPoint2D point;
    };
    // Positions 0 and 4 hold no leader and answer (0, 0), which cannot be told from a leader
    // anchored at the origin; check the position against GetNbLeader first.
    for (const Anchor& anchor :
         {Anchor{1, {30, 40}}, Anchor{2, {10, 20}}, Anchor{3, {1, 1}}, Anchor{0, {0, 0}}, Anchor{4, {0, 0}}}) {
        SCOPED_TRACE(anchor.i);
        EXPECT_EQ(anchor.point, leaders->GetLeaderAnchorPoint(anchor.i));
    }

    KyrRawColldouble deltas;
    ASSERT_EQ(S_OK, leaders->GetAnchorDeltas(deltas));
    EXPECT_EQ((std::vector<double>{0, 0, 0}), std::vector<double>(deltas.begin(), deltas.end()));
    KyrRawColldouble withVectors;
    // The directions are allocated for the caller, which deletes them one by one below.
    KyrListPtrKyrMathDirection2D vectors;
    ASSERT_EQ(S_OK, leaders->GetAnchorDeltasAndVectors(withVectors, vectors));
    EXPECT_EQ(3, withVectors.Size());
    ASSERT_EQ(3, vectors.Size());
    // One-point leaders point along x; the third from (1, 1) towards (4, 5): (3, 4) / 5.
    EXPECT_DOUBLE_EQ(1.0, vectors[1]->GetX());
    EXPECT_DOUBLE_EQ(0.0, vectors[1]->GetY());
    EXPECT_DOUBLE_EQ(0.6, vectors[3]->GetX());
    EXPECT_DOUBLE_EQ(0.8, vectors[3]->GetY());
    for (int k = 1; k <= vectors.Size(); ++k) delete vectors[k];

    unsigned char available = 9;
    ASSERT_EQ(S_OK, leaders->GetExtendedLeaderAnchorPointsAvailability(available));
    EXPECT_EQ(0, available);
    ASSERT_EQ(S_OK, leaders->SetExtendedLeaderAnchorPointsAvailability(1));
    // Read through a newly obtained handle, which shows that the flag is kept on the feature and
    // not in the handle that set it.
    ASSERT_EQ(S_OK, KyrIDrwEltWithLeader_var(feature.get())->GetExtendedLeaderAnchorPointsAvailability(available));
    EXPECT_EQ(1, available);
    unsigned char blanking = 9;
    EXPECT_EQ(S_OK, leaders->IsBlankingLeaderOnBBoxActive(blanking));
    EXPECT_EQ(0, blanking);

    // Refusals: an index outside 1..n+1 leaves the output, a null leader adds nothing, removals outside do nothing.
    KyrIDrwLeader_var untouched = first;
    // With three leaders the valid positions are 1 to 4, where 4 would append, so 5 and 0 are the
    // nearest refused ones.
    EXPECT_EQ(E_INVALIDARG, leaders->AddLeader(5, KyrMathPoint2D(0, 0), KyrSymbolArrow, untouched));
    EXPECT_EQ(E_INVALIDARG, leaders->AddLeader(0, KyrMathPoint2D(0, 0), KyrSymbolArrow, untouched));
    EXPECT_TRUE(KyrOmxAreCOMEqual(first, untouched));
    leaders->AddLeader(KyrIDrwLeader_var());
    leaders->RemoveLeader(0);
    leaders->RemoveLeader(4);
    leaders->RemoveLeader(KyrIDrwLeader_var());
    EXPECT_EQ(3, leaders->GetNbLeader());

    // Removal closes the gap: with the first leader gone from position 2, the third moves up from
    // 3 to 2, and once the second is removed by its handle, from 2 to 1.
    leaders->RemoveLeader(2);
    ASSERT_EQ(2, leaders->GetNbLeader());
    EXPECT_TRUE(KyrOmxAreCOMEqual(third, leaders->GetLeader(2)));
    leaders->RemoveLeader(second);
    ASSERT_EQ(1, leaders->GetNbLeader());
    EXPECT_TRUE(KyrOmxAreCOMEqual(third, leaders->GetLeader(1)));
    // A leader no longer held is not found again.
    leaders->RemoveLeader(first);
    EXPECT_EQ(1, leaders->GetNbLeader());
}

// The break now has a leader of its own at (50, 60), yet the list still holds the text's single
// point (1, 2) with its code 7. GetLeaderAnchorPoint answers for the leaders,
// GetLeaderAnchorPoints for the legacy text; the similar names do not make them interchangeable.
TEST_F(BrokenLeaders, TheAnchorPointsListedStayThoseOfTheLegacyText) {
    KyrvaModel* model = drawing.LegacyModel();
    KyrLgcElement& text = model->CreateElement(KyrLgcTextType);
    text.visuPoints = {{1, 2}};
    text.visuCodes = {7};
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(
                        KyrIDrwAnnotationComponent_var(feature.get()),
                        KyrILinkableObject_var(model->GetEntity(text.number)->GetPlug())));
    KyrIDrwLeader_var leader;
    ASSERT_EQ(S_OK, leaders->AddLeader(1, KyrMathPoint2D(50, 60), KyrSymbolArrow, leader));
    KyrListPtrKyrMathPoint2D points;
    KyrRawCollint codes;
    leaders->GetLeaderAnchorPoints(points, codes);
    ASSERT_EQ(1, points.Size());
    EXPECT_EQ(KyrMathPoint2D(1, 2), *points[1]);
    EXPECT_EQ((std::vector<int>{7}), std::vector<int>(codes.begin(), codes.end()));
    KyrFreePoints(points);
}
