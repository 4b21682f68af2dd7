// The curvilinear and arc length expert: a full circle by measuring mode, the dimension line by representation
// mode (horizontal, vertical, following the curve, along its end normals), partial lengths between limiting
// points, the value a producing feature gives in measuring mode 6, and the refused modes and geometries.
#include <gtest/gtest.h>

#include <cmath>

#include "ExpertScene.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnExpCurvilinear.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnParent.h"
#include "KyrGkxObject.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwDimValueProvider.h"
#include "KyrMathConstants.h"
#include "PointExpectations.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpCurvilinear";

class CurvilinearExpert : public ExpertScene {
protected:
    // A selection of an element of the 2D geometry, picked at the point.
    KyrAnnAnnotable* Scripted(const KyrAnn2DGeometry& geometry, const KyrMathPoint2D& pick) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, {});
        return Select(element.get(), pick);
    }
    // A selection of 3D geometry seen in the XY view, its 2D geometry the one given.
    KyrAnn3D2DSelection* Seen(const KyrAnn2DGeometry& geometry2D, const KyrAnn3DGeometry& geometry3D,
                              const KyrMathPoint2D& pick) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry2D, geometry3D);
        elements.push_back(element);
        seen.push_back(std::make_unique<KyrAnn3D2DSelection>(nullptr, element.get(), &pick, 0,
                                                              KyrAnnConfiguration::Default));
        return seen.back().get();
    }
    // The expert of the type on one selection in the modes, run: its description, or none when refused.
    std::optional<KyrAnnDescription> Run(int type, KyrAnnAnnotable* annotable, int measuring, int representation,
                                         const std::optional<KyrMathPoint2D>& position, double offset = 0.0,
                                         const KyrAnnLimitingPoints* limits = nullptr,
                                         KyrAnnAssociativity* record = nullptr, double* computedOffset = nullptr) {
        std::unique_ptr<KyrAnnExpert> expert = Make(type, {annotable}, position, offset);
        if (!expert) return std::nullopt;
        expert->SetLimitingPoints(limits);
        if (FAILED(expert->SetLineDirection(measuring, representation, nullptr, nullptr))) return std::nullopt;
        if (expert->Run() != 1) return std::nullopt;
        if (record) expert->GetAssociativity(1, *record);
        if (computedOffset) {
            KyrDimPositioningDomain domain{};
            expert->GetPositioningData(*computedOffset, domain);
        }
        return DescriptionOf(*expert);
    }
    std::vector<std::unique_ptr<KyrAnn3D2DSelection>> seen;
};

// A full circle measured in the view is an arc length with P3 at its centre; measured in 3D it stays a
// curvilinear length.
TEST_F(CurvilinearExpert, AFullCircleByMeasuringMode) {
    const KyrMathPoint2D centre(1, 2);
    const KyrAnn2DGeometry circle(KyrAnnCircle2D(centre, 5.0));
    const KyrAnn3DGeometry circle3D = KyrAnn3DGeometry::Circle(KyrMathPoint(1, 2, 0), KyrMathVector(0, 0, 1),
                                                               KyrMathVector(1, 0, 0), 5.0);
    struct Case {
        int measuring;
        int type;
        KyrMathPoint2D p3;
    };
    const Case cases[] = {{3, 22, centre}, {5, 3, KyrMathPoint2D()}};
    for (const Case& c : cases) {
        KyrAnnAnnotable* selection = Seen(circle, circle3D, centre + KyrMathVector2D(5, 0));
        const std::optional<KyrAnnDescription> description = Run(3, selection, c.measuring, 3, std::nullopt, 2.0);
        ASSERT_TRUE(description) << "mode " << c.measuring;
        EXPECT_EQ(c.type, description->GetMode()) << "mode " << c.measuring;
        EXPECT_NEAR(10.0 * KyrPI, description->GetValue(), 1e-6) << "mode " << c.measuring;
        ExpectNear(c.p3, description->GetPoint(3), "P3");
        // The dimension line starts and ends at the offset beyond the start, along the outward normal.
        ExpectNear(centre + KyrMathVector2D(5, 0), description->GetPoint(4), "P4");
        ExpectNear(centre + KyrMathVector2D(7, 0), description->GetPoint(1), "P1");
        ExpectNear(centre + KyrMathVector2D(7, 0), description->GetPoint(2), "P2");
    }
}

