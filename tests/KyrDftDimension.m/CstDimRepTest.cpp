// A 2D constraint recomputes the dimension it stands for: its parents are its constrained elements, its plane that
// of the view above it, its feature the constraint itself. A distance driven and solved is recomputed to its new
// value at the geometry's new places; an angle measures its angle in radians; a frozen parent gives an angle its
// sector 0. Expected values are computed here from the figures made.
#include <gtest/gtest.h>

#include <cmath>

#include "DimConstraintFixture.h"
#include "KyrAnnDescription.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrCstModes.h"
#include "KyrDrwCstDimRep.h"
#include "KyrDrwDimServices.h"
#include "KyrICst.h"
#include "KyrICstInternal.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwDimValue.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrSpecObject.h"
#include "KyrvaModel.h"
#include "contracts/TestViewSketch.h"

namespace {
const char* const kSource = "Velmora\\KyrDftDimension.m\\src\\KyrDrwCstDimRep";

KyrBaseUnknown* U(KyrDMElement2D* element) {
    return static_cast<KyrI2DWFGeometry*>(element);
}

class CstDimRep : public DimConstraintFixture {
protected:
    void SetUp() override {
        DimConstraintFixture::SetUp();
        TestViewSketch::Attach();
        TestViewSketch::Data().sketch = true;
    }
    // A constraint of the type on the elements, under the view.
    KyrSmartPtr<ConstraintDRW> InView(int type, KyrDMElement2D* e1, KyrDMElement2D* e2) {
        auto constraint = Add(new ConstraintDRW("Constraint", type));
        constraint->SetCstElement(1, U(e1));
        if (e2) constraint->SetCstElement(2, U(e2));
        KyrIView_var view(drawing.view.get());
        EXPECT_EQ(S_OK, view->AddComponent(static_cast<KyrSpecObject*>(constraint.get())));
        return constraint;
    }
    // Drives the tied dimension's constraint to the value and solves it.
    HRESULT DriveTo(double value) {
        KyrICst_var cst(dimension.feature.get());
        cst->SetCstMode(KyrCstVal_Mode_Constrained);
        cst->SetCstValue(1, value);
        return KyrICstInternal_var(dimension.feature.get())->UpdateDYSConstraint();
    }
    static KyrIDrwDimRepresentation_var RepresentationOf(KyrMfCst* constraint) {
        return KyrIDrwDimRepresentation_var(static_cast<KyrSpecObject*>(constraint));
    }
    // Computes a dimension of the type through the representation, placed through the point.
    static HRESULT Compute(const KyrIDrwDimRepresentation_var& representation, int type, KyrMathPoint2D at,
                           KyrAnnDescription& description) {
        description = KyrAnnDescription(type);
        representation->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3), nullptr,
                                        nullptr, 5.0);
        representation->SetMoveData(AnnPositioningMode(0), KyrDimPositioningDomain(2), 5.0);
        return representation->Compute(description, KyrDrwDimBuildOrigin(10));
    }
};

TEST_F(CstDimRep, ADrivenDistanceIsRecomputedToItsSolvedValueAtTheNewPoints) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
    auto constraint = InView(2, p.get(), q.get());
    Tie(constraint.get());
    ASSERT_EQ(S_OK, DriveTo(40.0));
    KyrMathPoint2D a, b;
    p->GetCoordinates(a);
    q->GetCoordinates(b);
    ASSERT_NEAR(40.0, a.DistanceTo(b), 1e-7);

    KyrIDrwDimRepresentation_var representation = RepresentationOf(constraint.get());
    ASSERT_TRUE(representation);
    KyrAnnDescription description;
    const KyrMathPoint2D at((a.GetX() + b.GetX()) / 2.0, 10.0);
    ASSERT_EQ(S_OK, Compute(representation, 0, at, description));
    EXPECT_NEAR(40.0, description.GetValue(), 1e-7);
    // The extension lines stand on the solved points, the dimension line passes through the point given.
    EXPECT_NEAR(0.0, description.GetPoint(4).DistanceTo(a), 1e-7);
    EXPECT_NEAR(0.0, description.GetPoint(5).DistanceTo(b), 1e-7);
    EXPECT_NEAR(10.0, description.GetPoint(1).GetY(), 1e-7);
    EXPECT_NEAR(10.0, description.GetPoint(2).GetY(), 1e-7);
    // The feature behind the representation is the constraint.
    KyrILinkableObject_var feature;
    EXPECT_EQ(S_OK, representation->GetSpecAsLinkableObject(feature));
    EXPECT_EQ(KyrILinkableObject_var(static_cast<KyrSpecObject*>(constraint.get())).get(), feature.get());
}

