// The fillet radius expert through the factory and the whole pipeline: the radius read from the fillet's faces
// (fillet surfaces, legacy connects and variable fillets, generic fillets, profiles), faces found through a draw
// item, an edge in its body or a parent, a parent's furtive circle, and the dimension line starting at that
// radius from the point on the drawn arc.
#include <gtest/gtest.h>

#include <functional>

#include "ScriptedExpertScene.h"
#include "KyrAnn3DElement.h"
#include "KyrAnnExpFillet.h"
#include "KyrAnnParent.h"
#include "KyrBody.h"
#include "KyrDftFurtiveCircle.h"
#include "KyrDrawItemStandIn.h"
#include "KyrFilletSurface.h"
#include "KyrScriptedCell.h"
#include "PointExpectations.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpFillet";
const char* const kUnexpected = "Unexpected error in KyrAnnExpFillet::CheckLocalRules";

// The drawn arc: the quarter about the origin of radius 4 from (4, 0) to (0, 4).
KyrAnn2DGeometry DrawnArc() {
    return KyrAnn2DGeometry(3, {KyrMathPoint2D(0, 0), KyrMathPoint2D(4, 0), KyrMathPoint2D(0, 4)});
}

// The drawn ellipse of an oblique view, semi-axes 4 along x and 2 along y.
KyrAnn2DGeometry DrawnEllipse() {
    KyrAnn2DGeometry ellipse(4, {KyrMathPoint2D(0, 0), KyrMathPoint2D(4, 0), KyrMathPoint2D(0, 2)});
    ellipse.SetClosed(true);
    return ellipse;
}

// How one face is made.
struct FaceSpec {
    enum Kind { FilletRadius, FilletWithout, Legacy, NotAFace } kind;
    double radius = 0.0;
    // Legacy faces: a connect of the radius, else a variable fillet of that minimum (primitive 26), else none.
    bool connect = false, variable = false;
    // Fillet surfaces without a radius: a generic fillet of that minimum, a profile of that radius (0: none).
    double generic = 0.0, profile = 0.0;
};

class Fillet : public ScriptedExpertScene {
protected:
    KyrBaseUnknown_var MakeFace(const FaceSpec& spec) {
        if (spec.kind == FaceSpec::NotAFace) return KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(1)));
        auto* face = new KyrScriptedCell(2);
        KyrBaseUnknown_var held = KyrAdopt(&static_cast<KyrBaseUnknown&>(static_cast<KyrFace&>(*face)));
        auto* surface = new KyrScriptedSurface;
        KyrBaseUnknown_var surfaceHeld = KyrAdopt(static_cast<KyrBaseUnknown*>(surface));
        if (spec.kind == FaceSpec::Legacy) {
            face->SetUnderlyingKind("KyrElement");
            surface->legacy = true;
            surface->connect = spec.connect;
            surface->connectRadius = spec.radius;
            if (spec.variable) KyrScriptedSurface::SetPrimitive(held.get(), 26, spec.radius, spec.radius + 1.0);
        } else {
            surface->fillet = true;
            surface->hasRadius = spec.kind == FaceSpec::FilletRadius;
            surface->radius = spec.radius;
            if (spec.generic > 0.0)
                surface->definition = KyrAdopt(
                    static_cast<KyrBaseUnknown*>(new KyrScriptedGenericFillet(spec.generic, spec.generic * 2)));
            if (spec.profile > 0.0)
                surface->profile = KyrAdopt(static_cast<KyrBaseUnknown*>(
                    new KyrScriptedCircle(KyrMathPoint(0, 0, 0), KyrMathVector(0, 0, 1), spec.profile)));
        }
        face->SetSurface(surfaceHeld.get());
        return held;
    }
    // A selection of the drawn geometry whose draw item lists the faces; with a body when asked.
    void SelectOnDrawItem(const KyrAnn2DGeometry& drawn, const std::vector<FaceSpec>& faces, bool withBody) {
        KyrAnnSelection* selection = Select(drawn, std::nullopt);
        auto* item = new KyrDrawItemStandIn("KyrDrwItemCircle");
        KyrBaseUnknown_var itemHeld = KyrAdopt(static_cast<KyrBaseUnknown*>(item));
        for (const FaceSpec& spec : faces) item->elements.Append(MakeFace(spec));
        selection->SetDrawItem(itemHeld.get());
        if (withBody) {
            KyrBaseUnknown_var body = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedBody));
            selection->SetGeometry(selection->GetElement(), body.get());
        }
    }
};

