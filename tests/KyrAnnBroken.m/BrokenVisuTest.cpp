// The display of annotation breaks: the legacy element drawn by its annotation representation under the view's
// angle and the annotation scale, placed by the break's own scale, orientation, position and mirroring in a bag;
// every way out of the build puts the legacy settings back and closes the read context; status colours reach
// the representation whether it stands alone or inside its bag.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Kyr2DAnnotationRep.h"
#include "Kyr2DDimensionsSystemRep.h"
#include "Kyr2DRep.h"
#include "KyrAnnColorStatusChanged.h"
#include "KyrDrwAnnBrokenFactory.h"
#include "KyrDrwAnnBrokenVisu.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDibTolerances.h"
#include "KyrDrwView.h"
#include "KyrExtIVisu.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcState.h"
#include "KyrNotification.h"
#include "KyrSysSettingRepository.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBrokenVisu";
const double kPi = 3.14159265358979323846;

// The legacy visualisation as a whole, compared field by field.
bool SameVisu(const KyrLgcVisu& a, const KyrLgcVisu& b) {
    // Exact comparison is meant even for the floats: the caller's values should come back as they
    // were, not be computed again. A field added to KyrLgcVisu has to be added here and in
    // CallersVisu, or a build that fails to put it back would go unnoticed.
    return a.scale == b.scale && a.factor == b.factor && std::equal(a.matrix, a.matrix + 15, b.matrix) &&
           a.pair[0] == b.pair[0] && a.pair[1] == b.pair[1] && std::equal(a.window, a.window + 6, b.window) &&
           a.flag1 == b.flag1 && a.flag2 == b.flag2;
}

// A visualisation no build sets: what a caller had in force before.
KyrLgcVisu CallersVisu() {
    // The values are chosen to differ from what a build sets, so a field that is not restored
    // shows up. The window runs 100, 200 up to 600 where a build passes -32767 and 32767, and the
    // flags are 0 and 2 where it passes 1 and 1.
    KyrLgcVisu visu;
    visu.scale = 0.25f;
    visu.factor = 3.0f;
    for (int i = 0; i < 15; ++i) visu.matrix[i] = static_cast<float>(i) + 0.5f;
    visu.pair[0] = -7.0;
    visu.pair[1] = 11.0;
    for (int i = 0; i < 6; ++i) visu.window[i] = 100 * (i + 1);
    visu.flag1 = 0;
    visu.flag2 = 2;
    return visu;
}

KyrSysSettingRepository* Options() {
    return KyrSysSettingRepository::GetRepository("DraftingOptions");
}

// The element's representation in what a build answered: the representation itself, or the one child of the
// placement bag; null otherwise.
Kyr2DAnnotationRep* Drawn(KyrRep* rep) {
    // A null argument gives null too, since dynamic_cast passes null through. So does a dimension
    // system's representation, which is of another class; tests of systems therefore cast the
    // child themselves.
    if (auto* bag = dynamic_cast<Kyr2DBagRep*>(rep))
        return bag->GetChildren().size() == 1 ? dynamic_cast<Kyr2DAnnotationRep*>(bag->GetChildren()[0]) : nullptr;
    return dynamic_cast<Kyr2DAnnotationRep*>(rep);
}

// The representation is dereferenced unchecked, so a caller asserts it is not null first. Alpha is
// fetched because GetColor requires it, but is not compared.
void ExpectColour(const Kyr2DAnnotationRep* rep, unsigned r, unsigned g, unsigned b) {
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    rep->GetAttributeSet().GetColor(red, green, blue, alpha);
    EXPECT_EQ(r, red);
    EXPECT_EQ(g, green);
    EXPECT_EQ(b, blue);
}
}  // namespace

// The tests share one pattern: Make links a break to a legacy element, Place optionally gives it a
// placement, Build runs the display, and the journal in KyrLgcState tells which legacy calls were
// made, with what arguments and in what order. A test that reads the journal clears it just before
// Build, so that calls from its own preparation are not counted as the build's.
class BrokenVisu : public VelmoraTest {
protected:
    void SetUp() override {
        model = drawing.LegacyModel();
        ASSERT_NE(nullptr, model);
        KyrvaModel::SetCurrent(model);
        Options()->WriteSetting("DimDesignMode", 0);  // no status colours unless a test sets them
    }

