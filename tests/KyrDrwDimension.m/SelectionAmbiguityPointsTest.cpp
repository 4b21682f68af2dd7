// The ambiguity points new selections of a dimension's references get before the dimension is moved onto them:
// the reference geometries read through the dimension's representation, the pairing by identity then by type,
// the anchor nearest to each selection point, and the fallback on the associativities of the connection's
// connectors.
#include <vector>

#include "CreationScene.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrICst.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrDictionary.h"
#include "KyrEConstraintAnnGeometryConnection.h"
#include "SketchConstraint.h"

namespace {
KyrAnn2DGeometry LineGeometry(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
    return KyrAnn2DGeometry(2, {start, end});
}
KyrAnn2DGeometry CircleGeometry(const KyrMathPoint2D& centre, double radius) {
    return KyrAnn2DGeometry(3, {centre, centre + KyrMathVector2D(radius, 0.0)});
}
KyrAnnAssociativity Record(int kind, int pointKind) {
    KyrAnnAssociativity record;
    record.SetInt(1, kind);
    record.SetInt(2, pointKind);
    return record;
}

// The pairing by type: a table of new and old geometries, the map the identity pass left and what comes out.
struct TypeCase {
    const char* what;
    std::vector<KyrAnn2DGeometry> newGeometries, oldGeometries;
    std::vector<int> given, expected;
    int answer;
};

TEST(MatchGeometriesByType, PairsOnlyWhatIsFreeAndRefusesOnlyARealChoice) {
    const KyrAnn2DGeometry a = LineGeometry({0, 0}, {10, 0}), b = LineGeometry({0, 4}, {10, 4});
    const KyrAnn2DGeometry a2 = LineGeometry({0, 10}, {10, 10}), b2 = LineGeometry({0, 17}, {10, 17});
    const KyrAnn2DGeometry c = CircleGeometry({0, 0}, 5.0), c2 = CircleGeometry({20, 0}, 3.0);
    const TypeCase cases[] = {
        {"a partner found by identity is kept, the other line pairs with the line left",
         {a, b2},
         {a, b},
         {0, -1},
         {0, 1},
         0},
        {"a line and a circle pair by their types", {a2, c2}, {a, c}, {-1, -1}, {0, 1}, 0},
        {"a circle and a line, in the other order", {c2, a2}, {a, c}, {-1, -1}, {1, 0}, 0},
        {"two free lines for one new line: ambiguous, map untouched", {a2, b2}, {a, b}, {-1, -1}, {-1, -1}, 1},
        {"no old geometry of the type: left unpaired", {c2, a2}, {a, b}, {-1, -1}, {-1, -1}, 1},
        {"a circle without partner beside a paired line", {a, c2}, {a, b}, {0, -1}, {0, -1}, 0},
        {"entries naming no old geometry or one named before count as none",
         {a2, b2, c2},
         {a, c},
         {7, -4, 7},
         {0, -1, 1},
         0},
        {"a map shorter than the new geometries", {a2, c2}, {a, c}, {}, {0, 1}, 0},
    };
    for (const TypeCase& t : cases) {
        SCOPED_TRACE(t.what);
        std::vector<int> map = t.given;
        EXPECT_EQ(t.answer, KyrDrwDimDimensionMdl::MatchGeometriesByType(t.newGeometries, t.oldGeometries, map));
        EXPECT_EQ(t.expected, map);
    }
}

// No real connection fails to list its targets while it is one: a sketch constraint's connection that fails to,
// declared here, stands for one.
class UnlistedConnection : public KyrEConstraintAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        geometries = KyrListValKyrBaseUnknown_var();
        return E_FAIL;
    }
};