TEST_F(Fillet, SceneTable) {
    struct Case {
        const char* what;
        KyrAnn2DGeometry drawn;
        std::vector<FaceSpec> faces;
        int version;
        KyrMathPoint2D position;
        int mode;
        int run;
        KyrMathPoint2D p1, p2;
        double value;
        bool reported;
    };
    const FaceSpec r3{FaceSpec::FilletRadius, 3.0};
    const FaceSpec without{FaceSpec::FilletWithout};
    const int current = 64240;
    const Case cases[] = {
        // Measured along (1, 0): the radius point (4, 0) on the arc, the centre at the origin.
        {"two faces of one radius", DrawnArc(), {r3, r3}, current, {5, 1}, 1, 1, {1, 0}, {4, 0}, 3.0, false},
        {"two faces of differing radii",
         DrawnArc(),
         {r3, {FaceSpec::FilletRadius, 3.5}},
         current,
         {5, 1},
         1,
         0,
         {},
         {},
         0.0,
         false},
        {"a face without radius before one with",
         DrawnArc(),
         {{FaceSpec::FilletWithout}, r3},
         51700,
         {5, 1},
         1,
         1,
         {1, 0},
         {4, 0},
         3.0,
         false},
        {"no face gives a radius", DrawnArc(), {without, without}, 51700, {5, 1}, 1, 0, {}, {}, 0.0, false},
        {"an element that is no face",
         DrawnArc(),
         {{FaceSpec::NotAFace}, r3},
         current,
         {5, 1},
         1,
         1,
         {1, 0},
         {4, 0},
         3.0,
         false},
        {"a legacy connect",
         DrawnArc(),
         {{FaceSpec::Legacy, 2.5, true}},
         current,
         {5, 1},
         1,
         1,
         {1.5, 0},
         {4, 0},
         2.5,
         false},
        {"a legacy variable fillet",
         DrawnArc(),
         {{FaceSpec::Legacy, 1.5, false, true}},
         current,
         {5, 1},
         1,
         1,
         {2.5, 0},
         {4, 0},
         1.5,
         false},
        {"a legacy face of neither", DrawnArc(), {{FaceSpec::Legacy, 1.5}}, current, {5, 1}, 1, 0, {}, {}, 0.0, false},
        {"a generic fillet from 51800",
         DrawnArc(),
         {{FaceSpec::FilletWithout, 0.0, false, false, 1.2}},
         current,
         {5, 1},
         1,
         1,
         {2.8, 0},
         {4, 0},
         1.2,
         false},
        {"a generic fillet before 51800",
         DrawnArc(),
         {{FaceSpec::FilletWithout, 0.0, false, false, 1.2}},
         51700,
         {5, 1},
         1,
         0,
         {},
         {},
         0.0,
         false},
        {"a fillet surface read by its profile",
         DrawnArc(),
         {{FaceSpec::FilletWithout, 0.0, false, false, 0.0, 2.2}},
         current,
         {5, 1},
         1,
         1,
         {1.8, 0},
         {4, 0},
         2.2,
         true},
        {"the same before 51800, unreported",
         DrawnArc(),
         {{FaceSpec::FilletWithout, 0.0, false, false, 0.0, 2.2}},
         51700,
         {5, 1},
         1,
         1,
         {1.8, 0},
         {4, 0},
         2.2,
         false},
        // An oblique view draws the fillet as an ellipse: the value stays the faces' radius; the line runs from
        // the point on the ellipse towards its local centre (3, 0).
        {"an oblique view",
         DrawnEllipse(),
         {{FaceSpec::FilletRadius, 4.0}},
         current,
         {4.5, 0},
         3,
         1,
         {0, 0},
         {4, 0},
         4.0,
         false},
        // A curve passes only for a parent or a face seen in the view (3D type 11).
        {"a fillet drawn as a curve of a 2D element",
         KyrAnn2DGeometry(5, {KyrMathPoint2D(4, 0), KyrMathPoint2D(3, 3), KyrMathPoint2D(0, 4)}),
         {r3},
         current,
         {5, 1},
         1,
         0,
         {},
         {},
         0.0,
         false},
        {"a fillet drawn as a line",
         KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(4, 0)}),
         {r3},
         current,
         {5, 1},
         1,
         0,
         {},
         {},
         0.0,
         false},
    };
    for (const Case& c : cases) {
        selections.clear();
        SelectOnDrawItem(c.drawn, c.faces, true);
        const KyrAnnConfiguration configuration(c.version, 0, 1.0, 0);
        std::unique_ptr<KyrAnnExpert> expert = Make(23, c.position, c.mode, 5.0, 0, configuration);
        ASSERT_TRUE(expert) << c.what;
        ClearChecks();
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        const std::vector<CheckReport> reports =
            c.reported ? std::vector<CheckReport>{{"", kUnexpected, kSource}} : std::vector<CheckReport>{};
        EXPECT_EQ(reports, Checks()) << c.what;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_EQ(23, description.GetMode()) << c.what;
        if (!c.run) continue;
        for (int k : {1, 2}) {
            const KyrMathPoint2D expected = k == 1 ? c.p1 : c.p2;
            EXPECT_NEAR(expected.GetX(), description.GetPoint(k).GetX(), 1e-6) << c.what << ", point " << k;
            EXPECT_NEAR(expected.GetY(), description.GetPoint(k).GetY(), 1e-6) << c.what << ", point " << k;
        }
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9) << c.what;
    }
}