    // A break of that stored type (10 x mirrored + kind) and context, linked to a new legacy element of its kind;
    // a dimension's element has its own text element. In the view unless told otherwise.
    struct Break {
        KyrISpecObject_var feature;
        KyrIDrwAnnBroken_var broken;
        int element = 0;  // the legacy element
        int text = 0;     // its text element (giucnz), 0 for a system
    };
    // The stored type splits by tens: 12 is a mirrored break of kind 2, a text, and 2 the same
    // break unmirrored. Kind 1 is a dimension and kind 3 a dimension system; any other kind would
    // get a text element here.
    Break Make(int type, unsigned short context = 0, bool inView = true) {
        Break made;
        made.feature = drawing.Instanciate("DrwAnnBroken", "Break", inView);
        made.broken = KyrIDrwAnnBroken_var(made.feature.get());
        KyrISpecAttrAccess_var access(made.feature.get());
        access->SetInteger(KyrAdopt(access->GetAttrKey("DrwAnnBrokenType")), type);
        KyrIProperty_var(made.feature.get())->SetShortProperty("Context", context);
        const int kind = type % 10;
        const char* lateType = kind == 1 ? KyrLgcDimensionType : kind == 3 ? KyrLgcDimSystemType : KyrLgcTextType;
        // This reference is written to again after the second CreateElement below, so the model
        // must keep its elements in place when one is added.
        KyrLgcElement& element = model->CreateElement(lateType);
        made.element = element.number;
        if (kind == 1) {
            KyrLgcElement& text = model->CreateElement(KyrLgcTextType);
            text.owner = element.number;
            element.textElement = text.number;
            made.text = text.number;
        } else if (kind == 2) {
            made.text = element.number;
        }
        // The link is what leads a build from the break to its legacy element; a break whose link
        // is removed draws an empty bag.
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(made.feature.get()),
                                                 KyrILinkableObject_var(model->GetEntity(made.element)->GetPlug()));
        return made;
    }
    // Storing VisualScale is what makes a build answer a bag. Scale 1 with orientation 0 at the
    // origin still gives one, while a break that has a position but no VisualScale is drawn
    // without.
    void Place(const Break& b, double scale, double orientation, double x, double y) {
        KyrISpecAttrAccess_var access(b.feature.get());
        access->SetDouble(KyrAdopt(access->GetAttrKey("VisualScale")), scale);
        b.broken->SetOrientation(orientation);
        b.broken->SetPosition(x, y);
    }
    // The representation outlives the handle used here, and the caller calls Destroy on it. Null
    // comes back either from the build itself or when the interface is missing, and the latter
    // also records a failure.
    static KyrRep* Build(const Break& b) {
        KyrI2DGeoVisu_var visu(b.feature.get());
        EXPECT_TRUE(visu);
        return visu ? visu->BuildRep() : nullptr;
    }
    // The pointer is used after the local handle is gone, so a test keeps the Break, and with it
    // the feature, in scope for as long as it uses the extension. It is null when the display is
    // of another class.
    static KyrExtIVisu* Extension(const Break& b) {
        KyrI2DGeoVisu_var visu(b.feature.get());
        return dynamic_cast<KyrExtIVisu*>(visu.get());
    }
    // The calls' names in the journal, and the position of the first call of a name from a position on.
    static std::vector<std::string> Calls() { return KyrLgcState::Get().CallNames(); }
    // A name that is not found gives calls.size(), which is past every real position. A call that
    // must be present therefore has to stand on the left of some EXPECT_LT, where its absence
    // fails, or be counted separately. The start position must not exceed calls.size().
    static long At(const std::vector<std::string>& calls, const char* name, long from = 0) {
        return std::find(calls.begin() + from, calls.end(), name) - calls.begin();
    }
    // The journalled calls of one name, in order.
    static std::vector<KyrLgcCall> CallsOf(const char* name) {
        std::vector<KyrLgcCall> found;
        for (const KyrLgcCall& call : KyrLgcState::Get().journal)
            if (call.name == name) found.push_back(call);
        return found;
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
};