class SelectionAmbiguityPoints : public CreationScene {
protected:
    // A distance made by the view's factory between the lines y = 0 and y = 4 (x from 0 to 10), its connection
    // then holding a connector per line with the record given.
    void Make(const KyrAnnAssociativity& first, const KyrAnnAssociativity& second) {
        Line({0.0, 0.0}, {10.0, 0.0});
        Line({0.0, 4.0}, {10.0, 4.0});
        ASSERT_NO_FATAL_FAILURE(CreateOnSelections(0, dimension, connection));
        const KyrAnnAssociativity records[2] = {first, second};
        KyrICst_var constraint(connection.get());
        ASSERT_TRUE(constraint);
        const size_t base = elements.size() - 2;
        for (size_t i = 0; i < 2; ++i) {
            auto connector = KyrAdopt(new KyrDrwConnector);
            connector->SetConnectorFeature(true);
            connector->AppendPointed(elements[base + i].get());
            connector->SetAssociativity(records[i]);
            const double y = 4.0 * double(i);
            KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrwConnector*>(connector.get()),
                                            LineGeometry({0.0, y}, {10.0, y}), {});
            ASSERT_EQ(S_OK, constraint->SetCstElement(static_cast<int>(i) + 1,
                                                      static_cast<KyrIDrwConnector*>(connector.get())));
            connectors.push_back(connector);
        }
        Reset();
    }
    // The connectors lose their geometry in the view (as a connector does whose edge is gone): the dimension's
    // parents can no longer be read, the connectors and their records stay.
    void LoseTheParentsGeometry() {
        for (const KyrSmartPtr<KyrDrwConnector>& connector : connectors)
            KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrwConnector*>(connector.get()), KyrAnn2DGeometry(), {});
    }
    void Pick(IDMCurve2D* curve, const KyrMathPoint2D& at) { Select(curve, at); }
    KyrAnnSelection& Selection(int position) { return *selections[position]; }
    static KyrMathPoint2D AmbiguityPoint(const KyrAnnSelection& selection) {
        KyrMathPoint2D point(-1.0e9, -1.0e9);
        selection.GetAmbiguityPoint(point);
        return point;
    }
    static int Info(const KyrAnnSelection& selection) {
        KyrAnnInfo info{};
        selection.GetInfo(info);
        return int(info);
    }
    static bool HasAmbiguityPoint(const KyrAnnSelection& selection) {
        KyrMathPoint2D point;
        return SUCCEEDED(selection.GetAmbiguityPoint(point));
    }

    KyrIDrwDimDimension_var dimension;
    KyrBaseUnknown_var connection;
    std::vector<KyrSmartPtr<KyrDrwConnector>> connectors;
};

TEST_F(SelectionAmbiguityPoints, TheReferenceGeometriesAreTheConnectorsGeometriesAndRecords) {
    ASSERT_NO_FATAL_FAILURE(Make(Record(1, 1), Record(2, 0)));
    int mode = -1;
    std::vector<KyrAnn2DGeometry> geometries;
    std::vector<KyrAnnAssociativity> records;
    ASSERT_EQ(S_OK, KyrDrwDimDimensionMdl::GetReferenceGeometries(dimension.get(), mode, geometries, records));
    // The mode is the description's as the representation leaves it: a connection's reads the parents without
    // typing them, so the description keeps the type 20 it was asked with.
    EXPECT_EQ(20, mode);
    ASSERT_EQ(2u, geometries.size());
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(0, geometries[0].IsIdentical(LineGeometry({0, 0}, {10, 0})));
    EXPECT_EQ(0, geometries[1].IsIdentical(LineGeometry({0, 4}, {10, 4})));
    // The connectors' records, by kind (a distance's parents get the point code of the side they are measured
    // at).
    EXPECT_EQ(1, records[0].GetInt(1));
    EXPECT_EQ(2, records[1].GetInt(1));

    // Parents that cannot be read: nothing, E_FAIL.
    LoseTheParentsGeometry();
    EXPECT_EQ(E_FAIL, KyrDrwDimDimensionMdl::GetReferenceGeometries(dimension.get(), mode, geometries, records));
    EXPECT_TRUE(geometries.empty());
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(E_FAIL, KyrDrwDimDimensionMdl::GetReferenceGeometries(nullptr, mode, geometries, records));
}

// The same two lines selected again, off their middles: paired by identity, each gets the end nearest to where it
// was picked; of two ends as near, the first tried (the start).
TEST_F(SelectionAmbiguityPoints, IdenticalGeometriesGetTheAnchorNearestToTheirPick) {
    ASSERT_NO_FATAL_FAILURE(Make(Record(0, 1), Record(0, 0)));
    Pick(new KyrDMLine2D({0, 0}, {10, 0}), {7.0, 0.0});
    Pick(new KyrDMLine2D({0, 4}, {10, 4}), {5.0, 4.0});
    EXPECT_EQ(S_OK, KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(selections, dimension.get()));
    EXPECT_NEAR(0.0, AmbiguityPoint(Selection(1)).DistanceTo({10.0, 0.0}), kTolerance);
    EXPECT_NEAR(0.0, AmbiguityPoint(Selection(2)).DistanceTo({0.0, 4.0}), kTolerance);
    EXPECT_EQ(2, Info(Selection(1)));
    EXPECT_EQ(2, Info(Selection(2)));
}

// A reference attached as a whole (kind 2) gives its selection info 1 only.
TEST_F(SelectionAmbiguityPoints, AReferenceThatNeedsNoAnchorGivesInfoOne) {
    ASSERT_NO_FATAL_FAILURE(Make(Record(2, 0), Record(0, 0)));
    Pick(new KyrDMLine2D({0, 0}, {10, 0}), {7.0, 0.0});
    Pick(new KyrDMLine2D({0, 4}, {10, 4}), {8.0, 4.0});
    EXPECT_EQ(S_OK, KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(selections, dimension.get()));
    EXPECT_FALSE(HasAmbiguityPoint(Selection(1)));
    EXPECT_EQ(1, Info(Selection(1)));
    EXPECT_NEAR(0.0, AmbiguityPoint(Selection(2)).DistanceTo({10.0, 4.0}), kTolerance);
}