// The radius expert on the same selection of the oblique view measures the drawn ellipse: its local circle at
// the end of the major axis, of radius b^2 / a = 1.
TEST_F(Fillet, TheRadiusExpertMeasuresTheDrawnEllipseOfAnObliqueView) {
    SelectOnDrawItem(DrawnEllipse(), {{FaceSpec::FilletRadius, 4.0}}, false);
    std::unique_ptr<KyrAnnExpert> radius = Make(5, KyrMathPoint2D(4.5, 0), 3);
    ASSERT_TRUE(radius);
    ASSERT_EQ(1, radius->Run());
    EXPECT_NEAR(1.0, DescriptionOf(*radius).GetValue(), 1e-6);
}

// Without a draw item the faces are those the selected edge bounds in its body; a parent's are its bounded faces.
TEST_F(Fillet, FacesOfAnEdgeInItsBodyAndOfAParent) {
    auto* body = new KyrScriptedBody;
    KyrBaseUnknown_var bodyHeld = KyrAdopt(static_cast<KyrBaseUnknown*>(body));
    auto* edge = new KyrScriptedCell(1);
    KyrBaseUnknown_var edgeHeld = KyrAdopt(&static_cast<KyrBaseUnknown&>(static_cast<KyrEdge&>(*edge)));
    KyrListValKyrBaseUnknown_var faces;
    faces.Append(MakeFace({FaceSpec::FilletRadius, 2.0}));
    faces.Append(MakeFace({FaceSpec::FilletRadius, 2.0}));
    body->AddEdge(edgeHeld.get(), faces);
    KyrAnnAnnotable::ScriptGeometry(edgeHeld.get(), DrawnArc(), {});

    // A selection of 3D geometry has no draw item of its own.
    auto selection = std::make_unique<KyrAnnSelection>(nullptr, edgeHeld.get(), nullptr, 0);
    selection->SetGeometry(edgeHeld.get(), bodyHeld.get());
    selection->SetType(1);
    auto parent = std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(), edgeHeld.get());
    parent->SetBody(bodyHeld.get());
    auto unbodied = std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(), edgeHeld.get());
    struct Case {
        const char* what;
        KyrAnnAnnotable* annotable;
        int run;
    };
    const Case cases[] = {
        {"a selection of the edge", selection.get(), 1},
        {"a parent on the edge", parent.get(), 1},
        {"a parent without body", unbodied.get(), 0},
    };
    for (const Case& c : cases) {
        KyrAnnAnnotable* annotables[1] = {c.annotable};
        std::unique_ptr<KyrAnnExpert> expert(KyrAnnExpert::Create(KyrDrwDimType(23), KyrMathPlane(), 1, annotables,
                                                                  KyrMathPoint2D(5, 1), AnnPositioningMode(0),
                                                                  KyrAnnConfiguration::Default));
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(S_OK, expert->SetLineDirection(1, 1, nullptr, nullptr)) << c.what;
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        if (!c.run) continue;
        EXPECT_NEAR(2.0, DescriptionOf(*expert).GetValue(), 1e-9) << c.what;
        ExpectNear(KyrMathPoint2D(2, 0), DescriptionOf(*expert).GetPoint(1), c.what);
    }
}