// The same distance as a drafting dimension tied to the constraint: built at 30, driven to 40 and solved, its rebuild
// recomputes it through the constraint's representation, and the legacy element it links stands on the solved
// points, its dimension line still through the dimension's position, 10 from them.
TEST_F(CstDimRep, ADrivenDistanceRebuildsItsDimensionAndLegacyElementAtTheSolvedPoints) {
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({30, 0}));
    auto constraint = InView(2, p.get(), q.get());
    Tie(constraint.get());
    // The build recomputes through the representation the constraint answers.
    ASSERT_NE(nullptr, dynamic_cast<KyrDrwCstDimRep*>(RepresentationOf(constraint.get()).get()));
    // A distance measured in the view, made on the constraint (creation type 1), its line 10 above the points.
    SetDimType(0);
    Dimension("DimInst")->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
    ASSERT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
    double d1[2] = {0, 10}, d2[2] = {30, 10}, d3[2] = {15, 10};
    asDimension->GetDimensionLine()->SetPoints(d1, d2, d3);
    double e1[2] = {0, 0}, e2[2] = {30, 0}, ec[2] = {15, 0};
    asDimension->GetExtensionLine()->SetPoints(e1, e2, ec);
    // Placed by its position, which the dimension line passes through.
    ASSERT_EQ(S_OK, KyrIDrwAnnotation_var(dimension.feature.get())->SetPosition(15.0, 10.0));
    // The legacy element the dimension links after a build, checked against the measured points a and b.
    auto expectBuilt = [&](const char* what, const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
        SCOPED_TRACE(what);
        ASSERT_EQ(0, model->Build(10));
        EXPECT_NEAR(a.DistanceTo(b), asDimension->GetValue()->GetValue(), 1e-7);
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        KyrILgcDimension_var element(linked.get());
        ASSERT_TRUE(element);
        // The dimension line: the points moved 10 along the normal of a to b.
        const KyrMathVector2D along = (b - a) * (1.0 / a.DistanceTo(b));
        const KyrMathVector2D normal(-along.GetY(), along.GetX());
        KyrMathPoint2D l1, l2, centre;
        int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
        element->GetDimensionLine(l1, flagA, lineA, l2, flagB, lineB, arc, centre);
        EXPECT_NEAR(0.0, l1.DistanceTo(a + normal * 10.0), 1e-7);
        EXPECT_NEAR(0.0, l2.DistanceTo(b + normal * 10.0), 1e-7);
        // Its sides run from the points to the line's ends.
        KyrMathPoint2D b1, s1, b2, s2;
        int kind = 0;
        element->GetSideGeometry(0, kind, b1, s1, flagA, lineA, b2, s2, flagB, lineB);
        EXPECT_NEAR(0.0, b1.DistanceTo(a), 1e-7);
        EXPECT_NEAR(0.0, b2.DistanceTo(b), 1e-7);
        EXPECT_NEAR(0.0, s1.DistanceTo(l1), 1e-7);
        EXPECT_NEAR(0.0, s2.DistanceTo(l2), 1e-7);
    };
    expectBuilt("measured", {0, 0}, {30, 0});

    ASSERT_EQ(S_OK, DriveTo(40.0));
    KyrMathPoint2D a, b;
    p->GetCoordinates(a);
    q->GetCoordinates(b);
    ASSERT_NEAR(40.0, a.DistanceTo(b), 1e-7);
    expectBuilt("driven to 40 and solved", a, b);
}

TEST_F(CstDimRep, AnAngleDrivenToSixtyDegreesMeasuresAThirdOfPi) {
    auto h = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), v = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
    auto constraint = InView(7, h.get(), v.get());
    Tie(constraint.get());
    ASSERT_EQ(S_OK, DriveTo(60.0));
    KyrIDrwDimRepresentation_var representation = RepresentationOf(constraint.get());
    ASSERT_TRUE(representation);
    // Between the two sides, inside the angle.
    const KyrMathPoint2D at(5.0 * std::cos(KyrPI / 6.0), 5.0 * std::sin(KyrPI / 6.0));
    KyrAnnDescription description;
    ASSERT_EQ(S_OK, Compute(representation, 4, at, description));
    EXPECT_NEAR(KyrPI / 3.0, description.GetValue(), 1e-7);
}

TEST_F(CstDimRep, TheViewIsTheFatherOrElseTheGrandfather) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({25, 0}));
    // Under a feature of the view.
    KyrISpecObject_var between = drawing.MakeFeature("TestPlain", "Between", true);
    auto constraint = Add(new ConstraintDRW("Distance", 2));
    constraint->SetCstElement(1, U(p.get()));
    constraint->SetCstElement(2, U(q.get()));
    ASSERT_EQ(
        S_OK,
        KyrSpecObject::FromComponent(between.get())->AdoptComponent(static_cast<KyrSpecObject*>(constraint.get())));
    KyrAnnDescription description;
    ASSERT_EQ(S_OK, Compute(RepresentationOf(constraint.get()), 0, {12.5, 8.0}, description));
    EXPECT_NEAR(25.0, description.GetValue(), 1e-9);
}