// The first line selected again, the second replaced by another line: the first keeps its partner (whose record
// asks for no anchor), the new line pairs with the old second line and gets its anchor.
TEST_F(SelectionAmbiguityPoints, APartnerFoundByIdentityIsNotTakenAgainByType) {
    ASSERT_NO_FATAL_FAILURE(Make(Record(2, 0), Record(0, 0)));
    Pick(new KyrDMLine2D({0, 0}, {10, 0}), {7.0, 0.0});
    Pick(new KyrDMLine2D({0, 9}, {10, 9}), {9.0, 9.0});
    EXPECT_EQ(S_OK, KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(selections, dimension.get()));
    EXPECT_FALSE(HasAmbiguityPoint(Selection(1)));
    EXPECT_EQ(1, Info(Selection(1)));
    EXPECT_NEAR(0.0, AmbiguityPoint(Selection(2)).DistanceTo({10.0, 9.0}), kTolerance);
    EXPECT_EQ(2, Info(Selection(2)));
}

// Two other lines for two old lines: which goes with which cannot be told, nothing is set and the answer is S_OK.
TEST_F(SelectionAmbiguityPoints, TwoFreeOldLinesForANewLineLeaveTheSelectionsAsTheyCame) {
    ASSERT_NO_FATAL_FAILURE(Make(Record(0, 0), Record(0, 0)));
    Pick(new KyrDMLine2D({0, 10}, {10, 10}), {7.0, 10.0});
    Pick(new KyrDMLine2D({0, 17}, {10, 17}), {9.0, 17.0});
    EXPECT_EQ(S_OK, KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(selections, dimension.get()));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(HasAmbiguityPoint(Selection(i))) << i;
        EXPECT_EQ(0, Info(Selection(i))) << i;
    }
    EXPECT_EQ(S_FALSE, KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(selections, nullptr));
}

// Old references that cannot be read: the connectors' records. A circle takes the first record attached as a whole
// or by its centre (info 1), the next circle finds none left and gets its anchor nearest to its pick.
TEST_F(SelectionAmbiguityPoints, WithoutReferenceGeometriesTheConnectorsRecordsAreUsedUpOncePerCircle) {
    ASSERT_NO_FATAL_FAILURE(Make(Record(0, 0), Record(0, 7)));
    LoseTheParentsGeometry();
    Pick(new KyrDMCircle2D({0, 0}, 5.0, 0.0, 2.0 * KyrPI), {0.0, 5.0});
    Pick(new KyrDMCircle2D({20, 0}, 3.0, 0.0, 2.0 * KyrPI), {23.0, 0.0});
    EXPECT_EQ(S_FALSE, KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(selections, dimension.get()));
    EXPECT_FALSE(HasAmbiguityPoint(Selection(1)));
    EXPECT_EQ(1, Info(Selection(1)));
    ASSERT_TRUE(HasAmbiguityPoint(Selection(2)));
    EXPECT_EQ(2, Info(Selection(2)));
    // The anchor lies on the second circle.
    EXPECT_NEAR(3.0, AmbiguityPoint(Selection(2)).DistanceTo({20.0, 0.0}), kTolerance);

    // A connection that cannot list its components: E_UNEXPECTED, reported, nothing set.
    Reset();
    Pick(new KyrDMCircle2D({0, 0}, 5.0, 0.0, 2.0 * KyrPI), {0.0, 5.0});
    // A sketch distance on two lines (two old references for the one new selection), whose connection fails to
    // list them.
    auto line = [](const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
    };
    KyrISpecObject_var failing = MakeSketchConstraint(drawing, 2, {line({0, 0}, {10, 0}), line({0, 4}, {10, 4})});
    ASSERT_TRUE(failing);
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "ConstraintDRW", IID_KyrIAnnGeometryConnection,
                        [] { return static_cast<KyrBaseUnknown*>(new UnlistedConnection); },
                        [](KyrBaseUnknown* object) -> void* {
                            auto* typed = dynamic_cast<UnlistedConnection*>(object);
                            return typed ? static_cast<KyrIAnnGeometryConnection*>(typed) : nullptr;
                        },
                        true));
    ASSERT_EQ(S_OK, KyrIAnnDimensionModel_var(dimension.get())->SetConstraint(failing.get()));
    const size_t reported = Checks().size();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionMdl::UpdateSelectionAmbiguityPoints(selections, dimension.get()));
    EXPECT_EQ(reported + 1, Checks().size());
    EXPECT_FALSE(HasAmbiguityPoint(Selection(1)));
    EXPECT_EQ(0, Info(Selection(1)));
}
}  // namespace