// An arc: its length, P3 at its centre, moved by the offset along the start normal in representation mode 6.
TEST_F(CurvilinearExpert, AnArcLengthAndItsCentre) {
    struct Case {
        int representation;
        KyrMathPoint2D p3;
    };
    // The arc from (10, 0) to (0, 10) about the origin: u along its chord, v across it towards the centre.
    const KyrMathVector2D v = KyrMathVector2D(-1, -1) * (1.0 / std::sqrt(2.0));
    const Case cases[] = {{3, {0, 0}}, {6, KyrMathPoint2D() + v * 2.0}};
    for (const Case& c : cases) {
        const std::optional<KyrAnnDescription> description =
            Run(22, Arc({0, 0}, 10.0, 0.0, KyrPI / 2.0, KyrMathPoint2D(7, 7)), 3, c.representation, std::nullopt,
                2.0);
        ASSERT_TRUE(description) << "representation " << c.representation;
        EXPECT_EQ(22, description->GetMode());
        EXPECT_NEAR(5.0 * KyrPI, description->GetValue(), 1e-9);
        ExpectNear(c.p3, description->GetPoint(3), "P3");
        ExpectNear(KyrMathPoint2D(10, 0) + v * 2.0, description->GetPoint(1), "P1");
        ExpectNear(KyrMathPoint2D(0, 10) + v * 2.0, description->GetPoint(2), "P2");
        EXPECT_EQ(c.representation, description->GetRepresentation());
    }
}

// The dimension line by representation mode: horizontal (1) or vertical (2) through the positioning point or at
// the offset from the start, along the chord of an open curve at the offset (3), or through the positioning
// point projected on the curve across the chord (6, the nearer extreme standing in off the curve) or to the
// curve's nearest point (7, on the side of the point).
TEST_F(CurvilinearExpert, TheDimensionLineByRepresentationMode) {
    const KyrAnn2DGeometry roof(5, {KyrMathPoint2D(0, 0), KyrMathPoint2D(5, 5), KyrMathPoint2D(10, 0)});
    const KyrAnn2DGeometry slanted(KyrAnnLine2D::Segment(KyrMathPoint2D(0, 0), KyrMathPoint2D(3, 10)));
    const double r2 = std::sqrt(2.0);
    struct Case {
        const char* what;
        KyrAnn2DGeometry geometry;
        int representation;
        std::optional<KyrMathPoint2D> position;
        double offset;
        KyrMathPoint2D p1, p2;
        double computedOffset;
    };
    const Case cases[] = {
        {"vertical, 4 to the right of the start", slanted, 2, KyrMathPoint2D(4, 2), 0.0, {4, 0}, {4, 10}, 4.0},
        {"vertical at the offset", slanted, 2, std::nullopt, -2.0, {-2, 0}, {-2, 10}, -2.0},
        {"horizontal through the point", slanted, 1, KyrMathPoint2D(1, 12), 0.0, {0, 12}, {3, 12}, 12.0},
        {"horizontal at the offset", slanted, 1, std::nullopt, 3.0, {0, 3}, {3, 3}, 3.0},
        {"along the chord, below it", roof, 3, KyrMathPoint2D(5, -3), 0.0, {0, -3}, {10, -3}, -3.0},
        {"across the chord onto the curve", roof, 6, KyrMathPoint2D(5, 8), 0.0, {0, 3}, {10, 3}, 3.0},
        {"beyond the curve: its extreme stands in", roof, 6, KyrMathPoint2D(12, 4), 0.0, {0, 4}, {10, 4}, 4.0},
        {"beyond the curve, below", roof, 6, KyrMathPoint2D(12, -4), 0.0, {0, -4}, {10, -4}, -4.0},
        {"along the end normals, inside", roof, 7, KyrMathPoint2D(2, 4), 0.0, {-1, 1}, {11, 1}, -r2},
    };
    for (const Case& c : cases) {
        double computed = 0.0;
        const std::optional<KyrAnnDescription> description =
            Run(3, Scripted(c.geometry, KyrMathPoint2D(0, 0)), 3, c.representation, c.position, c.offset, nullptr,
                nullptr, &computed);
        ASSERT_TRUE(description) << c.what;
        EXPECT_EQ(3, description->GetMode()) << c.what;
        ExpectNear(c.p1, description->GetPoint(1), c.what);
        ExpectNear(c.p2, description->GetPoint(2), c.what);
        ExpectNear(c.geometry.GetPoints().front(), description->GetPoint(4), c.what);
        ExpectNear(c.geometry.GetPoints().back(), description->GetPoint(5), c.what);
        EXPECT_NEAR(c.computedOffset, computed, 1e-9) << c.what;
        EXPECT_EQ(c.representation, description->GetRepresentation()) << c.what;
    }
}

