// Dimensions created from end to end through the view's own legacy services in the test view: a distance on two
// points 50 apart, a radius on a circle of radius 20 and an angle on two perpendicular lines, each read back in
// its early objects, style, builds, references and legacy element; a creation from an unusable selection; and
// two creations in turn, each through a factory of its own.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CreationScene.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwDimFactory.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecObject.h"
#include "VelmoraScoped.h"

namespace {
const KyrDrwDimensionStyleBlock& Style = DimensionStyleBlock;
const KyrDrwDimValueInstanceBlock& ValInst = DimValueInstanceBlock;
const KyrDrwDimValueComponentBlock& Comp = DimValueComponentBlock;

// One creation of the table: the selections made, the type asked, what the view's legacy services are asked
// for (the connection kind of that type on view elements linked through themselves) and what comes out.
struct Creation {
    const char* what;
    int type;
    int kind;
    double value;
    const char* family;
    // The ends of the dimension line: a distance 5 (the default shift) off its points, a radius from the
    // centre to the picked point of the circle, an angle's arc 5 from the corner on each line.
    KyrMathPoint2D d1, d2;
};

// The scene's view with its own legacy services: the constraints they make are the view's, their representation
// the library's, both journalled (the scene's default).
class DimensionCreationEndToEnd : public CreationScene {
protected:
    KyrIDrwViewLegacyServices_var Services() { return KyrIDrwViewLegacyServices_var(drawing.view.get()); }

    void Select(int type) {
        Reset();
        switch (type) {
            case 0:
                Point({0.0, 0.0});
                Point({50.0, 0.0});
                break;
            case 5:
                Circle({10.0, 10.0}, 20.0);
                break;
            case 4:
                Line({0.0, 0.0}, {40.0, 0.0});
                Line({0.0, 0.0}, {0.0, 40.0});
                break;
            default:
                break;
        }
    }
    KyrIDrwDimDimension_var Create(int type, double* at = nullptr, int measuringMode = 3) {
        requested = type;
        KyrIDrwViewLegacyServices_var services = Services();
        if (!services) return nullptr;
        return services->CreateDrwDimension(KyrDrwDimType(type), selections, at,
                                            KyrDrwDimMeasuringMode(measuringMode),
                                            KyrDrwDimRepresentationMode(measuringMode), nullptr, 1, 0, false);
    }
    static KyrIEarlySpec_var Early(KyrBaseUnknown* dimension) {
        KyrISpecAttrAccess_var access(dimension);
        if (!access) return nullptr;
        KyrISpecObject_var early =
            KyrAdopt(access->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly()));
        return KyrIEarlySpec_var(early.get());
    }
    static KyrIEarlySpec_var ValueEarly(KyrBaseUnknown* dimension) {
        KyrIEarlySpec_var early = Early(dimension);
        if (!early || FAILED(early->SelectBlock("DimInst"))) return nullptr;
        return KyrIEarlySpec_var(KyrAdopt(early->GetComponent(2)).get());
    }
    // The style applications made on the dimension, by family.
    static std::vector<std::string> Families(KyrBaseUnknown* dimension) {
        std::vector<std::string> families;
        for (const KyrDftStyleToolbox::Application& applied : KyrDftStyleToolbox::Applications())
            if (applied.element == dimension->GetImpl(0)) families.push_back(applied.family);
        return families;
    }
};

const Creation kCreations[] = {
    {"a distance on two points 50 apart", 0, 2, 50.0, "DistanceLengthDimension", {0.0, 5.0}, {50.0, 5.0}},
    {"a radius on a circle of radius 20", 5, 13, 20.0, "RadiusDimension", {10.0, 10.0}, {30.0, 10.0}},
    {"an angle on two perpendicular lines", 4, 7, KyrPI / 2.0, "AngleDimension", {5.0, 0.0}, {0.0, 5.0}},
};