TEST_F(BrokenVisu, TheBagPlacesTheBreakByItsScaleOrientationPositionAndMirroring) {
    struct Case {
        double scale, orientation;
        bool mirrored;
        double x, y;
    };
    // Without mirroring the first axis is scale * (cos, sin) and the second scale * (-sin, cos).
    // The case with scale 1 and pi / 2 gives (0, 1) and (-1, 0), with the origin at (-3, 4).
    const Case cases[] = {{1.0, 0.0, false, 0.0, 0.0},      {2.0, 0.0, false, 5.0, 7.0},
                          {1.0, kPi / 2, false, -3.0, 4.0}, {0.5, kPi / 6, false, 10.0, -20.0},
                          {1.0, kPi, true, 1.0, 2.0},       {3.0, 3 * kPi / 2, true, 0.0, 8.0},
                          {1.5, 1.0, true, -6.5, 2.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.orientation) + " " + std::to_string(c.mirrored));
        Break b = Make(c.mirrored ? 12 : 2);
        Place(b, c.scale, c.orientation, c.x, c.y);
        KyrRep* rep = Build(b);
        auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
        ASSERT_NE(nullptr, bag);
        ASSERT_NE(nullptr, bag->GetMatrix());
        KyrMathVector2Df first, second;
        KyrMathPoint2Df origin;
        bag->GetMatrix()->GetComponents(first, second, origin);
        // Mirroring reverses the first axis and leaves the second. For the case with scale 1 and
        // pi the first axis becomes -1 * (-1, 0) = (1, 0) and the second stays (0, -1).
        const double sign = c.mirrored ? -1.0 : 1.0;
        // The rounding error of an axis grows with its length, so the tolerance follows the scale:
        // 3e-5 at scale 3. The origin is not multiplied by the scale and keeps a fixed tolerance.
        const double tolerance = 1e-5 * c.scale;
        EXPECT_NEAR(sign * c.scale * std::cos(c.orientation), first.GetX(), tolerance);
        EXPECT_NEAR(sign * c.scale * std::sin(c.orientation), first.GetY(), tolerance);
        EXPECT_NEAR(-c.scale * std::sin(c.orientation), second.GetX(), tolerance);
        EXPECT_NEAR(c.scale * std::cos(c.orientation), second.GetY(), tolerance);
        EXPECT_NEAR(c.x, origin.GetX(), 1e-5);
        EXPECT_NEAR(c.y, origin.GetY(), 1e-5);
        // The bag holds the element's representation, made for the break.
        ASSERT_EQ(1u, bag->GetChildren().size());
        auto* drawn = dynamic_cast<Kyr2DAnnotationRep*>(bag->GetChildren()[0]);
        ASSERT_NE(nullptr, drawn);
        EXPECT_EQ(b.element, drawn->GetElementNumber());
        EXPECT_EQ(Kyr2DAnnotationRep::LegacyElement, drawn->GetVisuContext());
        ASSERT_NE(nullptr, drawn->GetModelIdentificator());
        EXPECT_EQ(b.feature->GetImpl(), drawn->GetModelIdentificator()->GetObject());
        rep->Destroy();
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenVisu, ABreakMadeInTheViewAndPlacedByATransformationIsDrawnUnderThatTransformation) {
    // Rotations, a scaling and reflections (one across the line at pi/8): the bag reproduces each.
    const double h = std::sqrt(0.5);
    // The six numbers are the first axis, the second axis and the origin, the order in which they
    // are checked below. The last case has determinant -h * h - h * h = -1, so it mirrors; in the
    // terms of the placement test it is scale 1 and orientation 5 * pi / 4 with the first axis
    // reversed, giving (h, h) and (h, -h).
    const double cases[][6] = {
        {0, 1, -1, 0, 5, 7}, {0, -1, 1, 0, -2, 3}, {2, 0, 0, 2, 0, 0}, {1, 0, 0, -1, 2, 3}, {h, h, h, -h, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) + " " +
                     std::to_string(c[3]));
        KyrDrwAnnBrokenFactory factory(drawing.view);
        KyrIDrwAnnBroken_var made;
        // The break comes from the factory and not from Make, so the type, context and link are
        // the ones a created break really gets.
        ASSERT_EQ(S_OK,
                  factory.CreateBreakOnLgcEntity(model->GetEntity(model->CreateElement(KyrLgcTextType).number), made));
        KyrIDftEquivMatrixForExplode_var explode(made.get());
        ASSERT_TRUE(explode);
        // Place is not called in this test. The move itself has to leave the break with a visual
        // scale, because without one the build would answer a bare representation and the cast to
        // a bag below would fail.
        ASSERT_EQ(S_OK, explode->EquivMove(KyrMathTransformation2D(c)));
        KyrI2DGeoVisu_var visu(made.get());
        ASSERT_TRUE(visu);
        KyrRep* rep = visu->BuildRep();
        auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
        ASSERT_NE(nullptr, bag);
        ASSERT_NE(nullptr, bag->GetMatrix());
        KyrMathVector2Df first, second;
        KyrMathPoint2Df origin;
        bag->GetMatrix()->GetComponents(first, second, origin);
        EXPECT_NEAR(c[0], first.GetX(), 1e-5);
        EXPECT_NEAR(c[1], first.GetY(), 1e-5);
        EXPECT_NEAR(c[2], second.GetX(), 1e-5);
        EXPECT_NEAR(c[3], second.GetY(), 1e-5);
        EXPECT_NEAR(c[4], origin.GetX(), 1e-5);
        EXPECT_NEAR(c[5], origin.GetY(), 1e-5);
        EXPECT_NE(nullptr, Drawn(rep));
        rep->Destroy();
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenVisu, ABreakWithoutVisualScaleIsDrawnAloneWhereItsElementPlacesIt) {
    Break b = Make(2);
    b.broken->SetPosition(40.0, 50.0);
    double scale = 0.0;
    // This confirms the starting point: no visual scale is stored, and setting the position has
    // not brought one in.
    ASSERT_EQ(S_FALSE, b.broken->GetVisualScale(scale));
    KyrRep* rep = Build(b);
    ASSERT_NE(nullptr, rep);
    EXPECT_EQ(nullptr, dynamic_cast<Kyr2DBagRep*>(rep));
    // The class is asked for first because the static_cast that follows does no check of its own.
    ASSERT_TRUE(rep->IsAKindOf("Kyr2DAnnotationRep"));
    EXPECT_EQ(b.element, static_cast<Kyr2DAnnotationRep*>(rep)->GetElementNumber());
    rep->Destroy();
    EXPECT_TRUE(Checks().empty());
    // The depth is back at 0 when no read context is left open.
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
}