// A partial length: between two limiting points, or from one to the end nearer the pick; a closed curve picked
// at its end keeps the end the limiting point lies nearer to along the curve.
TEST_F(CurvilinearExpert, PartialLengthsBetweenLimitingPoints) {
    const KyrAnn2DGeometry line(KyrAnnLine2D::Segment(KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)));
    // A loop whose end comes back to within the resolution of its start.
    const KyrAnn2DGeometry loop(5, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0), KyrMathPoint2D(10, 10),
                                    KyrMathPoint2D(0, 10), KyrMathPoint2D(0, 0.0005)});
    struct Case {
        const char* what;
        KyrAnn2DGeometry geometry;
        KyrMathPoint2D pick;
        std::vector<KyrMathPoint2D> limits;
        double value;
        int code;  // the point code recorded, 4 when none is
    };
    const Case cases[] = {
        {"between two limiting points", line, {1, 0}, {{2, 0}, {7, 0}}, 5.0, 4},
        {"to the end nearer the pick", line, {9, 0}, {{4, 0}}, 6.0, 1},
        {"to the start nearer the pick", line, {1, 0}, {{4, 0}}, 4.0, 0},
        {"a loop picked at its end, limited in its first half", loop, {0, 0.0005}, {{10, 5}}, 15.0, 0},
        {"a loop picked at its end, limited in its second half", loop, {0, 0.0005}, {{0, 5}}, 4.9995, 1},
    };
    for (const Case& c : cases) {
        const KyrAnnLimitingPoints limits(&c.limits[0], nullptr, c.limits.size() > 1 ? &c.limits[1] : nullptr,
                                          nullptr);
        KyrAnnAssociativity record;
        const std::optional<KyrAnnDescription> description =
            Run(3, Scripted(c.geometry, c.pick), 3, 3, KyrMathPoint2D(5, 20), 0.0, &limits, &record);
        ASSERT_TRUE(description) << c.what;
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << c.what;
        EXPECT_EQ(c.code, record.GetInt(2)) << c.what;
    }
}

// Measuring mode 6: the value of the feature that selected the 3D element, through its access; each missing
// link is a failed check of its own, and the run fails.
TEST_F(CurvilinearExpert, MeasuringModeSixTakesTheProducingFeaturesValue) {
    const KyrAnn2DGeometry line(KyrAnnLine2D::Segment(KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)));
    const KyrAnn3DGeometry line3D(2, {KyrMathPoint(0, 0, 0), KyrMathPoint(10, 0, 0)});
    enum Link { None, NoFeature, NotProvider, Provider, FailingProvider };
    struct Case {
        const char* what;
        Link link;
        const char* detail;  // null: no report
        bool run;
    };
    const Case cases[] = {
        {"no access to the element", None, "BRepAccess cannot be retrieved", false},
        {"no selecting feature", NoFeature, "Impossible to access the selecting feature", false},
        {"a feature that gives no value", NotProvider,
         "In this measuring mode selecting feature must implement KyrIDrwDimValueProvider", false},
        {"a feature that gives its value", Provider, nullptr, true},
        {"a feature that fails to give it", FailingProvider, nullptr, false},
    };
    for (const Case& c : cases) {
        KyrAnn3D2DSelection* selection = Seen(line, line3D, KyrMathPoint2D(5, 0));
        KyrBaseUnknown_var feature, access;
        switch (c.link) {
            case None: break;
            case NoFeature: access = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrBRepAccessStandIn())); break;
            case NotProvider: feature = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject)); break;
            case Provider: feature = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDimValueProviderStandIn(12.5))); break;
            case FailingProvider:
                feature = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDimValueProviderStandIn(12.5, E_FAIL)));
                break;
        }
        if (feature) access = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrBRepAccessStandIn(feature.get())));
        selection->SetLinkTo3D(access.get());
        ClearChecks();
        const std::optional<KyrAnnDescription> description = Run(3, selection, 6, 3, KyrMathPoint2D(5, 3));
        EXPECT_EQ(c.run, description.has_value()) << c.what;
        if (description) {
            EXPECT_NEAR(12.5, description->GetValue(), 1e-12) << c.what;
        }
        const std::vector<CheckReport> expected =
            c.detail ? std::vector<CheckReport>{{"BOOL IS FALSE", c.detail, kSource}} : std::vector<CheckReport>{};
        EXPECT_EQ(expected, Checks()) << c.what;
    }
}

