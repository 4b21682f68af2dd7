// Partial dimensions made from a new dimension's selections: which selections limit it, the limiting points they
// give, when the dimension is wrong (KO), and the limiting elements a new dimension stores.

#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwConnector.h"
#include "KyrGkxObject.h"
#include "PartialDimManagerFixture.h"

namespace partial {
namespace {
// FromSelections puts a measured line first and the limiting selections after it, and the manager
// built from them is then queried. The constructor fixes how many limiting elements are announced;
// the points are worked out when a query needs them, and a dimension is KO when fewer points are
// found than announced or when the points make no usable stretch. A successful computation is kept
// for later queries, so anything that should influence it has to be set before the first one.
// GetSpecElts takes another path, from the selections to the elements or connectors to store.
class PartialDimSelections : public PartialDimManagerTest {};

// The two or three selections in the name include the measured element, so one or two limiting
// ones are accepted. The loop tries the counts just outside: 0 limiting makes one selection in
// all, 3 makes four.
TEST_F(PartialDimSelections, OnlyTwoOrThreeSelectionsHaveLimitingElements) {
    for (int limiting : {0, 3}) {
        ClearChecks();
        std::vector<KyrAnnSelection*> selections;
        // The points stand at x = 2, 5 and 8, well apart, so that only their number can be the
        // reason for the refusal.
        for (int i = 0; i < limiting; ++i) selections.push_back(Picked(Point2D(2.0 + 3.0 * i, 0.0)));
        auto manager = FromSelections(selections);
        EXPECT_FALSE(manager->IsAValidPartialDim(View())) << limiting;
        EXPECT_FALSE(manager->IsAKOPartialDim(View())) << limiting;
        EXPECT_EQ(E_FAIL, LimitingPoints(*manager, View()).status) << limiting;
        KyrListValKyrBaseUnknown_var elements;
        EXPECT_EQ(E_FAIL, manager->GetSpecElts(View(), elements)) << limiting;
        EXPECT_EQ(0, elements.Size()) << limiting;
        EXPECT_FALSE(manager->IsAPartialDimOn2D()) << limiting;
        // One report covers the construction and all the queries.
        const std::vector<CheckReport> expected{{"BOOL IS FALSE", "", kSource}};
        EXPECT_EQ(expected, ManagerChecks()) << limiting;
    }
}

// Limiting selections of another dimension type are announced but never taken: the dimension is KO.
TEST_F(PartialDimSelections, OnlyALengthCurvilinearLengthOrArcLengthTakesItsLimitingSelections) {
    for (int type : {0, 4, 5}) {
        ClearChecks();
        auto manager = FromSelections({Picked(Point2D(2.0, 0.0)), Picked(Point2D(7.0, 0.0))}, type);
        // Compared before any query, so the report comes from the constructor. Two limiting
        // elements stay announced and none is taken, which gives KO below.
        const std::vector<CheckReport> expected{{"BOOL IS FALSE", "", kSource}};
        EXPECT_EQ(expected, ManagerChecks()) << type;
        EXPECT_FALSE(manager->IsAValidPartialDim(View())) << type;
        EXPECT_TRUE(manager->IsAKOPartialDim(View())) << type;
        KyrListValKyrBaseUnknown_var elements;
        EXPECT_EQ(E_FAIL, manager->GetSpecElts(View(), elements)) << type;
    }
}

TEST_F(PartialDimSelections, LimitingSelectionsGiveTheirPointsInTheViewAndIn3D) {
    for (int type : {2, 3, 22}) {
        // The height 5.0 exists only in the 3D geometry, so the 3D point checked below cannot have
        // been derived from the 2D one.
        auto one = FromSelections({Picked(Point2D(2.0, 0.0), Point3D(2.0, 0.0, 5.0))}, type);
        EXPECT_TRUE(one->IsAValidPartialDim(View())) << type;
        EXPECT_FALSE(one->IsAKOPartialDim(View())) << type;
        Answer answer = LimitingPoints(*one, View());
        ASSERT_EQ(S_OK, answer.status) << type;
        EXPECT_EQ(1, answer.points->GetNbOfLimitingPoints());
        EXPECT_EQ(3, answer.points->GetLimitingPointsDimension());
        KyrMathPoint2D point;
        KyrMathPoint point3D;
        ASSERT_EQ(S_OK, answer.points->GetFirstLimitingPoint2D(point));
        EXPECT_EQ(KyrMathPoint2D(2.0, 0.0), point);
        ASSERT_EQ(S_OK, answer.points->GetFirstLimitingPoint3D(point3D));
        EXPECT_EQ(KyrMathPoint(2.0, 0.0, 5.0), point3D);
    }

    // Only the second selection has 3D geometry. The common dimension falls to 2, since the first
    // point is known in the plane only, yet the second point's 3D coordinates can still be read.
    auto two = FromSelections({Picked(Point2D(2.0, 0.0)), Seen(Point2D(7.0, 0.0), Point3D(7.0, 0.0, 1.0))});
    EXPECT_TRUE(two->IsAValidPartialDim(View()));
    Answer answer = LimitingPoints(*two, View());
    ASSERT_EQ(S_OK, answer.status);
    EXPECT_EQ(2, answer.points->GetNbOfLimitingPoints());
    EXPECT_EQ(2, answer.points->GetLimitingPointsDimension());
    KyrMathPoint2D second;
    KyrMathPoint second3D;
    ASSERT_EQ(S_OK, answer.points->GetSecondLimitingPoint2D(second));
    EXPECT_EQ(KyrMathPoint2D(7.0, 0.0), second);
    ASSERT_EQ(S_OK, answer.points->GetSecondLimitingPoint3D(second3D));
    EXPECT_EQ(KyrMathPoint(7.0, 0.0, 1.0), second3D);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PartialDimSelections, LimitingPointsThatMakeNoSoundStretchAreKO) {
    struct Case {
        const char* what;
        KyrAnn2DGeometry first2D, second2D;
        KyrAnn3DGeometry first3D, second3D;
    };
    // The resolution is 0.001. The first pair is 0.0005 apart in the view; the second is 5 apart
    // in the view but only 0.0009 in 3D, which is enough to make it KO; in the third, two limits
    // are announced and only one gives a point.
    const Case cases[] = {
        {"closer than the resolution in the view", Point2D(2.0, 0.0), Point2D(2.0005, 0.0), {}, {}},
        {"closer than the resolution in 3D though apart in the view", Point2D(2.0, 0.0), Point2D(7.0, 0.0),
         Point3D(1.0, 1.0, 1.0), Point3D(1.0, 1.0, 1.0009)},
        {"the second element no point", Point2D(2.0, 0.0), Line2D(), {}, {}},
    };
    for (const Case& c : cases) {
        auto manager = FromSelections({Picked(c.first2D, c.first3D), Picked(c.second2D, c.second3D)});
        EXPECT_FALSE(manager->IsAValidPartialDim(View())) << c.what;
        EXPECT_TRUE(manager->IsAKOPartialDim(View())) << c.what;
    }
    // Apart by twice the resolution in both: sound.
    auto apart = FromSelections(
        {Picked(Point2D(2.0, 0.0), Point3D(0.0, 0.0, 0.0)), Picked(Point2D(2.002, 0.0), Point3D(0.0, 0.0, 0.002))});
    EXPECT_TRUE(apart->IsAValidPartialDim(View()));
    EXPECT_FALSE(apart->IsAKOPartialDim(View()));
}

// The fixture's view broken by one vertical band from x = 4.5 to x = 5.5, its far side drawn 0.5 closer: points on
// both sides of it are moved apart.
TEST_F(PartialDimSelections, LimitingPointsThatTheViewsBreaksMoveApartAreKO) {
    // The break belongs to the view, so it applies to each manager queried with it below.
    GeneratedViews::Break(View()).AddBand(4.5, 5.5, 0.5);
    struct Case {
        double first, second;
        bool ko;
    };
    // 2 and 7 lie on either side of the band: 5 apart, they are drawn 4.5 apart, in whichever
    // order they are given. 2 and 4 lie before it and 6 and 9 beyond it, so each of these pairs
    // keeps its distance.
    for (const Case& c : {Case{2.0, 7.0, true}, Case{7.0, 2.0, true}, Case{2.0, 4.0, false}, Case{6.0, 9.0, false}}) {
        auto manager = FromSelections({Picked(Point2D(c.first, 0.0)), Picked(Point2D(c.second, 0.0))});
        EXPECT_EQ(!c.ko, manager->IsAValidPartialDim(View())) << c.first << " " << c.second;
        EXPECT_EQ(c.ko, manager->IsAKOPartialDim(View())) << c.first << " " << c.second;
    }
}

TEST_F(PartialDimSelections, AFirstSelectionThatIsNoPointBesideAPointIsAFailedCheck) {
    auto manager = FromSelections({Picked(Line2D()), Picked(Point2D(7.0, 0.0))});
    ClearChecks();
    // E_UNEXPECTED with a report, not the quiet E_FAIL of an unreadable view: the first limiting
    // point is required as soon as a second one exists.
    EXPECT_EQ(E_UNEXPECTED, LimitingPoints(*manager, View()).status);
    const std::vector<CheckReport> expected{{"BOOL IS FALSE", "", kSource}};
    EXPECT_EQ(expected, ManagerChecks());
    // The count of points found already said it.
    EXPECT_TRUE(manager->IsAKOPartialDim(View()));
}

TEST_F(PartialDimSelections, TwoPointsNeedAViewThatTellsItsGeometry) {
    KyrBaseUnknown_var notAView = KyrAdopt(new KyrBaseUnknown);
    // Both a null view and an object that does not answer as a view are tried, each with a new
    // manager.
    for (KyrBaseUnknown* view : {static_cast<KyrBaseUnknown*>(nullptr), notAView.get()}) {
        auto manager = FromSelections({Picked(Point2D(2.0, 0.0)), Picked(Point2D(7.0, 0.0))});
        EXPECT_EQ(E_FAIL, LimitingPoints(*manager, view).status);
        EXPECT_FALSE(manager->IsAValidPartialDim(view));
        // Not wrong: only unreadable here.
        EXPECT_FALSE(manager->IsAKOPartialDim(view));
        // The same manager succeeds once it is given the real view, so a failure caused by the
        // view must not be remembered as the result.
        EXPECT_TRUE(manager->IsAValidPartialDim(View()));
    }
    // One point needs no view.
    auto one = FromSelections({Picked(Point2D(2.0, 0.0))});
    EXPECT_EQ(S_OK, LimitingPoints(*one, nullptr).status);
}

TEST_F(PartialDimSelections, TheOutputMustBeGivenEmpty) {
    auto manager = FromSelections({Picked(Point2D(2.0, 0.0))});
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, manager->GetLimitingPoints(View(), nullptr));
    // This local object hides the fixture's list of the same name. It lives on the stack, so the
    // call must neither delete nor replace it.
    KyrAnnLimitingPoints held(nullptr, nullptr, nullptr, nullptr);
    KyrAnnLimitingPoints* given = &held;
    EXPECT_EQ(E_UNEXPECTED, manager->GetLimitingPoints(View(), &given));
    EXPECT_EQ(&held, given);
    const CheckReport report{"BOOL IS FALSE", "", kSource};
    // One report for each of the two refused calls.
    EXPECT_EQ(std::vector<CheckReport>({report, report}), ManagerChecks());
}

TEST_F(PartialDimSelections, ANullSelectionIsReported) {
    KyrListPtrKyrAnnSelection list = Selections({Picked(Point2D(2.0, 0.0))});
    // The null entry still counts as a selection, so the list has the three entries of a dimension
    // with two limits.
    list.Append(nullptr);
    ClearChecks();
    KyrAnnPartialDimManager manager(KyrDrwDimType(2), list, KyrAnnConfiguration::Default, 1);
    const std::vector<CheckReport> expected{{"ON POINTER ", "", kSource}};
    EXPECT_EQ(expected, ManagerChecks());
    // Two limiting elements were announced, one is known: KO.
    EXPECT_TRUE(manager.IsAKOPartialDim(View()));
}

// Each manager keeps its own copy of the selections: a selection changed or gone afterwards changes nothing.
TEST_F(PartialDimSelections, TheSelectionsAreCopied) {
    KyrAnnSelection* limiting = Picked(Point2D(2.0, 0.0));
    KyrAnn3D2DSelection* seen = Seen(Point2D(7.0, 0.0), Point3D(7.0, 0.0, 0.0));
    auto manager = FromSelections({limiting, seen});
    // This moves the original onto the first point. If the manager shared it, the two limits would
    // coincide.
    seen->Set2DGeometry(Point2D(2.0, 0.0));
    // Destroys the originals, the measured line included. Both raw pointers above dangle from here
    // on and must not be used again.
    held.clear();
    Answer answer = LimitingPoints(*manager, View());
    ASSERT_EQ(S_OK, answer.status);
    KyrMathPoint2D second;
    ASSERT_EQ(S_OK, answer.points->GetSecondLimitingPoint2D(second));
    EXPECT_EQ(KyrMathPoint2D(7.0, 0.0), second);
    // Its wireframe geometry came with it: only a copy of its own class has one.
    KyrMathPoint second3D;
    ASSERT_EQ(S_OK, answer.points->GetSecondLimitingPoint3D(second3D));
    EXPECT_EQ(KyrMathPoint(7.0, 0.0, 0.0), second3D);
}

TEST_F(PartialDimSelections, A3DSelectionIsFormattedForTheDimensionsAssociativity) {
    struct Case {
        const char* what;
        unsigned char constructed;
        int later;  // -1: no change before the computation
        unsigned char secondPass;
    };
    const Case cases[] = {
        {"associative", 1, -1, 0},
        {"not associative", 0, -1, 1},
        {"made not associative before the computation", 1, 0, 1},
    };
    for (const Case& c : cases) {
        // Requests are looked up by element, and Seen makes a new element for each case, so
        // counting starts from zero each time.
        KyrAnn3D2DSelection* seen = Seen(Point2D(2.0, 0.0), Point3D(2.0, 0.0, 0.0));
        auto manager = FromSelections({seen, Picked(Point2D(7.0, 0.0))}, 2, c.constructed);
        // The change has to come before the first query, which formats the selection once and for
        // all.
        if (c.later >= 0) {
            EXPECT_EQ(S_OK, manager->SetAssociativityMode(static_cast<unsigned char>(c.later)));
        }
        ASSERT_TRUE(manager->IsAValidPartialDim(View())) << c.what;
        // The manager works on its own copy of the selection, but the copy has the same element,
        // and so the requests can be found through it.
        const auto requests = KyrAnn3D2DSelection::GetFormatRequests(seen->GetElement());
        ASSERT_EQ(1u, requests.size()) << c.what;
        EXPECT_EQ(4, requests[0].measuringMode) << c.what;
        // The flag is the opposite of the associativity: 1 gives 0 and 0 gives 1. In the last case
        // the manager is built with 1 and changed to 0, and 1 is expected, so the mode is read at
        // the computation and not at construction.
        EXPECT_EQ(c.secondPass, requests[0].secondPass) << c.what;
        EXPECT_EQ(0, static_cast<int>(requests[0].hint)) << c.what;
        EXPECT_EQ(0, requests[0].formatOption) << c.what;
        EXPECT_FALSE(requests[0].withPlane) << c.what;
        // Computed once: a second query formats nothing more.
        EXPECT_FALSE(manager->IsAKOPartialDim(View())) << c.what;
        EXPECT_EQ(1u, KyrAnn3D2DSelection::GetFormatRequests(seen->GetElement()).size()) << c.what;
    }
}

// --- Limiting elements for a new dimension -------------------------------------------------------------------

TEST_F(PartialDimSelections, APickedPointIsStoredItselfAndOtherGeometryThroughItsConnector) {
    KyrBaseUnknown_var point = PointAt(2.0, 0.0);
    KyrIDrwConnector_var own(KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDrwConnector(1))));
    KyrAnnSelection* withConnector = Picked(Point2D(7.0, 0.0));
    // Set before FromSelections, because the manager copies the selections when it is built.
    withConnector->SetDrwConnector(own.get());

    auto manager = FromSelections({PickedOn(point), withConnector});
    KyrListValKyrBaseUnknown_var elements;
    ASSERT_EQ(S_OK, manager->GetSpecElts(View(), elements));
    ASSERT_EQ(2, elements.Size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[1], point));
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[2], KyrBaseUnknown_var(own.get())));
    // Neither limit needed a new connector: the point is stored itself and the other selection
    // brought its own.
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PartialDimSelections, ASelectionWithoutConnectorGetsOneMadeInTheView) {
    KyrBaseUnknown_var cell = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    // The geometry is scripted on the cell because a selection answers with the geometry of its
    // element.
    KyrAnnAnnotable::ScriptGeometry(cell.get(), Point2D(2.0, 0.0), Point3D(2.0, 0.0, 0.0));
    KyrAnnSelection* onCell = Picked(Point2D(2.0, 0.0));
    // Picked made the selection on an element of its own; this moves it to the cell, and has to
    // happen before the manager copies it.
    onCell->SetGeometry(cell.get(), cell.get());
    auto manager = FromSelections({onCell});
    KyrListValKyrBaseUnknown_var elements;
    ASSERT_EQ(S_OK, manager->GetSpecElts(View(), elements));
    ASSERT_EQ(1, elements.Size());
    ASSERT_EQ(1u, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& creation = KyrDbiDrwConnectorFact::Created()[0];
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[1], KyrBaseUnknown_var(creation.connector.get())));
    // The view handed to GetSpecElts becomes the owner of the connector.
    EXPECT_TRUE(KyrOmxAreCOMEqual(creation.owner, KyrBaseUnknown_var(View())));
}

TEST_F(PartialDimSelections, AWireframeElementThatIsNoPointCannotBeStored) {
    KyrBaseUnknown_var line =
        KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDMLine2D(KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0))));
    // The line is given a point as its geometry, so it passes as a limiting point and only storing
    // it can fail.
    KyrAnnAnnotable::ScriptGeometry(line.get(), Point2D(7.0, 0.0), {});
    auto manager = FromSelections({PickedOn(PointAt(2.0, 0.0)), PickedOn(line)});
    ClearChecks();
    KyrListValKyrBaseUnknown_var elements;
    EXPECT_EQ(E_FAIL, manager->GetSpecElts(View(), elements));
    // The first element could have been stored, yet the list stays empty: a caller gets all the
    // limiting elements or none.
    EXPECT_EQ(0, elements.Size());
    const std::vector<CheckReport> expected{{"BOOL IS FALSE", "", kSource}};
    EXPECT_EQ(expected, ManagerChecks());
}

}  // namespace
}  // namespace partial