TEST_F(BrokenVisu, WithoutVisualScaleALaterStopAnswersNothing) {
    // A context stored as 2 cannot be read: the stop comes after the bag was dropped.
    Break b = Make(2, 2);
    EXPECT_EQ(nullptr, Build(b));
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
    const auto checks = Checks();
    ASSERT_FALSE(checks.empty());
    // Only the last report is compared, because the failed reading of the context has already
    // filed one under the break's own source.
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), checks.back());
}

TEST_F(BrokenVisu, AnUnlinkedBreakDrawsAnEmptyBagSilently) {
    Break b = Make(2);
    Place(b, 2.0, 0.5, 1.0, 1.0);
    // The placement is stored before the link is removed, so the missing matrix below comes from
    // the early stop and not from a missing scale.
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::UnsetLinkToLgcObject(KyrIDrwAnnotationComponent_var(b.feature.get())));
    KyrLgcState& legacy = KyrLgcState::Get();
    legacy.ClearJournal();
    // prjOpened keeps counting up, so it is compared with its value before the build. For an
    // unlinked break it must not move: the build stops before any read context is opened or any
    // legacy call is journalled.
    const int opened = legacy.prjOpened;
    KyrRep* rep = Build(b);
    auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
    ASSERT_NE(nullptr, bag);
    EXPECT_TRUE(bag->GetChildren().empty());
    EXPECT_EQ(nullptr, bag->GetMatrix());
    EXPECT_EQ(opened, legacy.prjOpened);
    EXPECT_TRUE(legacy.journal.empty());
    rep->Destroy();
    EXPECT_TRUE(Checks().empty());
}