TEST_F(CstDimRep, WithoutAViewNothingIsComputed) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({25, 0}));
    auto constraint = Add(new ConstraintDRW("Distance", 2));
    constraint->SetCstElement(1, U(p.get()));
    constraint->SetCstElement(2, U(q.get()));
    KyrIDrwDimRepresentation_var representation = RepresentationOf(constraint.get());
    ASSERT_TRUE(representation);
    ClearChecks();
    KyrAnnDescription description(0);
    description.SetValue(7.0);
    const KyrMathPoint2D at(1.0, 1.0);
    representation->SetLocationData(const_cast<KyrMathPoint2D*>(&at), KyrDrwDimMeasuringMode(3),
                                    KyrDrwDimRepresentationMode(3), nullptr, nullptr, 5.0);
    representation->SetMoveData(AnnPositioningMode(0), KyrDimPositioningDomain(2), 5.0);
    EXPECT_EQ(E_FAIL, representation->Compute(description, KyrDrwDimBuildOrigin(10)));
    EXPECT_EQ(7.0, description.GetValue());
    // The plane is refused silently: the computation stops before asking for parents.
    EXPECT_TRUE(Checks().empty());
    // Asked directly, the parents are refused with a report, count untouched.
    int count = 9;
    KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
    EXPECT_EQ(E_UNEXPECTED, representation->GetAnnParents(count, parents, description, KyrAnnConfiguration::Default));
    EXPECT_EQ(9, count);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(kSource, Checks()[0].source);
    EXPECT_EQ(KYR_CHECK_NULL_HANDLER, Checks()[0].detail);
}

TEST_F(CstDimRep, ANewRepresentationReportsItsMissingMoveDataAndAnswersTheDefaults) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({25, 0}));
    auto constraint = InView(2, p.get(), q.get());
    KyrIDrwDimRepresentation_var representation = RepresentationOf(constraint.get());
    ClearChecks();
    AnnPositioningMode mode = AnnPositioningMode(7);
    KyrDimPositioningDomain domain = KyrDimPositioningDomain(7);
    double offset = 0.0;
    EXPECT_EQ(S_OK, representation->GetMoveData(mode, domain, offset));
    EXPECT_EQ(0, int(mode));
    EXPECT_EQ(2, int(domain));
    EXPECT_EQ(5.0, offset);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, Checks()[0].kind);
    EXPECT_EQ(kSource, Checks()[0].source);
}

// Reaches the protected hooks of the representation a constraint answers.
struct CstDimRepProbe : KyrDrwCstDimRep {
    static bool Frozen(KyrDrwCstDimRep* representation) { return (representation->*(&CstDimRepProbe::IsAFrozenDim))(); }
    static HRESULT Associativity(KyrDrwCstDimRep* representation, int type, KyrAnnExpert* expert) {
        return (representation->*(&CstDimRepProbe::SetAssociativityPos))(KyrDrwDimType(type), expert);
    }
};

// A constraint whose second expected parent is unavailable (availability 4: none) is frozen; a third element beyond the
// parents its type expects is not looked at.
TEST_F(CstDimRep, AnUnavailableExpectedParentFreezesTheDimension) {
    auto h = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), v = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
    // A missing element is unavailable.
    ASSERT_EQ(4, KyrDrwDimServices::IsParentAvailable(KyrBaseUnknown_var()));
    struct Case {
        const char* what;
        KyrBaseUnknown *e2, *e3;
        bool frozen;
    } cases[] = {{"both available", U(v.get()), nullptr, false},
                 {"the second missing", nullptr, nullptr, true},
                 {"a third beyond the two expected missing", U(v.get()), nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto constraint = InView(7, h.get(), nullptr);
        constraint->SetCstElement(2, c.e2);
        constraint->SetCstElement(3, c.e3);
        KyrIDrwDimRepresentation_var representation = RepresentationOf(constraint.get());
        auto* answered = dynamic_cast<KyrDrwCstDimRep*>(representation.get());
        ASSERT_NE(nullptr, answered);
        EXPECT_EQ(c.frozen, CstDimRepProbe::Frozen(answered));
    }
}

// Only an offset distance measured in true length in the view stores its parents' associativity.
TEST_F(CstDimRep, OnlyAnOffsetDistanceInTrueLengthStoresItsAssociativity) {
    auto p = KyrAdopt(new KyrDMPoint2D({0, 0})), q = KyrAdopt(new KyrDMPoint2D({25, 0}));
    auto constraint = InView(2, p.get(), q.get());
    KyrIDrwDimRepresentation_var representation = RepresentationOf(constraint.get());
    auto* answered = dynamic_cast<KyrDrwCstDimRep*>(representation.get());
    ASSERT_NE(nullptr, answered);
    KyrAnnDescription description;
    ASSERT_EQ(S_OK, Compute(representation, 0, {12.5, 6.0}, description));
    // Measured in mode 3 by Compute; no expert, or a type other than 1: nothing stored.
    EXPECT_EQ(E_FAIL, CstDimRepProbe::Associativity(answered, 1, nullptr));
    EXPECT_EQ(E_FAIL, CstDimRepProbe::Associativity(answered, 0, nullptr));
    double stored = 0.0;
    EXPECT_FALSE(constraint->ReadRealAttribute("DfAssocData1Double", stored));
}
}  // namespace