TEST_F(DimensionCreationEndToEnd, DistanceRadiusAndAngleFromTheirSelections) {
    int live = 0;
    for (const Creation& c : kCreations) {
        SCOPED_TRACE(c.what);
        Select(c.type);
        const size_t requests = ViewServicesJournal::Requests().size();

        KyrIDrwDimDimension_var dimension = Create(c.type);
        ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
        EXPECT_EQ(c.type, dimension->GetDimType());

        // One connection, asked of the view's legacy services for the kind of the type, whose parents are the
        // selected elements in selection order.
        ASSERT_EQ(requests + 1, ViewServicesJournal::Requests().size());
        const ViewServicesRequest& request = ViewServicesJournal::Requests().back();
        EXPECT_TRUE(request.dimensional);
        EXPECT_EQ(c.kind, request.kind);
        KyrBaseUnknown* holder = nullptr;
        ASSERT_EQ(S_OK, dimension->GetConstraintOrParameter(holder));
        KyrBaseUnknown_var constraint = KyrAdopt(holder);
        ASSERT_TRUE(constraint);
        EXPECT_EQ(request.made, constraint->GetImpl());
        // The view's own dimensional constraint, under the view.
        EXPECT_TRUE(constraint->GetImpl()->IsAKindOf("ConstraintDYS"));
        KyrISpecObject_var father = KyrAdopt(KyrISpecObject_var(constraint.get())->GetFather());
        ASSERT_TRUE(father);
        EXPECT_EQ(drawing.view->GetImpl(), father->GetImpl());
        KyrIAnnDimConstraintGeomHandler_var handler(constraint.get());
        ASSERT_TRUE(handler);
        const size_t firstSelected = elements.size() - size_t(selections.Size());
        for (int i = 1; i <= selections.Size(); ++i) {
            KyrBaseUnknown_var parent = KyrAdopt(handler->GetConstrainedElement(i));
            ASSERT_TRUE(parent) << i;
            EXPECT_EQ(elements[firstSelected + size_t(i - 1)]->GetImpl(), parent->GetImpl()) << i;
        }

        // Created from selections on elements linked through themselves: creation type 3.
        KyrIDrwDimDimensionMdl_var model(dimension.get());
        ASSERT_TRUE(model);
        EXPECT_EQ(3, model->GetCreationType());

        // The dressing's DimStyle, its value blocks (their fonts those the legacy bridge gives a new dimension),
        // and the style family of the type, applied once.
        KyrIEarlySpec_var early = Early(dimension.get());
        ASSERT_TRUE(early);
        ASSERT_EQ(S_OK, early->SelectBlock("DimStyle"));
        EXPECT_EQ(KyrAnnConfiguration::GetCurrentAnnVersion(), early->GetInt(Style.Version().SlotIndex));
        EXPECT_EQ(2, early->GetInt(Style.ChamferValFormat().SlotIndex));
        EXPECT_EQ(2, early->GetInt(Style.ChamferRepType().SlotIndex));
        EXPECT_EQ(1, early->GetOctet(Style.ValueSide().SlotIndex));
        EXPECT_EQ(0, early->GetOctet(Style.SymmetryMode().SlotIndex));
        EXPECT_EQ(0, early->GetOctet(Style.ViewMode().SlotIndex));
        EXPECT_EQ(2, early->GetOctet(Style.AutoMode().SlotIndex));
        EXPECT_EQ(0, early->GetInt(Style.GeometricAngleMode().SlotIndex));
        KyrIEarlySpec_var value = ValueEarly(dimension.get());
        ASSERT_TRUE(value);
        for (const char* block : {"DimValInst", "DimValStyle", "DimValCompMain", "DimTolMain", "DimValCompDual",
                                  "DimTolDual"})
            EXPECT_TRUE(value->HasBlock(block)) << block;
        EXPECT_FALSE(value->HasBlock("DimValChfFmt"));
        ASSERT_EQ(S_OK, value->SelectBlock("DimValInst"));
        EXPECT_EQ(1, value->GetOctet(ValInst.HaveDimMainValue().SlotIndex));
        EXPECT_EQ(0, value->GetOctet(ValInst.HaveDimDualValue().SlotIndex));
        for (const char* block : {"DimValCompMain", "DimValCompDual"}) {
            ASSERT_EQ(S_OK, value->SelectBlock(block)) << block;
            EXPECT_DOUBLE_EQ(3.5, value->GetDouble(Comp.Size().SlotIndex)) << block;
            EXPECT_DOUBLE_EQ(0.01, value->GetDouble(Comp.Precision().SlotIndex)) << block;
            EXPECT_EQ("Monos.pfb", std::string(value->GetString(Comp.PoliceName().SlotIndex).ConvertToChar()))
                << block;
        }
        EXPECT_EQ(std::vector<std::string>{c.family}, Families(dimension.get()));

        // Built twice, by the feature's update and then after the move of its points; one more live legacy
        // element, drawn on the dimension line.
        EXPECT_EQ((std::vector<int>{10, 15}), ConstraintRepresentationJournal::Of(constraint.get()).computeModes);
        ExpectBuilt(dimension.get(), c.value, c.d1, c.d2);
        EXPECT_EQ(++live, LiveDimensions());
        // A later full update of the drawing finds it as it was made.
        EXPECT_EQ(0, model->Build(10));
        ExpectBuilt(dimension.get(), c.value, c.d1, c.d2);
        EXPECT_EQ(live, LiveDimensions());
        EXPECT_EQ(std::vector<CheckReport>{}, Checks());
    }
}