// What a stop leaves: the answer, the reports, the display context the element was drawn in (0 when none was
// drawn), and every setting the caller had in force is in force again, the read context closed.
TEST_F(BrokenVisu, EveryStopPutsBackTheLegacySettingsAndClosesTheSession) {
    // Placed covers the scaled and the plain answer alike; the scaled field tells which of them to
    // expect. A dimension system has its own value because its representation is of another class,
    // which Drawn would turn into null.
    enum Answer { Placed, EmptyBag, Nothing, SystemDrawn };
    struct Case {
        const char* name;
        int type;
        unsigned short context;
        bool inView, scaled;
        Answer answer;
        int drawnContext;
        std::vector<CheckReport> checks;
    };
    const char* const brokenSource = "Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBroken";
    // Where an element is drawn, the display context is the stored Context plus one: 0 gives 1 and
    // 1 gives 2. The two rows with an unreadable context differ in the scale alone, which decides
    // between an empty bag and null.
    const std::vector<Case> cases = {
        {"made from an element", 2, 0, true, true, Placed, 1, {}},
        {"made from a component", 2, 1, true, true, Placed, 2, {}},
        {"a dimension", 1, 1, true, true, Placed, 2, {}},
        {"not scaled", 2, 0, true, false, Placed, 1, {}},
        {"no presentation context", 2, 0, false, true, EmptyBag, 0, {{"ON POINTER ", "NULL handler", kSource}}},
        {"context unreadable",
         2,
         2,
         true,
         true,
         EmptyBag,
         0,
         {{"BOOL IS FALSE", "", brokenSource}, {"BOOL IS FALSE", "", kSource}}},
        {"context unreadable, not scaled",
         2,
         2,
         true,
         false,
         Nothing,
         0,
         {{"BOOL IS FALSE", "", brokenSource}, {"BOOL IS FALSE", "", kSource}}},
        // A system's element without sub-elements: its own representation, empty, inside the placement.
        {"a dimension system", 3, 0, true, true, SystemDrawn, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reports are compared row by row, so those of the row before must go first.
        ClearChecks();
        Break b = Make(c.type, c.context, c.inView);
        if (c.scaled) Place(b, 2.0, 0.5, 3.0, 4.0);
        // The text group takes its own angle, so that it is rewritten for the drawing.
        const std::array<double, 6> group = {0.5, 1.5, 2.5, 1.0, 0.75, 4.5};
        // A fourth value of 1.0 is what makes a build rewrite the group. Texts keep it under mode
        // 7, dimensions under mode 6, and a system has no text element to hold one.
        if (b.text) model->GetElement(b.text)->textGroups[c.type == 2 ? 7 : 6] = group;
        // The axis differs from the group's own angle of 0.75, so a group left along the axis
        // would fail the comparison after the build.
        model->GetElement(b.element)->textAxis = 1.25;

        KyrLgcState& legacy = KyrLgcState::Get();
        // 5 is neither of the contexts a build sets here, 1 and 2, so a context that was not put
        // back is noticed. The call has to come before ClearJournal, or the count of two calls
        // below would become three.
        SetCurrentAnndVisuContext(5);
        legacy.visu = CallersVisu();
        KyrvaModel* const current = legacy.current;
        legacy.ClearJournal();
        const int opened = legacy.prjOpened;

        KyrRep* rep = Build(b);
        switch (c.answer) {
            case Placed: {
                ASSERT_NE(nullptr, rep);
                Kyr2DAnnotationRep* drawn = Drawn(rep);
                ASSERT_NE(nullptr, drawn);
                // In a bag the drawn representation is a child and so differs from the answer;
                // without a scale the two are the same object.
                EXPECT_EQ(c.scaled, drawn != rep);
                break;
            }
            case EmptyBag: {
                auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
                ASSERT_NE(nullptr, bag);
                EXPECT_TRUE(bag->GetChildren().empty());
                break;
            }
            case Nothing:
                EXPECT_EQ(nullptr, rep);
                break;
            case SystemDrawn: {
                auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
                ASSERT_NE(nullptr, bag);
                ASSERT_EQ(1u, bag->GetChildren().size());
                auto* system = dynamic_cast<Kyr2DDimensionsSystemRep*>(bag->GetChildren()[0]);
                ASSERT_NE(nullptr, system);
                EXPECT_TRUE(system->GetChildren().empty());
                break;
            }
        }
        // Destroying comes before the journal is examined, so the check that EndPRJSession is the
        // last call also shows that destruction makes no legacy calls of its own.
        if (rep) rep->Destroy();
        EXPECT_EQ(c.checks, Checks());

        // The context the build sets (0 when it sets none), in force while the element is drawn; then the
        // caller's again.
        const std::vector<std::string> calls = Calls();
        const std::vector<KyrLgcCall> contexts = CallsOf("SetCurrentAnndVisuContext");
        EXPECT_EQ(c.drawnContext, contexts.empty() ? 0 : contexts.front().ints[0]);
        if (!contexts.empty()) {
            // One call sets the build's context and one restores the caller's. A third would mean
            // the context changed in between.
            ASSERT_EQ(2u, contexts.size());
            EXPECT_EQ(5, contexts.back().ints[0]);
        }
        if (c.answer == Placed) {
            // The element's drawing call, v2sco1, must fall between the two context calls.
            // Searching from set + 1 finds the restoring one.
            const long set = At(calls, "SetCurrentAnndVisuContext");
            EXPECT_LT(set, At(calls, "v2sco1"));
            EXPECT_LT(At(calls, "v2sco1"), At(calls, "SetCurrentAnndVisuContext", set + 1));
        }

        // Everything the caller had is back, the session closed on the element.
        EXPECT_EQ(current, legacy.current);
        EXPECT_EQ(5, GetCurrentAnndVisuContext());
        EXPECT_TRUE(SameVisu(CallersVisu(), legacy.visu));
        if (b.text) {
            // The group is compared exactly, as its values are written back and not recomputed.
            EXPECT_EQ(group, model->GetElement(b.text)->textGroups[c.type == 2 ? 7 : 6]);
        }
        EXPECT_EQ(0, legacy.prjDepth);
        // One read context is opened per build, including the builds that stop early. Together
        // with the depth of 0 this shows it was also closed.
        EXPECT_EQ(1, legacy.prjOpened - opened);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ("BeginPRJSession", calls.front());
        EXPECT_EQ("EndPRJSession", calls.back());
        // The closing call must name the same element the break is linked to.
        EXPECT_EQ(b.element, legacy.journal.back().ints[0]);
    }
}

TEST_F(BrokenVisu, TheLegacyVisualisationTakesTheAnnotationScaleAndTheViewAngle) {
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view.get());
    ASSERT_NE(nullptr, view);
    // The scale belongs to the view and is separate from the break's VisualScale. This break has
    // none, so the 2 expected in the legacy settings can come from the view alone.
    KyrDibTolerances::SetScaleOf(drawing.view.get(), 2.0);
    const double alpha = kPi / 6;
    ASSERT_EQ(S_OK, view->SetAxis(0.0, 0.0, alpha));
    Break b = Make(2);
    // The caller's settings are put in force before the journal is cleared and stay there until
    // the build replaces them.
    KyrLgcState::Get().visu = CallersVisu();
    KyrLgcState::Get().ClearJournal();
    KyrRep* rep = Build(b);
    ASSERT_NE(nullptr, rep);
    rep->Destroy();
    // The first setting is the build's; the last puts the caller's back.
    const std::vector<KyrLgcCall> set = CallsOf("tcvcor");
    ASSERT_EQ(2u, set.size());
    const KyrLgcCall& drawn = set.front();
    // The integers are the six window bounds followed by the two flags, in contrast to the
    // caller's 100 to 600 and 0 and 2.
    EXPECT_EQ((std::vector<long long>{-32767, 32767, -32767, 32767, -32767, 32767, 1, 1}), drawn.ints);
    ASSERT_EQ(19u, drawn.reals.size());
    const float f = 2.0f;
    EXPECT_EQ(f, drawn.reals[0]);
    EXPECT_EQ(1.0, drawn.reals[1]);
    // The view's angle enters as a rotation multiplied by the annotation scale. With f = 2 and
    // alpha = pi / 6 the first five entries are about 1.732, -1, 0, 1 and 1.732; the ten not
    // listed are zero by initialisation and are checked as well.
    const double block[15] = {f * std::cos(alpha), -f * std::sin(alpha), 0, f * std::sin(alpha), f * std::cos(alpha)};
    for (int i = 0; i < 15; ++i) EXPECT_NEAR(block[i], drawn.reals[2 + i], 1e-6) << i;
    EXPECT_EQ(2458.5, drawn.reals[17]);
    EXPECT_EQ(1808.0, drawn.reals[18]);
    EXPECT_TRUE(SameVisu(CallersVisu(), KyrLgcState::Get().visu));
    EXPECT_EQ(1, KyrLgcState::Get().CountCalls("tcvcol"));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenVisu, ATextGroupWithItsOwnAngleIsDrawnAlongTheTextAxisAndPutBack) {
    struct Case {
        int type;
        double fourth;
        int mode;    // the text-group mode read, 0 when none is read
        bool along;  // drawn along the text axis
    };
    // The group's fourth value decides. With 1.0 the group is drawn along the text axis; with 0.0
    // or 4.0 it is read and left as it is. A system has no text element, so nothing is read for
    // it.
    for (const Case& c : {Case{2, 1.0, 7, true}, Case{1, 1.0, 6, true}, Case{2, 0.0, 7, false}, Case{1, 4.0, 6, false},
                          Case{3, 1.0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.fourth));
        Break b = Make(c.type);
        Place(b, 1.0, 0.0, 0.0, 0.0);
        const std::array<double, 6> group = {0.5, 1.5, 2.5, c.fourth, 0.75, 4.5};
        // The guard matters for the system row, where text is 0 and there is no element to fetch.
        if (b.text) model->GetElement(b.text)->textGroups[c.mode] = group;
        if (b.text) model->GetElement(b.text)->textAxis = 1.25;
        KyrLgcState::Get().ClearJournal();
        KyrRep* rep = Build(b);
        ASSERT_NE(nullptr, rep);
        rep->Destroy();

        const std::vector<KyrLgcCall> read = CallsOf("tcgltx");
        if (c.mode == 0) {
            EXPECT_TRUE(read.empty());
        } else {
            ASSERT_EQ(1u, read.size());
            EXPECT_EQ((std::vector<long long>{b.text, 0, c.mode, 0, 0}), read[0].ints);
        }
        const std::vector<KyrLgcCall> axis = CallsOf("tcvaxg");
        const std::vector<KyrLgcCall> rewritten = CallsOf("tcgmrf");
        if (c.along) {
            ASSERT_EQ(1u, axis.size());
            EXPECT_EQ((std::vector<long long>{256, 9}), axis[0].ints);
            // Along the axis for the drawing, then back to the group's own angle.
            ASSERT_EQ(2u, rewritten.size());
            // The first rewrite carries 4 and the axis angle 1.25 for the drawing. The second
            // carries 1 and 0.75, which are the group's own fourth and fifth values, and so undoes
            // the first.
            EXPECT_EQ((std::vector<long long>{b.text, 0, c.mode, 0, 0, 4, 5}), rewritten[0].ints);
            EXPECT_EQ(std::vector<double>{1.25}, rewritten[0].reals);
            EXPECT_EQ((std::vector<long long>{b.text, 0, c.mode, 0, 0, 1, 5}), rewritten[1].ints);
            EXPECT_EQ(std::vector<double>{0.75}, rewritten[1].reals);
            const std::vector<std::string> calls = Calls();
            EXPECT_LT(At(calls, "tcvisu"), At(calls, "tcvaxg"));
            EXPECT_LT(At(calls, "tcgmrf"), At(calls, "v2sco1"));
            // Starting one past the first tcgmrf finds the second one. It has to come after the
            // drawing call, or the text would already be drawn with its own angle.
            EXPECT_LT(At(calls, "v2sco1"), At(calls, "tcgmrf", At(calls, "tcgmrf") + 1));
        } else {
            EXPECT_TRUE(axis.empty());
            EXPECT_TRUE(rewritten.empty());
        }
        if (b.text) {
            // This holds in the rows without a rewrite too, where the group must simply be
            // untouched.
            EXPECT_EQ(group, model->GetElement(b.text)->textGroups[c.mode]);
        }
    }
}