// Refusals: measuring mode 3 with representation mode 5 and a geometry the type does not measure.
TEST_F(CurvilinearExpert, RefusedModesAndGeometries) {
    const KyrAnn2DGeometry line(KyrAnnLine2D::Segment(KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)));
    const KyrAnn2DGeometry curve(5, {KyrMathPoint2D(0, 0), KyrMathPoint2D(5, 5), KyrMathPoint2D(10, 0)});
    const KyrAnn2DGeometry point(1, {KyrMathPoint2D(1, 1)});
    struct Case {
        const char* what;
        int type;
        KyrAnn2DGeometry geometry;
        int representation;
        bool reported;
    };
    const Case cases[] = {
        {"measuring mode 3 in representation mode 5", 3, line, 5, true},
        {"an arc length of a curve", 22, curve, 3, false},
        {"the length of a point", 3, point, 3, false},
    };
    for (const Case& c : cases) {
        ClearChecks();
        EXPECT_FALSE(Run(c.type, Scripted(c.geometry, KyrMathPoint2D(1, 1)), 3, c.representation,
                         KyrMathPoint2D(5, 5)))
            << c.what;
        const std::vector<CheckReport> expected =
            c.reported ? std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}} : std::vector<CheckReport>{};
        EXPECT_EQ(expected, Checks()) << c.what;
    }
}
// A parent keeps the end its record codes; a code that is neither end is reported and the start kept.
TEST_F(CurvilinearExpert, APartialLengthOnAParentKeepsTheEndItsRecordCodes) {
    const KyrAnn2DGeometry line(KyrAnnLine2D::Segment(KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)));
    struct Case {
        int code;
        double value;
        bool reported;
    };
    const Case cases[] = {{0, 4.0, false}, {1, 6.0, false}, {5, 4.0, true}};
    for (const Case& c : cases) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), line, {});
        KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), element.get());
        KyrAnnAssociativity record;
        record.SetInt(2, c.code);
        parent.SetAssociativity(record);
        const KyrMathPoint2D limit(4, 0);
        const KyrAnnLimitingPoints limits(&limit, nullptr, nullptr, nullptr);
        ClearChecks();
        const std::optional<KyrAnnDescription> description =
            Run(3, &parent, 3, 3, KyrMathPoint2D(5, 20), 0.0, &limits);
        ASSERT_TRUE(description) << "code " << c.code;
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << "code " << c.code;
        const std::vector<CheckReport> expected =
            c.reported ? std::vector<CheckReport>{{"BOOL IS FALSE",
                                                   "Bad dimension associativity value in "
                                                   "KyrAnnExpCurvilinear::Generate2D()",
                                                   kSource}}
                       : std::vector<CheckReport>{};
        EXPECT_EQ(expected, Checks()) << "code " << c.code;
    }
}

// A partial true-3D length: the 3D line relimited between its limiting points, or from one to the end nearer the
// pick as the view shows it, measured along the relimited line.
TEST_F(CurvilinearExpert, APartialTrueLengthRelimitsTheThreeDCurve) {
    const KyrAnn3DGeometry line3D(2, {KyrMathPoint(0, 0, 0), KyrMathPoint(10, 0, 5)});
    const KyrAnn2DGeometry line(KyrAnnLine2D::Segment(KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)));
    const double along = std::sqrt(125.0) / 10.0;  // 3D length per unit of x
    struct Case {
        const char* what;
        KyrMathPoint2D pick;
        std::vector<KyrMathPoint> limits;
        double value;
    };
    const Case cases[] = {
        {"between two limiting points", {1, 0}, {{2, 0, 1}, {7, 0, 3.5}}, 5.0 * along},
        {"to the end nearer the pick", {9, 0}, {{4, 0, 2}}, 6.0 * along},
        {"to the start nearer the pick", {1, 0}, {{4, 0, 2}}, 4.0 * along},
    };
    for (const Case& c : cases) {
        const KyrMathPoint2D first2D(c.limits[0].GetX(), c.limits[0].GetY());
        const bool two = c.limits.size() > 1;
        const KyrMathPoint2D second2D = two ? KyrMathPoint2D(c.limits[1].GetX(), c.limits[1].GetY()) : first2D;
        const KyrAnnLimitingPoints limits(&first2D, &c.limits[0], two ? &second2D : nullptr,
                                          two ? &c.limits[1] : nullptr);
        const std::optional<KyrAnnDescription> description =
            Run(3, Seen(line, line3D, c.pick), 5, 3, KyrMathPoint2D(5, 20), 0.0, &limits);
        ASSERT_TRUE(description) << c.what;
        EXPECT_EQ(3, description->GetMode()) << c.what;
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << c.what;
    }
}
}  // namespace
