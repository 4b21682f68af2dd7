// The angle-sector recovery of an angle dimension being isolated: the representation of its constraint is
// computed for the stored sector, then for the others, and the sector that gives back the saved value and points
// (else the nearest dimension line) is stored. The constraint is a 2D angle constraint of the view between two
// lines through the origin; the saved look is what that constraint computes in a sector, and the sector the
// constraint's representation computed last tells where the search stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "KyrAnnDescription.h"
#include "KyrDMGeometry2D.h"
#include "KyrDibTolerances.h"
#include "KyrDictionary.h"
#include "KyrDrwCstDimRep.h"
#include "KyrDrwDimIsolate.h"
#include "KyrError.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrMathConstants.h"
#include "KyrRegistration.h"
#include "SketchConstraint.h"
#include "contracts/TestDimensionFixture.h"

namespace {
const double t = KyrDibTolerances::GetTolerance(1);
constexpr double kOpening = 0.5;
// Where the dimension stands, and the radius of its dimension line: what the recovery hands the representation.
const KyrMathPoint2D kPosition(3.0, 4.0);
constexpr double kRadius = 10.0;

// The look a dimension holds: value, dimension-line points L1, L2, LC and extension-line anchors X1, X2, XC.
struct Look {
    double value = 0;
    KyrMathPoint2D l1, l2, lc, x1, x2, xc;
};
KyrMathPoint2D Mid(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return KyrMathPoint2D((a.GetX() + b.GetX()) * 0.5, (a.GetY() + b.GetY()) * 0.5);
}

class AngleSectorRecovery : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        SetDimType(4);
        ASSERT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
        KyrIDrwAnnotation_var annotation(dimension.feature.get());
        ASSERT_TRUE(annotation);
        ASSERT_EQ(S_OK, annotation->SetPosition(kPosition.GetX(), kPosition.GetY()));
        constraint = AngleOf(kOpening);
        ASSERT_TRUE(constraint);
        SetHolder(constraint.get());
    }
    void TearDown() override {
        constraint = nullptr;
        lines.clear();
        TestDimensionFixture::TearDown();
    }
    // The view's 2D angle constraint between the line along x and the line turned by the opening, both from the
    // origin.
    KyrISpecObject_var AngleOf(double opening) {
        auto line = [&](double angle) {
            auto made = KyrAdopt(new KyrDMLine2D({0, 0}, {20 * std::cos(angle), 20 * std::sin(angle)}));
            lines.push_back(KyrBaseUnknown_var(static_cast<IDMCurve2D*>(made.get())));
            return lines.back();
        };
        return MakeSketchConstraint(drawing, 7, {line(0.0), line(opening)});
    }
    KyrIDrwDimRepresentation_var Representation() const {
        KyrIDrwDimRepresentation_var representation(constraint.get());
        EXPECT_TRUE(representation);
        return representation;
    }
    // What the constraint computes in the sector, from the position and radius the recovery gives it.
    Look In(int sector) const {
        Look look;
        KyrIDrwDimRepresentation_var representation = Representation();
        if (!representation) return look;
        KyrAnnDescription description(4, KyrAnnConfiguration(model->GetDimStyleVersion(), 0, 1, 0));
        KyrMathPoint2D at = kPosition;
        double direction[2] = {0, 0};
        representation->SetAngularSector(KyrDrwDimAngleSector(sector));
        representation->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3), direction,
                                        nullptr, 5.0);
        double shift = 0;
        KyrDimPositioningDomain domain{};
        asDimension->GetDimensionLine()->GetPositioningInformations(shift, domain);
        representation->SetMoveData(AnnPositioningMode(3), domain, kRadius);
        EXPECT_EQ(S_OK, representation->Compute(description, KyrDrwDimBuildOrigin(10))) << sector;
        look.value = description.GetValue();
        look.l1 = description.GetPoint(1);
        look.l2 = description.GetPoint(2);
        look.lc = description.GetPoint(3);
        look.x1 = description.GetPoint(4);
        look.x2 = description.GetPoint(5);
        look.xc = description.GetPoint(6);
        return look;
    }
    // The dimension holds the look.
    void Holds(const Look& look) const {
        asDimension->GetValue()->SetValue(look.value);
        double l1[2] = {look.l1.GetX(), look.l1.GetY()}, l2[2] = {look.l2.GetX(), look.l2.GetY()},
               lc[2] = {look.lc.GetX(), look.lc.GetY()};
        asDimension->GetDimensionLine()->SetPoints(l1, l2, lc);
        double x1[2] = {look.x1.GetX(), look.x1.GetY()}, x2[2] = {look.x2.GetX(), look.x2.GetY()},
               xc[2] = {look.xc.GetX(), look.xc.GetY()};
        asDimension->GetExtensionLine()->SetPoints(x1, x2, xc);
    }
    int Sector() const {
        int sector = -1;
        asDimension->GetAngleSector(sector);
        return sector;
    }
    // The sector the constraint's representation computed last.
    int LastComputed() const {
        KyrDrwDimAngleSector sector = KyrDrwDimAngleSector(-1);
        KyrIDrwDimRepresentation_var representation = Representation();
        if (representation) representation->GetComputedSector(sector);
        return sector;
    }
    HRESULT Recover(double oldValue) const {
        return KyrDrwDimIsolateSteps::RecoverAngleSector(dimension.feature.get(), oldValue);
    }

    std::vector<KyrBaseUnknown_var> lines;
    KyrISpecObject_var constraint;
};