TEST_F(BrokenVisu, EachKindIsDrawnByItsOwnRepresentation) {
    // A dimension is drawn with the view's 2D-to-3D matrix, a text without; both in the legacy-element context,
    // after the display code of the text element is set.
    struct Case {
        int type;
        int matrixFlag;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.type);
        Break b = Make(c.type);
        KyrLgcState::Get().ClearJournal();
        KyrRep* rep = Build(b);
        ASSERT_NE(nullptr, rep);
        Kyr2DAnnotationRep* drawn = Drawn(rep);
        ASSERT_NE(nullptr, drawn);
        EXPECT_EQ(b.element, drawn->GetElementNumber());
        rep->Destroy();
        const std::vector<KyrLgcCall> model3D = CallsOf("tcvco3");
        // Only the first call of each name is compared, since it is the one that belongs to
        // preparing this element.
        ASSERT_FALSE(model3D.empty());
        EXPECT_EQ(c.matrixFlag, model3D.front().ints[1]);
        const std::vector<KyrLgcCall> code = CallsOf("tcvcor3");
        ASSERT_FALSE(code.empty());
        EXPECT_EQ((std::vector<long long>{2, 1}), code.front().ints);
        const std::vector<KyrLgcCall> lecivi = CallsOf("lecivi");
        ASSERT_FALSE(lecivi.empty());
        // For a dimension this is the number of its separate text element, for a text the
        // element's own number, so passing the dimension's number by mistake would fail the first
        // row.
        EXPECT_EQ(b.text, lecivi.front().ints[0]);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenVisu, ABreakOfADimensionSystemDrawsTheSystemsSubElements) {
    Break b = Make(3);
    Place(b, 1.0, 0.0, 2.0, 2.0);
    // The legacy system holds two dimensions.
    KyrLgcElement* system = model->GetElement(b.element);
    const int first = model->CreateElement(KyrLgcDimensionType).number;
    const int second = model->CreateElement(KyrLgcDimensionType).number;
    // The count, the members and the word are stored independently of one another, so they have to
    // be set consistently here. The word takes the system's own number so that it can be
    // recognised among the arguments below.
    system->systemCount = 2;
    system->systemMembers = {first, second};
    system->systemWord = b.element;
    KyrLgcState::Get().ClearJournal();
    KyrRep* rep = Build(b);
    auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
    ASSERT_NE(nullptr, bag);
    ASSERT_EQ(1u, bag->GetChildren().size());
    auto* drawn = dynamic_cast<Kyr2DDimensionsSystemRep*>(bag->GetChildren()[0]);
    ASSERT_NE(nullptr, drawn);
    ASSERT_EQ(2u, drawn->GetChildren().size());
    for (KyrRep* child : drawn->GetChildren()) EXPECT_NE(nullptr, dynamic_cast<Kyr2DAnnotationRep*>(child));
    EXPECT_EQ(b.feature->GetImpl(), drawn->GetId().GetObject());
    // Each sub-element is opened with its number, its rank, the count and the system's word.
    const std::vector<KyrLgcCall> opened = CallsOf("v2sco3");
    // The size is asserted before 2 is subtracted from it: it is unsigned, and with fewer than two
    // calls the index would wrap round to a huge value.
    ASSERT_LE(2u, opened.size());
    // The last two calls are examined, and of each the first four integers. Ranks start at 1, so
    // the members are opened as rank 1 of 2 and rank 2 of 2.
    EXPECT_EQ(
        (std::vector<long long>{first, 1, 2, b.element}),
        std::vector<long long>(opened[opened.size() - 2].ints.begin(), opened[opened.size() - 2].ints.begin() + 4));
    EXPECT_EQ((std::vector<long long>{second, 2, 2, b.element}),
              std::vector<long long>(opened.back().ints.begin(), opened.back().ints.begin() + 4));
    rep->Destroy();
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
}