// A location point places the dimension where it is given: a distance's line through it, a radius towards it,
// an angle's arc through it; a distance measured along x or y measures the points' separation along that axis.
TEST_F(DimensionCreationEndToEnd, ALocationPointAndAMeasuringModePlaceAndMeasureTheDimension) {
    const double r = 20.0 / std::sqrt(2.0);  // the radius's end towards (40, 40), from the centre (10, 10)
    const double arc = std::sqrt(200.0);     // the corner's distance to (10, 10)
    struct Placed {
        const char* what;
        int type, measuringMode;
        std::function<void()> select;
        bool located;
        KyrMathPoint2D at;
        double value;
        KyrMathPoint2D d1, d2;
    };
    auto fifty = [this] {
        Point({0.0, 0.0});
        Point({50.0, 0.0});
    };
    auto slanted = [this] {
        Point({0.0, 0.0});
        Point({30.0, 40.0});
    };
    const Placed cases[] = {
        {"a distance through (25, 20)", 0, 3, fifty, true, {25.0, 20.0}, 50.0, {0.0, 20.0}, {50.0, 20.0}},
        {"a radius towards (40, 40)", 5, 3, [this] { Circle({10.0, 10.0}, 20.0); }, true, {40.0, 40.0}, 20.0,
         {10.0, 10.0}, {10.0 + r, 10.0 + r}},
        {"an angle through (10, 10)", 4, 3,
         [this] {
             Line({0.0, 0.0}, {40.0, 0.0});
             Line({0.0, 0.0}, {0.0, 40.0});
         },
         true, {10.0, 10.0}, KyrPI / 2.0, {arc, 0.0}, {0.0, arc}},
        {"a distance along x", 0, 1, slanted, false, {}, 30.0, {0.0, 5.0}, {30.0, 5.0}},
        {"a distance along y", 0, 2, slanted, false, {}, 40.0, {5.0, 0.0}, {5.0, 40.0}},
        {"a distance along x through (10, 60)", 0, 1, slanted, true, {10.0, 60.0}, 30.0, {0.0, 60.0}, {30.0, 60.0}},
    };
    for (const Placed& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.select();
        double at[2] = {c.at.GetX(), c.at.GetY()};
        KyrIDrwDimDimension_var dimension = Create(c.type, c.located ? at : nullptr, c.measuringMode);
        ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
        ExpectBuilt(dimension.get(), c.value, c.d1, c.d2);
    }
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// With the angle computation switch, a new right angle (a value within [0, pi]) is computed in geometric angle
// mode 3 from its next build on, and keeps its value.
TEST_F(DimensionCreationEndToEnd, AnAngleMadeWithTheAngleComputationSwitchIsComputedInModeThree) {
    ScopedEnv angles("Kyr_AngleComputation_LA");
    Select(4);
    KyrIDrwDimDimension_var dimension = Create(4);
    ASSERT_TRUE(dimension);
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    EXPECT_EQ(3, model->GetGeometricAngleMode());
    KyrBaseUnknown* holder = nullptr;
    ASSERT_EQ(S_OK, dimension->GetConstraintOrParameter(holder));
    KyrBaseUnknown_var constraint = KyrAdopt(holder);
    // The creation's two builds ran before the mode was set.
    EXPECT_EQ((std::vector<int>{0, 0}), ConstraintRepresentationJournal::Of(constraint.get()).geometricAngleModes);
    EXPECT_EQ(0, model->Build(10));
    EXPECT_EQ((std::vector<int>{0, 0, 3}), ConstraintRepresentationJournal::Of(constraint.get()).geometricAngleModes);
    ExpectBuilt(dimension.get(), KyrPI / 2.0, kCreations[2].d1, kCreations[2].d2);
}

// The distance's legacy element draws its extension lines from the two points to the ends of its line.
TEST_F(DimensionCreationEndToEnd, TheDistancesExtensionLinesRunFromItsPointsToItsLine) {
    Select(0);
    KyrIDrwDimDimension_var dimension = Create(0);
    ASSERT_TRUE(dimension);
    KyrILgcDimension_var element = Linked(dimension.get());
    ASSERT_TRUE(element);
    KyrMathPoint2D b1, e1, b2, e2;
    int kind = 0, flagA = 0, lineA = 0, flagB = 0, lineB = 0;
    element->GetSideGeometry(0, kind, b1, e1, flagA, lineA, b2, e2, flagB, lineB);
    EXPECT_NEAR(0.0, b1.DistanceTo({0.0, 0.0}), kTolerance);
    EXPECT_NEAR(0.0, b2.DistanceTo({50.0, 0.0}), kTolerance);
    EXPECT_NEAR(0.0, e1.DistanceTo(kCreations[0].d1), kTolerance);
    EXPECT_NEAR(0.0, e2.DistanceTo(kCreations[0].d2), kTolerance);
}

// Selections no dimension of the type asked can be made on: a radius on a line, an angle between two parallel
// lines, a distance from a point to itself. The document keeps what it had after a first creation: no
// feature, connection, legacy element or style application more.
TEST_F(DimensionCreationEndToEnd, AnUnusableSelectionLeavesTheDocumentUnchanged) {
    Select(0);
    ASSERT_TRUE(Create(0));
    const int features = Features(), live = LiveDimensions();
    const size_t styled = KyrDftStyleToolbox::Applications().size();

    struct Unusable {
        const char* what;
        int type;
        std::function<void()> select;
    };
    const Unusable cases[] = {
        {"a radius on a line", 5, [this] { Line({0.0, 0.0}, {40.0, 0.0}); }},
        {"an angle between parallel lines", 4,
         [this] {
             Line({0.0, 0.0}, {40.0, 0.0});
             Line({0.0, 10.0}, {40.0, 10.0});
         }},
        {"a distance from a point to itself", 0,
         [this] {
             Point({5.0, 5.0});
             Point({5.0, 5.0});
         }},
    };
    for (const Unusable& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.select();
        EXPECT_FALSE(Create(c.type));
        EXPECT_EQ(features, Features());
        EXPECT_EQ(live, LiveDimensions());
        EXPECT_EQ(styled, KyrDftStyleToolbox::Applications().size());
    }
}

// Each call of the services makes a factory of its own: the texts a custom creation gave its factory are not
// those of the next creation, and a second creation on the same selections comes out as the first did, as one
// through a new factory of its own does.
TEST_F(DimensionCreationEndToEnd, TwoCreationsAreTwoCreationsOfTwoFreshFactories) {
    KyrIDrwViewLegacyServices_var services = Services();
    ASSERT_TRUE(services);
    KyrDimensionDefinition definition(0);
    KyrIDrwDimDimension_var custom;
    services->CreateCustomDimension("MyDimension", "Client", "My.feat", &definition, custom);
    EXPECT_FALSE(custom);
    ClearChecks();

    Select(0);
    KyrIDrwDimDimension_var first = Create(0);
    ASSERT_TRUE(first) << ::testing::PrintToString(Checks());
    EXPECT_STREQ("DrwDimension", KyrISpecObject_var(first.get())->GetType().CastToCharPtr());
    KyrIDrwDimDimension_var second = Create(0);
    ASSERT_TRUE(second);
    KyrDrwDimFactory fresh(drawing.view.get());
    KyrIDrwDimDimension_var third = fresh.CreateDrwDimension(KyrDrwDimType(0), selections, nullptr,
                                                             KyrDrwDimMeasuringMode(3),
                                                             KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
    ASSERT_TRUE(third);
    EXPECT_NE(first->GetImpl(), second->GetImpl());
    for (const KyrIDrwDimDimension_var& made : {first, second, third}) {
        EXPECT_EQ(0, made->GetDimType());
        EXPECT_EQ(3, KyrIDrwDimDimensionMdl_var(made.get())->GetCreationType());
        ExpectBuilt(made.get(), 50.0, kCreations[0].d1, kCreations[0].d2);
    }
    EXPECT_EQ(3, LiveDimensions());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}
}  // namespace

namespace {
// A created dimension deleted as the annotation modeler deletes features leaves its view first, so its removal
// takes its legacy element and its connection with it, without reporting an invalid removal.
TEST_F(DimensionCreationEndToEnd, ADeletedDimensionTakesItsLegacyElementWithIt) {
    Select(0);
    const int features = Features(), live = LiveDimensions();
    KyrIDrwDimDimension_var dimension = Create(0);
    ASSERT_TRUE(dimension);
    ASSERT_EQ(live + 1, LiveDimensions());
    ClearChecks();
    ASSERT_EQ(S_OK, KyrAnnModelToolbox::DeleteSpec(dimension.get()));
    EXPECT_TRUE(KyrSpecObject::FromComponent(dimension.get())->IsRemoved());
    EXPECT_EQ(nullptr, KyrSpecObject::FromComponent(dimension.get())->Father());
    EXPECT_EQ(live, LiveDimensions());
    EXPECT_EQ(features, Features());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}
}  // namespace