// The sectors of the two lines: four values, each in two sectors whose lines point opposite ways.
TEST_F(AngleSectorRecovery, TheConstraintsSectorsGiveFourValuesEachTwice) {
    const double opening[8] = {kOpening, KyrPI - kOpening, kOpening, KyrPI - kOpening,
                               2 * KyrPI - kOpening, KyrPI + kOpening, 2 * KyrPI - kOpening, KyrPI + kOpening};
    for (int sector = 0; sector < 8; ++sector) {
        const Look look = In(sector);
        EXPECT_NEAR(opening[sector], look.value, 1e-9) << sector;
        EXPECT_NEAR(kRadius, look.l1.DistanceTo({0, 0}), 1e-9) << sector;
        EXPECT_EQ(sector, LastComputed());
    }
    EXPECT_GT(In(0).l1.DistanceTo(In(2).l1), 1.0);
}

TEST_F(AngleSectorRecovery, WhatTheSavedLookGivesBack) {
    struct Case {
        const char* name;
        int type, current;
        std::function<Look()> held;  // computed before the recovery
        int sector;                  // stored after it
        int lastComputed;            // the sector the representation computed last
    };
    const std::vector<Case> cases = {
        {"not an angle: nothing computed", 0, 2, [&] { return In(4); }, 2, 4},
        {"the current sector gives back the value and the first point: nothing else computed", 4, 2,
         [&] {
             Look look = In(2);
             look.l1 = look.l1 + KyrMathVector2D(0.5 * t, 0);
             look.l2 = KyrMathPoint2D(50, 50);
             look.x1 = look.x2 = KyrMathPoint2D(-50, 50);
             return look;
         },
         2, 2},
        {"the value back but not the first point: the search stops at the first full match", 4, 2,
         [&] { return In(0); }, 0, 0},
        {"a full match stops the search at once", 4, 1, [&] { return In(4); }, 4, 4},
        {"value matches with an anchor off: the nearest dimension line", 4, 1,
         [&] {
             Look look = In(6);
             look.x1 = look.x1 + KyrMathVector2D(3, 3);
             return look;
         },
         6, 7},
        {"no value given back: the sector stays", 4, 1,
         [&] {
             Look look = In(4);
             look.value += 2 * t;
             return look;
         },
         1, 7},
        {"a value match whose line lies farther than the kind-0 tolerance: the sector stays", 4, 1,
         [&] {
             Look look = In(4);
             // The whole line moved away, its radius kept.
             look.l1 = look.l1 + KyrMathVector2D(4.0e6, 0);
             look.l2 = look.l2 + KyrMathVector2D(4.0e6, 0);
             look.lc = look.lc + KyrMathVector2D(4.0e6, 0);
             return look;
         },
         1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDimType(4);
        asDimension->SetAngleSector(c.current);
        ASSERT_EQ(c.current, Sector());
        const Look held = c.held();
        Holds(held);
        SetDimType(c.type);
        EXPECT_EQ(S_OK, Recover(held.value));
        EXPECT_EQ(c.sector, Sector());
        EXPECT_EQ(c.lastComputed, LastComputed());
    }
}

// Two sectors give the value back, neither the points: the one whose dimension line's middle lies nearer the
// saved one wins; at equal distances the lower.
TEST_F(AngleSectorRecovery, OfValueMatchesTheNearerLineWinsAndATieKeepsTheLower) {
    const Look zero = In(0), two = In(2);
    const KyrMathPoint2D m0 = Mid(zero.l1, zero.l2), m2 = Mid(two.l1, two.l2);
    ASSERT_GT(m0.DistanceTo(m2), 1.0);
    // A saved line crossing neither sector's ends, its middle where the row puts it.
    auto around = [&](const KyrMathPoint2D& middle) {
        Look look = zero;
        look.l1 = middle + KyrMathVector2D(0, 1);
        look.l2 = middle + KyrMathVector2D(0, -1);
        return look;
    };
    struct Case {
        const char* name;
        KyrMathPoint2D middle;
        int sector;
    };
    const KyrMathPoint2D half(0.5 * (m0.GetX() + m2.GetX()), 0.5 * (m0.GetY() + m2.GetY()));
    const Case cases[] = {
        {"nearer sector 2's line", m2 + KyrMathVector2D(0.1, 0), 2},
        {"nearer sector 0's line", m0 + KyrMathVector2D(0.1, 0), 0},
        {"as near both", half, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Look held = around(c.middle);
        const KyrMathPoint2D mid = Mid(held.l1, held.l2);
        if (c.middle.GetX() == half.GetX()) {
            ASSERT_EQ(mid.DistanceTo(m0), mid.DistanceTo(m2));
        }
        asDimension->SetAngleSector(1);
        Holds(held);
        EXPECT_EQ(S_OK, Recover(held.value));
        EXPECT_EQ(c.sector, Sector());
        EXPECT_EQ(7, LastComputed());
    }
}

// An opening of about one and a half tolerances, so that a value one tolerance off the sector's is exact: the
// current sector is accepted at that difference, a candidate refused.
TEST_F(AngleSectorRecovery, AValueExactlyOneToleranceOffKeepsTheCurrentSectorAndRefusesACandidate) {
    constraint = AngleOf(1.5 * t);
    ASSERT_TRUE(constraint);
    SetHolder(constraint.get());
    const Look zero = In(0), two = In(2);
    const double oldValue = zero.value - t;
    ASSERT_EQ(t, std::fabs(oldValue - zero.value));
    ASSERT_EQ(t, std::fabs(oldValue - two.value));

    asDimension->SetAngleSector(0);
    Holds(zero);
    EXPECT_EQ(S_OK, Recover(oldValue));
    EXPECT_EQ(0, Sector());
    EXPECT_EQ(0, LastComputed());

    asDimension->SetAngleSector(1);
    Holds(zero);
    EXPECT_EQ(S_OK, Recover(oldValue));
    EXPECT_EQ(1, Sector());
    EXPECT_EQ(7, LastComputed());
    // Half a tolerance off, the candidate is taken.
    EXPECT_EQ(S_OK, Recover(zero.value - 0.5 * t));
    EXPECT_EQ(0, Sector());
}

// The representation keeps the move data the recovery gave it: positioning mode 3 and the radius from the saved
// line's third point to its first.
TEST_F(AngleSectorRecovery, TheRepresentationIsPreparedFromTheSavedLook) {
    asDimension->SetAngleSector(2);
    Look held = In(2);
    // The saved line twice as far out: the radius handed on is the saved one, and the computation gives the
    // saved ends back.
    held.l1 = held.lc + (held.l1 - held.lc) * 2.0;
    held.l2 = held.lc + (held.l2 - held.lc) * 2.0;
    Holds(held);
    EXPECT_EQ(S_OK, Recover(held.value));
    EXPECT_EQ(2, Sector());
    AnnPositioningMode mode{};
    KyrDimPositioningDomain domain{};
    double offset = 0;
    ASSERT_EQ(S_OK, Representation()->GetMoveData(mode, domain, offset));
    EXPECT_EQ(3, int(mode));
    EXPECT_NEAR(held.l1.DistanceTo(held.lc), offset, 1e-9);
}

// A failed computation answers E_FAIL and leaves the sector: the first, on parallel lines no sector measures;
// one of the search, through a representation failing in one sector.
TEST_F(AngleSectorRecovery, AFailedComputationFailsAndLeavesTheSector) {
    asDimension->SetAngleSector(1);
    const Look held = In(4);
    Holds(held);
    auto parallel = KyrAdopt(new KyrDMLine2D({0, 5}, {20, 5}));
    KyrISpecObject_var onParallels = MakeSketchConstraint(
        drawing, 7, {lines[0], KyrBaseUnknown_var(static_cast<IDMCurve2D*>(parallel.get()))});
    ASSERT_TRUE(onParallels);
    SetHolder(onParallels.get());
    EXPECT_EQ(E_FAIL, Recover(held.value));
    EXPECT_EQ(1, Sector());
}

// No real angle constraint computes in some sectors and fails in another: the library's representation of a
// sketch constraint, failing while sector 3 is set, stands for one.
class FailingInSectorThree : public KyrDrwCstDimRep {
public:
    HRESULT SetAngularSector(KyrDrwDimAngleSector sector) override {
        _sector = sector;
        return KyrDrwCstDimRep::SetAngularSector(sector);
    }
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin) override {
        return _sector == 3 ? E_FAIL : KyrDrwCstDimRep::Compute(description, origin);
    }

private:
    int _sector = -1;
};

TEST_F(AngleSectorRecovery, AFailedComputationOfTheSearchFailsAndLeavesTheSector) {
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "ConstraintDRW", IID_KyrIDrwDimRepresentation,
                        [] { return static_cast<KyrBaseUnknown*>(new FailingInSectorThree); },
                        [](KyrBaseUnknown* object) -> void* {
                            auto* typed = dynamic_cast<FailingInSectorThree*>(object);
                            return typed ? static_cast<KyrIDrwDimRepresentation*>(typed) : nullptr;
                        },
                        true));
    asDimension->SetAngleSector(1);
    const Look held = In(4);
    Holds(held);
    EXPECT_EQ(E_FAIL, Recover(held.value));
    EXPECT_EQ(1, Sector());
    EXPECT_EQ(2, LastComputed());
}

// Without constraint, E_FAIL and nothing computed; a host error raised in the guard answers E_FAIL too.
TEST_F(AngleSectorRecovery, NoConstraintOrARaisedErrorFails) {
    asDimension->SetAngleSector(1);
    const Look held = In(4);
    Holds(held);
    SetHolder(nullptr);
    EXPECT_EQ(E_FAIL, Recover(held.value));
    EXPECT_EQ(4, LastComputed());
    SetHolder(constraint.get());
    GkxTkCompatCtx::RaiseOnOpen(1);
    EXPECT_EQ(E_FAIL, Recover(held.value));
    GkxTkCompatCtx::RaiseOnOpen(0);
    EXPECT_EQ(4, LastComputed());
    EXPECT_EQ(1, Sector());
}

// Something that is no dimension: E_INVALIDARG.
TEST_F(AngleSectorRecovery, NoDimensionIsAnInvalidArgument) {
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimIsolateSteps::RecoverAngleSector(constraint.get(), 0.5));
}
}  // namespace