// A parent standing on no faces may be a furtive circle of the drawing: its 2D circle gives the radius; one
// without a circle is reported and refused.
TEST_F(Fillet, AFurtiveCircleOfAParentGivesItsRadius) {
    struct Case {
        const char* what;
        bool withCircle;
        int run;
    };
    const Case cases[] = {{"with its circle", true, 1}, {"without a circle", false, 0}};
    for (const Case& c : cases) {
        KyrBaseUnknown_var furtive = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrDftFurtiveCircle*>(c.withCircle ? new KyrDftFurtiveCircleStandIn(KyrMathPoint2D(0, 0), 3.5)
                                                           : new KyrDftFurtiveCircleStandIn())));
        KyrAnnAnnotable::ScriptGeometry(furtive.get(), DrawnArc(), {});
        auto parent = std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(), furtive.get());
        KyrAnnAnnotable* annotables[1] = {parent.get()};
        std::unique_ptr<KyrAnnExpert> expert(KyrAnnExpert::Create(KyrDrwDimType(23), KyrMathPlane(), 1, annotables,
                                                                  KyrMathPoint2D(5, 1), AnnPositioningMode(0),
                                                                  KyrAnnConfiguration::Default));
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(S_OK, expert->SetLineDirection(1, 1, nullptr, nullptr));
        ClearChecks();
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        if (c.run) {
            EXPECT_NEAR(3.5, DescriptionOf(*expert).GetValue(), 1e-9);
            EXPECT_TRUE(Checks().empty());
        } else {
            ASSERT_EQ(1u, Checks().size());
            EXPECT_EQ("AssertionFailed:NULL_var!=Circle", Checks()[0].detail);
        }
    }
}

// The fillet's rule on what it sees in the view, on the geometry given.
class FilletRulesProbe : public KyrAnnExpFillet {
public:
    using KyrAnnExpFillet::KyrAnnExpFillet;
    HRESULT Rules2D(const KyrAnn2DGeometry& seen) {
        _geometries2D[0] = seen;
        return CheckLocal2DRules();
    }
};

// A fillet seen as a curve passes for a parent or for a face seen in the view (3D type 11), for no other element.
TEST_F(Fillet, AFilletSeenAsACurvePassesForAParentOrAFace) {
    const KyrAnn2DGeometry curve(5, {KyrMathPoint2D(4, 0), KyrMathPoint2D(3, 3), KyrMathPoint2D(0, 4)});
    auto face = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnn3DElement::Script(face.get(),
                            KyrAnn3DElement::CylinderFace(KyrMathPoint(0, 0, 0), KyrMathVector(0, 0, 1), 2.0, 4.0));
    auto edge = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnn3DElement::Script(edge.get(), KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {4, 0, 0}})));
    auto drawn = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnnAnnotable::ScriptGeometry(drawn.get(), curve, {});
    KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), drawn.get());
    KyrAnnSelection ofFace(nullptr, face.get(), nullptr, 0);
    KyrAnnSelection ofEdge(nullptr, edge.get(), nullptr, 0);
    KyrAnnSelection ofDrawing(nullptr, drawn.get(), nullptr, 0);
    struct Case {
        const char* what;
        KyrAnnAnnotable* annotable;
        HRESULT rules;
    };
    const Case cases[] = {
        {"a parent", &parent, S_OK},
        {"a face seen in the view", &ofFace, S_OK},
        {"an edge seen in the view", &ofEdge, E_FAIL},
        {"a 2D element", &ofDrawing, E_FAIL},
    };
    for (const Case& c : cases) {
        KyrAnnAnnotable* annotables[3] = {c.annotable, nullptr, nullptr};
        FilletRulesProbe probe(KyrMathPlane(), 1, annotables, KyrMathPoint2D(5, 1), AnnPositioningMode(0),
                               KyrAnnConfiguration::Default);
        EXPECT_EQ(c.rules, probe.Rules2D(curve)) << c.what;
    }
}
}  // namespace
