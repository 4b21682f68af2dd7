// Partial dimensions of existing dimensions, and of two limiting elements: the limiting elements the dimension
// model gives, their points, and when the dimension is wrong (KO).
#include "KyrAnnServices.h"
#include "KyrISpecAttrAccess.h"
#include "PartialDimManagerFixture.h"

namespace partial {
namespace {
// The tests build a dimension of the drawing with MakeDimension, or take two bare elements,
// construct a manager on them and compare its answers with the input. Valid and KO are separate
// answers, not opposites: a dimension that is not partial at all is neither. MakeDimension
// replaces the fixture's dimension, so loops build a new dimension and a new manager for each
// case. Where reports are compared, ClearChecks runs between the set-up and the manager, so that
// only what the manager reports is counted.
class PartialDimExisting : public PartialDimManagerTest {
protected:
    // The fixture's dimension measured in true 3D (measuring mode 5, representation 1 in the stored word).
    void MeasureIn3D() {
        // A failed ASSERT leaves only this helper, not the test that called it. The modes are read
        // back through the model so that a change in how the word is stored shows up here first.
        ASSERT_EQ(S_OK, KyrIAnnDimensionModel_var(dimension.feature.get())->SetRepMode(150));
        int measuring = 0, representation = 0;
        ASSERT_TRUE(SUCCEEDED(Model()->GetMeasuringRepresentationModes(measuring, representation)));
        ASSERT_EQ(5, measuring);
    }
};

TEST_F(PartialDimExisting, TwoPointFeaturesLimitALengthOn2D) {
    MakeDimension({PointFeatureAt(2.0, 0.0), PointFeatureAt(7.0, 0.0)});
    KyrAnnPartialDimManager manager(Dimension());
    EXPECT_TRUE(manager.IsAValidPartialDim(View()));
    EXPECT_FALSE(manager.IsAKOPartialDim(View()));
    EXPECT_TRUE(manager.IsAPartialDimOn2D());
    Answer answer = LimitingPoints(manager, View());
    ASSERT_EQ(S_OK, answer.status);
    EXPECT_EQ(2, answer.points->GetNbOfLimitingPoints());
    // Features that are 2D points give plane coordinates only, hence 2; the connectors of the next
    // test give 3.
    EXPECT_EQ(2, answer.points->GetLimitingPointsDimension());
    KyrMathPoint2D first, second;
    ASSERT_EQ(S_OK, answer.points->GetFirstLimitingPoint2D(first));
    ASSERT_EQ(S_OK, answer.points->GetSecondLimitingPoint2D(second));
    EXPECT_EQ(KyrMathPoint2D(2.0, 0.0), first);
    EXPECT_EQ(KyrMathPoint2D(7.0, 0.0), second);
    // What a new dimension would store comes from selections only.
    KyrListValKyrBaseUnknown_var elements;
    EXPECT_EQ(E_FAIL, manager.GetSpecElts(View(), elements));
    EXPECT_EQ(0, elements.Size());
    // The E_FAIL from GetSpecElts above is a quiet answer: it leaves the list empty and reports no
    // failed check.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PartialDimExisting, AConnectorLimitsOnlyWhileItsParentIsUsable) {
    struct Case {
        const char* what;
        const char* lateType;
        bool techno;
        bool ko;
    };
    const Case cases[] = {
        {"on ordinary geometry (2)", TestLimitingElements::kBoundConnector, false, false},
        {"of a technological link (1)", TestLimitingElements::kBoundConnector, true, false},
        {"no connector feature (0)", TestLimitingElements::kUnboundConnector, false, true},
        {"on no geometry (4)", TestLimitingElements::kDanglingConnector, false, true},
    };
    for (const Case& c : cases) {
        KyrISpecObject_var first = ConnectorAt(c.lateType, Point2D(2.0, 0.0), Point3D(2.0, 0.0, 0.0));
        // The second connector is bound in each case, so the outcome depends on the first one
        // alone.
        KyrISpecObject_var second =
            ConnectorAt(TestLimitingElements::kBoundConnector, Point2D(7.0, 0.0), Point3D(7.0, 0.0, 0.0));
        // The link is marked before MakeDimension, and only on the first connector.
        if (c.techno) KyrAnnServices::SetTechnoLinkCntr(first.get(), 1);
        MakeDimension({first, second});
        ClearChecks();
        KyrAnnPartialDimManager manager(Dimension());
        EXPECT_EQ(!c.ko, manager.IsAValidPartialDim(View())) << c.what;
        EXPECT_EQ(c.ko, manager.IsAKOPartialDim(View())) << c.what;
        // False for the valid cases too: their limits are connectors with 3D geometry, not 2D
        // points.
        EXPECT_FALSE(manager.IsAPartialDimOn2D()) << c.what;
        // One report in total is expected from the construction and the three queries, so a failed
        // lookup must not be reported again by each query.
        const std::vector<CheckReport> failed{{"BOOL IS FALSE", "", kSource}};
        EXPECT_EQ(c.ko ? failed : std::vector<CheckReport>(), ManagerChecks()) << c.what;
        if (c.ko) continue;
        Answer answer = LimitingPoints(manager, View());
        ASSERT_EQ(S_OK, answer.status) << c.what;
        EXPECT_EQ(3, answer.points->GetLimitingPointsDimension()) << c.what;
        KyrMathPoint first3D;
        ASSERT_EQ(S_OK, answer.points->GetFirstLimitingPoint3D(first3D)) << c.what;
        EXPECT_EQ(KyrMathPoint(2.0, 0.0, 0.0), first3D) << c.what;
    }
}

TEST_F(PartialDimExisting, ASingleLimitingElementNeedsARecentStyleVersion) {
    struct Case {
        int version;
        bool ko;
    };
    // The limit lies between 51701 and 51702: the same single point is KO at 51701 and valid from
    // 51702 on. MakeDimension's default, 51800, is above it, so tests that leave the version out
    // do not meet this rule.
    for (const Case& c : {Case{51701, true}, Case{51702, false}, Case{51800, false}}) {
        // The type is spelled out, with its default value, only to reach the version argument
        // behind it.
        MakeDimension({PointFeatureAt(2.0, 0.0)}, 2, c.version);
        KyrAnnPartialDimManager manager(Dimension());
        EXPECT_EQ(!c.ko, manager.IsAValidPartialDim(View())) << c.version;
        EXPECT_EQ(c.ko, manager.IsAKOPartialDim(View())) << c.version;
    }
}

TEST_F(PartialDimExisting, OnlyLengthsCurvilinearLengthsAndArcLengthsArePartial) {
    struct Case {
        int type;
        bool partial;
    };
    // The two points are the same for each type, so the type alone decides. With types 0 and 4 the
    // stored limiting elements are ignored and the dimension is not KO, whereas limiting
    // selections given for those types to a new dimension make it KO.
    for (const Case& c : {Case{0, false}, Case{4, false}, Case{2, true}, Case{3, true}, Case{22, true}}) {
        MakeDimension({PointFeatureAt(2.0, 0.0), PointFeatureAt(7.0, 0.0)}, c.type);
        KyrAnnPartialDimManager manager(Dimension());
        EXPECT_EQ(c.partial, manager.IsAValidPartialDim(View())) << c.type;
        EXPECT_FALSE(manager.IsAKOPartialDim(View())) << c.type;
        EXPECT_EQ(c.partial, manager.IsAPartialDimOn2D()) << c.type;
    }
}

// A recorded count that differs from the elements found is a corrupted partial dimension.
TEST_F(PartialDimExisting, ARecordedCountThatDiffersIsKO) {
    MakeDimension({PointFeatureAt(2.0, 0.0), PointFeatureAt(7.0, 0.0)});
    KyrISpecAttrAccess_var access(dimension.feature.get());
    KyrISpecAttrKey_var count = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
    ASSERT_TRUE(count);
    // Two elements stay stored while the count now says 3.
    ASSERT_EQ(S_OK, access->SetInteger(count, 3));
    // S_FALSE passes SUCCEEDED, so the mismatch is visible only to a caller that compares with
    // S_OK. The assertion makes sure the model notices the difference before the manager is tried
    // on it.
    ASSERT_EQ(S_FALSE, [&] {
        KyrListValKyrBaseUnknown_var read;
        return Model()->GetLimitingElements(read);
    }());
    KyrAnnPartialDimManager manager(Dimension());
    EXPECT_FALSE(manager.IsAValidPartialDim(View()));
    EXPECT_TRUE(manager.IsAKOPartialDim(View()));
    // False although both elements are 2D points: the mismatch discards them.
    EXPECT_FALSE(manager.IsAPartialDimOn2D());
}

TEST_F(PartialDimExisting, InTrue3DMeasuringLimitingPointsNeedTheir3DCoordinates) {
    MakeDimension({PointFeatureAt(2.0, 0.0), PointFeatureAt(7.0, 0.0)});
    // This must follow MakeDimension, which puts a new dimension in place of the one whose mode
    // was set.
    MeasureIn3D();
    ClearChecks();
    KyrAnnPartialDimManager manager(Dimension());
    EXPECT_FALSE(manager.IsAValidPartialDim(View()));
    EXPECT_TRUE(manager.IsAKOPartialDim(View()));
    // The report names GetLimitingPoints although the test calls only the two queries: they get
    // their answer through it. It appears once for both.
    const std::vector<CheckReport> expected{
        {"", "Unexpected Error in KyrAnnPartialDimManager::GetLimitingPoints", kSource}};
    EXPECT_EQ(expected, ManagerChecks());

    // Connectors on points known in 3D measure truly.
    MakeDimension({ConnectorAt(TestLimitingElements::kBoundConnector, Point2D(2.0, 0.0), Point3D(2.0, 0.0, 1.0)),
                   ConnectorAt(TestLimitingElements::kBoundConnector, Point2D(7.0, 0.0), Point3D(7.0, 0.0, 1.0))});
    // The dimension was just rebuilt, so the mode has to be set again; without this the connectors
    // would not be tested in true 3D.
    MeasureIn3D();
    KyrAnnPartialDimManager measured(Dimension());
    EXPECT_TRUE(measured.IsAValidPartialDim(View()));
}

TEST_F(PartialDimExisting, ANullDimensionOrOneWithoutModelIsReported) {
    // The braces matter: with parentheses this line would declare a function instead of an object.
    KyrAnnPartialDimManager none{KyrIDrwDimDimension_var()};
    const std::vector<CheckReport> expected{{"ON POINTER ", "NULL handler", kSource}};
    // The report is there before any query, so the constructor makes it.
    EXPECT_EQ(expected, ManagerChecks());
    EXPECT_FALSE(none.IsAValidPartialDim(View()));
    // Without a dimension no limiting element is known to be missing or wrong, so the answer is
    // not KO either.
    EXPECT_FALSE(none.IsAKOPartialDim(View()));
    EXPECT_FALSE(none.IsAPartialDimOn2D());
}

// --- From two limiting elements ------------------------------------------------------------------------------

TEST_F(PartialDimExisting, TwoPointsInAViewAreTakenAsSelections) {
    KyrBaseUnknown_var first = PointAt(2.0, 0.0), second = PointAt(7.0, 0.0);
    KyrAnnPartialDimManager manager(first, second, KyrAnnConfiguration::Default);
    EXPECT_TRUE(manager.IsAValidPartialDim(View()));
    // The elements themselves are not kept as the dimension's.
    EXPECT_FALSE(manager.IsAPartialDimOn2D());
    Answer answer = LimitingPoints(manager, View());
    ASSERT_EQ(S_OK, answer.status);
    KyrMathPoint2D point;
    ASSERT_EQ(S_OK, answer.points->GetSecondLimitingPoint2D(point));
    EXPECT_EQ(KyrMathPoint2D(7.0, 0.0), point);
    KyrListValKyrBaseUnknown_var elements;
    // It succeeds here, unlike for an existing dimension, because the two elements are treated as
    // selections for a new one. They come back in the order given, and the list counts from 1.
    ASSERT_EQ(S_OK, manager.GetSpecElts(View(), elements));
    ASSERT_EQ(2, elements.Size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[1], first));
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[2], second));

    // A second element that is no point leaves one limiting point.
    KyrAnnPartialDimManager one(first, KyrBaseUnknown_var(KyrAdopt(new KyrBaseUnknown)), KyrAnnConfiguration::Default);
    Answer single = LimitingPoints(one, View());
    ASSERT_EQ(S_OK, single.status);
    EXPECT_EQ(1, single.points->GetNbOfLimitingPoints());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(PartialDimExisting, AFirstElementThatIsNoPointOrIsInNoViewIsReported) {
    KyrBaseUnknown_var plain = KyrAdopt(new KyrBaseUnknown);
    // The valid second point does not stand in for the first.
    KyrAnnPartialDimManager noPoint(plain, PointAt(7.0, 0.0), KyrAnnConfiguration::Default);
    const std::vector<CheckReport> expected{{"ON POINTER ", "NULL handler", kSource}};
    EXPECT_EQ(expected, ManagerChecks());
    EXPECT_FALSE(noPoint.IsAValidPartialDim(View()));
    // Not KO, in contrast to the loose point below.
    EXPECT_FALSE(noPoint.IsAKOPartialDim(View()));

    // A point without its place in a view: announced, never known, so KO once its validity was asked.
    ClearChecks();
    KyrBaseUnknown_var loose = TestLimitingElements::NewLoosePoint();
    // The null second element adds no report of its own: the single one expected is for the first
    // element.
    KyrAnnPartialDimManager notInView(loose, nullptr, KyrAnnConfiguration::Default);
    EXPECT_EQ(expected, ManagerChecks());
    EXPECT_FALSE(notInView.IsAValidPartialDim(View()));
    EXPECT_TRUE(notInView.IsAKOPartialDim(View()));
}
}  // namespace
}  // namespace partial