TEST_F(BrokenVisu, ASystemBreakDrawsOnlyThePlausibleSubElementsItHolds) {
    const char* const systemSource = "Velmora\\KyrDrwDimensionSystem.m\\src\\Kyr2DDimensionsSystemRep";
    struct Case {
        const char* name;
        int count;
        size_t stored;  // dimensions the legacy system holds
        size_t children;
        bool check;
    };
    // The declared count decides how many children are made, not the number of members held: 3
    // declared with 2 held gives three, 1 declared gives one. A negative count or one above
    // MaxSubElements gives no children and a report, whereas 0 gives none without a report. The
    // system's own representation is expected inside the bag in every case.
    const Case cases[] = {
        {"a negative count", -1, 2, 0, true},
        {"a count past the largest believed", Kyr2DDimensionsSystemRep::MaxSubElements + 1, 2, 0, true},
        {"the largest int", std::numeric_limits<int>::max(), 2, 0, true},
        {"no sub-elements", 0, 2, 0, false},
        {"more declared than held: each drawn, the missing one empty", 3, 2, 3, false},
        {"fewer declared than held", 1, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Break b = Make(3);
        Place(b, 1.0, 0.0, 2.0, 2.0);
        KyrLgcElement* system = model->GetElement(b.element);
        system->systemMembers.clear();
        for (size_t i = 0; i < c.stored; ++i)
            system->systemMembers.push_back(model->CreateElement(KyrLgcDimensionType).number);
        system->systemCount = c.count;
        system->systemWord = b.element;
        // Cleared after the preparation, so that the single report expected from a refused count
        // can only come from the build.
        ClearChecks();
        KyrRep* rep = Build(b);
        ASSERT_NE(nullptr, rep);
        auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
        ASSERT_NE(nullptr, bag);
        ASSERT_EQ(1u, bag->GetChildren().size());
        auto* drawn = dynamic_cast<Kyr2DDimensionsSystemRep*>(bag->GetChildren()[0]);
        ASSERT_NE(nullptr, drawn);
        EXPECT_EQ(c.children, drawn->GetChildren().size());
        rep->Destroy();
        if (c.check) {
            ASSERT_EQ(1u, Checks().size());
            EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", systemSource}), Checks()[0]);
        } else {
            EXPECT_TRUE(Checks().empty());
        }
    }
}

TEST_F(BrokenVisu, AStatusColourChangeRecoloursThePlainAndTheBaggedBreak) {
    // The fixture switched status colours off. They are turned on before the first representation
    // is made, so that it starts with the first colour.
    Options()->WriteSetting("DimDesignMode", 1);
    Options()->WriteSetting("DimBroken", 1);
    const int first[3] = {10, 20, 30};
    Options()->WriteSetting("DimBrokenColor", first, 3);
    struct Case {
        const char* name;
        bool scaled;
    };
    for (const Case& c : {Case{"plain", false}, Case{"bagged", true}}) {
        SCOPED_TRACE(c.name);
        // The round before ended with the second colour, so the first has to be written again for
        // this break to start from it.
        Options()->WriteSetting("DimBrokenColor", first, 3);
        Break b = Make(2);
        if (c.scaled) Place(b, 2.0, 0.0, 1.0, 1.0);
        KyrExtIVisu* visu = Extension(b);
        ASSERT_NE(nullptr, visu);
        // GiveRep makes the extension hold a representation, which is what ModifyRep later works
        // on; Build would only hand one out to the test.
        Kyr2DAnnotationRep* drawn = Drawn(visu->GiveRep());
        ASSERT_NE(nullptr, drawn);
        EXPECT_EQ(c.scaled, drawn != visu->GetRep());
        ExpectColour(drawn, 10, 20, 30);

        const int second[3] = {200, 100, 50};
        Options()->WriteSetting("DimBrokenColor", second, 3);
        // The notification is handed over directly, so the test covers the display's answer to it
        // and not its delivery.
        auto changed = KyrAdopt(new KyrAnnColorStatusChanged(b.feature->GetImpl()));
        EXPECT_EQ(1, visu->ModifyRep(changed.get()));
        // The pointer is the one obtained before the change: the representation is recoloured in
        // place and not replaced by a new one, inside the bag as well.
        ExpectColour(drawn, 200, 100, 50);
        // A colour change that has been handled must not be passed on to the base class.
        EXPECT_EQ(0, visu->BaseModifyCount());
    }
}

TEST_F(BrokenVisu, OtherNotificationsGoToTheBase) {
    Break b = Make(2);
    KyrExtIVisu* visu = Extension(b);
    ASSERT_NE(nullptr, visu);
    visu->GiveRep();
    auto other = KyrAdopt(new KyrNotification);
    EXPECT_EQ(0, visu->ModifyRep(other.get()));
    // A null notification is passed on like one of another class, which makes the second of the
    // two counted below.
    EXPECT_EQ(0, visu->ModifyRep(nullptr));
    EXPECT_EQ(2, visu->BaseModifyCount());
    // Nothing held: a colour change is taken and changes nothing.
    visu->UnreferenceRep();
    auto changed = KyrAdopt(new KyrAnnColorStatusChanged(b.feature->GetImpl()));
    EXPECT_EQ(1, visu->ModifyRep(changed.get()));
    // The count has not moved: the colour change is answered with 1 even with nothing to recolour,
    // and does not go to the base.
    EXPECT_EQ(2, visu->BaseModifyCount());
}

TEST_F(BrokenVisu, AnObjectWithoutTheBreaksInterfacesDrawsTheEmptyBag) {
    // Created directly, the display has no break behind it, so the interfaces a build starts from
    // are missing. It is given up with Release and not deleted, as its lifetime is counted.
    auto* visu = new KyrDrwAnnBrokenVisu;
    KyrRep* rep = visu->BuildRep();
    auto* bag = dynamic_cast<Kyr2DBagRep*>(rep);
    ASSERT_NE(nullptr, bag);
    EXPECT_TRUE(bag->GetChildren().empty());
    rep->Destroy();
    visu->Release();
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    // The stop comes before any read context is opened, so there is none to close.
    EXPECT_EQ(0, KyrLgcState::Get().prjOpened);
}
