// A distance dimension built from end to end: the builder's dimension in a drawing, its constraint holding the
// representation that measures two points, built by the model in every build mode and then by the feature; and
// the legacy element each build links in place of the one before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "DistanceDimensionFixture.h"
#include "KyrAnnDescription.h"
#include "ConstraintDYS.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDMGeometry2D.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrI2DHybConstraint.h"
#include "KyrI2DWFGeometry.h"
#include "KyrCstModes.h"
#include "KyrICst.h"
#include "KyrICstFactory.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrPnxParm.h"
#include "SketchConstraint.h"
#include "KyrSpecKinds.h"
#include "KyrvaModel.h"
#include "LgcDimensionFactory.h"
#include "LiveLegacyDimensions.h"
#include "TestElements.h"
#include "contracts/TestRepresentationJournal.h"
#include "contracts/TestDimensionObjects.h"

namespace {
constexpr double kTolerance = 1.0e-9;

class DimensionBuildEndToEnd : public DistanceDimensionFixture {
protected:
    // The library's representation of the current constraint through the journal, leaving the description's
    // extension-line visibility codes as the build gave them (the library's expert computes its own): for the
    // refresh of a point move, which compares them with the stored ones.
    void ScriptedDistance() {
        TestRepresentationJournal::Attach(drawing.view.get(), "ConstraintDRW");
        TestRepresentationJournal::Of(constraint.get()).keepsVisibility = true;
    }
    KyrILgcDimension_var Linked() const {
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()), linked);
        return KyrILgcDimension_var(linked.get());
    }
    std::vector<KyrMathPoint2D> LinePoints() const {
        double p[3][2] = {};
        object->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
        return {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}};
    }
    std::vector<KyrMathPoint2D> ExtensionPoints() const {
        double p[3][2] = {};
        object->GetExtensionLine()->GetPoints(p[0], p[1], p[2]);
        return {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}};
    }
    bool ImpossibleUpdate() const {
        return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), nullptr) != 0;
    }
    // Checks the one linked element against the dimension's lines: its dimension line joins the line's ends,
    // its sides run from the extension-line points to them.
    void ExpectBuilt(const char* what, double value = 50.0) {
        SCOPED_TRACE(what);
        KyrILgcDimension_var element = Linked();
        ASSERT_TRUE(element);
        EXPECT_EQ(1, LiveDimensions(drawing.LegacyModel()));
        const std::vector<KyrMathPoint2D> line = LinePoints(), extension = ExtensionPoints();
        KyrMathPoint2D p1, p2, centre;
        int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
        element->GetDimensionLine(p1, flagA, lineA, p2, flagB, lineB, arc, centre);
        EXPECT_NEAR(0.0, p1.DistanceTo(line[0]), kTolerance);
        EXPECT_NEAR(0.0, p2.DistanceTo(line[1]), kTolerance);
        KyrMathPoint2D b1, e1, b2, e2;
        int kind = 0;
        element->GetSideGeometry(0, kind, b1, e1, flagA, lineA, b2, e2, flagB, lineB);
        EXPECT_NEAR(0.0, b1.DistanceTo(extension[0]), kTolerance);
        EXPECT_NEAR(0.0, b2.DistanceTo(extension[1]), kTolerance);
        EXPECT_NEAR(0.0, e1.DistanceTo(line[0]), kTolerance);
        EXPECT_NEAR(0.0, e2.DistanceTo(line[1]), kTolerance);
        EXPECT_NEAR(value, object->GetValue()->GetValue(), kTolerance);
        EXPECT_FALSE(ImpossibleUpdate());
    }
    // Whether the dimension's parents are checked: the view's hybrid constraint whose first element is a 2D curve
    // (in place of the first point) asks for no check; the distance constraint is given back when a check is asked
    // again.
    void RequireParentCheck(bool required) {
        if (required) {
            if (!distance) return;
            constraint = distance;
            distance = nullptr;
            SetHolder(constraint.get());
            return;
        }
        if (distance) return;
        KyrICst_var cst(constraint.get());
        ASSERT_TRUE(cst);
        KyrICstFactory_var factory(drawing.view.get());
        ASSERT_TRUE(factory);
        auto line = KyrAdopt(new KyrDMLine2D({0.0, -10.0}, {0.0, -20.0}));
        KyrBaseUnknown_var curve(static_cast<IDMCurve2D*>(line.get()));
        KyrBaseUnknown_var second = cst->GetCstElement(2);
        KyrISpecObject_var hybrid(
            factory->CreateConstraint(2, curve.get(), second.get(), nullptr, KyrUnicodeString("Measured"), 0.0).get());
        ASSERT_TRUE(hybrid);
        auto* made = dynamic_cast<ConstraintDYS*>(hybrid->GetImpl());
        ASSERT_TRUE(made);
        made->SetHybrid(true);
        ASSERT_TRUE(KyrI2DHybConstraint_var(hybrid.get()));
        distance = constraint;
        constraint = hybrid;
        SetHolder(constraint.get());
    }
    KyrISpecObject_var distance;  // the distance constraint while the hybrid one holds the references
};

TEST_F(DimensionBuildEndToEnd, EveryBuildModeAndTheFeatureLinkOneElementOnTheDimensionsPoints) {
    // The factory's build keeps the value it stored; every later build measures the distance.
    object->GetValue()->SetValue(48.0);
    EXPECT_EQ(0, model->Build(5));
    ExpectBuilt("mode 5", 48.0);
    for (int mode : {10, 15, 17, 20, 22, 25}) {
        EXPECT_EQ(0, model->Build(mode)) << mode;
        ExpectBuilt(("mode " + std::to_string(mode)).c_str());
    }
    dimension.feature->Build();
    ExpectBuilt("the feature's build");
}

// Stored points that are not finite (a line height, an extension-line end, the line's third point) make no
// dimension in the modes that take the stored points: the build fails as when its points step does, every stored
// real of "DimMath" (the points and the value) stays as it was, and the element linked before stays linked.
TEST_F(DimensionBuildEndToEnd, StoredPointsThatAreNotFiniteBuildNothingAndWriteNothing) {
    // Every stored real of "DimMath", bit for bit.
    auto stored = [&] {
        std::vector<uint64_t> bits;
        dimension.linesEarly->SelectBlock("DimMath");
        for (int slot = 1; slot <= DimMathBlock.GetNbDoubles(); ++slot) {
            const double read = dimension.linesEarly->GetDouble(slot);
            uint64_t word = 0;
            std::memcpy(&word, &read, sizeof word);
            bits.push_back(word);
        }
        return bits;
    };
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        for (const int which : {0, 1, 2}) {
            for (const int mode : {5, 20, 22}) {
                SCOPED_TRACE(std::to_string(bad) + " in point set " + std::to_string(which) + ", mode " +
                             std::to_string(mode));
                ASSERT_EQ(0, model->Build(10));
                KyrILgcDimension_var before = Linked();
                ASSERT_TRUE(before);
                double d1[2] = {0, 5}, d2[2] = {50, 5}, d3[2] = {25, 5};
                double e1[2] = {0, -10}, e2[2] = {50, -10}, ec[2] = {25, -10};
                if (which == 0) d1[1] = d2[1] = d3[1] = bad;
                if (which == 1) e1[0] = bad;
                if (which == 2) d3[0] = bad;
                object->GetDimensionLine()->SetPoints(d1, d2, d3);
                object->GetExtensionLine()->SetPoints(e1, e2, ec);
                const std::vector<uint64_t> written = stored();
                EXPECT_EQ(1, model->Build(mode));
                EXPECT_EQ(written, stored());
                EXPECT_TRUE(ImpossibleUpdate());
                EXPECT_EQ(before.get(), Linked().get());
                EXPECT_EQ(1, LiveDimensions(drawing.LegacyModel()));
                KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(dimension.feature.get());
            }
        }
    }
}

// A value as first stored that is no number (the dimension's value never written since): a build from the stored
// value refuses it, and nothing carries it into the value the dimension keeps.
TEST_F(DimensionBuildEndToEnd, AFirstStoredValueThatIsNoNumberIsNotCarriedIntoTheDimensionsValue) {
    DimensionBuilder::CreateAllBlocks(dimension);
    dimension.valueEarly->SelectBlock("DimValInst");
    dimension.valueEarly->SetDouble(std::nan(""), DimValueInstanceBlock.free().SlotIndex);
    const int slot = DimMathBlock.DecimalValue().SlotIndex;
    dimension.linesEarly->SelectBlock("DimMath");
    ASSERT_FALSE(dimension.linesEarly->IsValuated(KyrSpecKindDouble, slot));
    EXPECT_EQ(1, model->Build(5));
    EXPECT_TRUE(ImpossibleUpdate());
    dimension.linesEarly->SelectBlock("DimMath");
    EXPECT_FALSE(dimension.linesEarly->IsValuated(KyrSpecKindDouble, slot));
}

// The legacy bridge prepares the drawing's legacy standard before the element is made, which makes the
// drawing's legacy model the current one: the element goes there even when another model was current.
TEST_F(DimensionBuildEndToEnd, TheElementGoesIntoTheDrawingsLegacyModelWhicheverWasCurrent) {
    KyrvaModel* other = KyrvaModel::Create("Other");
    KyrvaModel::SetCurrent(other);
    model->Build(10);
    EXPECT_TRUE(Linked());
    EXPECT_FALSE(ImpossibleUpdate());
    EXPECT_EQ(drawing.LegacyModel(), KyrvaModel::GetCurrent());
    EXPECT_EQ(1, LiveDimensions(drawing.LegacyModel()));
    EXPECT_EQ(0, LiveDimensions(other));
}

// Availability 1 (parents not checked) and a point move after the visibility changed link a new element
// without subscribing: the element they replace goes all the same.
TEST_F(DimensionBuildEndToEnd, TheReplacedElementGoesWhenANewOneIsLinkedWithoutSubscription) {
    ASSERT_EQ(0, model->Build(10));
    ASSERT_NO_FATAL_FAILURE(RequireParentCheck(false));
    for (int build = 0; build < 2; ++build) {
        EXPECT_EQ(0, model->Build(10));
        EXPECT_EQ(1, LiveDimensions(drawing.LegacyModel())) << build;
        EXPECT_TRUE(Linked());
    }
    ASSERT_NO_FATAL_FAILURE(RequireParentCheck(true));
    ASSERT_EQ(S_OK, model->SetExtLinesVisibility(2, 2));  // the next build's codes differ from these
    ASSERT_EQ(S_OK, drwModel->SetBuildFlag(1));
    EXPECT_EQ(0, model->Build(15));
    EXPECT_EQ(1, LiveDimensions(drawing.LegacyModel()));
    EXPECT_TRUE(Linked());
}

// A point move compares the model's visibility codes, as stored when the build starts, with the description's,
// which start from them: with no change the linked element is refreshed in place, build after build, also after
// the codes were rewritten between builds.
TEST_F(DimensionBuildEndToEnd, APointMoveWithTheStoredCodesUnchangedRefreshesTheLinkedElement) {
    ScriptedDistance();
    ASSERT_EQ(0, model->Build(10));
    int left = 0, right = 0;
    ASSERT_EQ(S_OK, model->GetExtLinesVisibility(left, right));
    const KyrILgcDimension_var first = Linked();
    ASSERT_TRUE(first);
    for (int code : {left, left == 2 ? 1 : 2}) {
        SCOPED_TRACE(code);
        ASSERT_EQ(S_OK,
                  model->SetExtLinesVisibility(static_cast<unsigned char>(code), static_cast<unsigned char>(right)));
        ASSERT_EQ(S_OK, drwModel->SetBuildFlag(1));
        EXPECT_EQ(0, model->Build(15));
        EXPECT_EQ(first.get(), Linked().get());
        int builtLeft = 0, builtRight = 0;
        ASSERT_EQ(S_OK, model->GetExtLinesVisibility(builtLeft, builtRight));
        EXPECT_EQ(code, builtLeft);
        EXPECT_EQ(right, builtRight);
    }
    EXPECT_EQ(1, LiveDimensions(drawing.LegacyModel()));
}

TEST_F(DimensionBuildEndToEnd, AnElementOfAnotherLegacyModelStaysAndIsReported) {
    TestDrawing otherDrawing;
    KyrvaModel::SetCurrent(otherDrawing.LegacyModel());
    KyrAnnDescription description(0);
    KyrBaseUnknown_var foreign =
        LgcDimensionFactory::CreateLgcDimension(otherDrawing.LegacyContainer().get(), description);
    ASSERT_TRUE(foreign);
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                             KyrILinkableObject_var(foreign.get())));
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    ClearChecks();
    EXPECT_EQ(0, model->Build(10));
    EXPECT_EQ(1, LiveDimensions(otherDrawing.LegacyModel()));
    EXPECT_EQ(1, LiveDimensions(drawing.LegacyModel()));
    bool reported = false;
    for (const CheckReport& report : Checks())
        reported |= report.detail == "attempt to destroy Jele from another KyrvaModel than the current one.";
    EXPECT_TRUE(reported);
}
}  // namespace

namespace {
// A vertical distance measured downwards: its legacy line points down, so each build after the first (which has
// no legacy line to read) moves the overrun to the other side when the line is of type 1.
TEST_F(DimensionBuildEndToEnd, AVerticalLineWhoseLegacyLinePointsDownFlipsItsOverrunSide) {
    struct Case {
        int lineType, sides[3];
    };
    for (const Case& c : {Case{1, {1, 2, 1}}, Case{0, {1, 1, 1}}}) {
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(MakeDistance());
        ASSERT_NO_FATAL_FAILURE(
            SetConstraintElements(constraint.get(), {ViewPoint({0.0, 50.0}), ViewPoint({0.0, 0.0})}));
        ASSERT_EQ(S_OK, model->SetMeasuringRepresentationModes(2, 2));
        Lines("DimLine")->SetInt(c.lineType, DimensionLineBlock.DimLineType().SlotIndex);
        KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
        line->SetOverrunSide(1);
        for (int build = 0; build < 3; ++build) {
            EXPECT_EQ(0, model->Build(10));
            EXPECT_EQ(c.sides[build], line->GetOverrunSide()) << c.lineType << " " << build;
        }
        const std::vector<KyrMathPoint2D> points = LinePoints();
        EXPECT_NEAR(-KyrPI / 2.0, KyrMathVector2D(1.0, 0.0).GetAngleTo(points[1] - points[0]), 1e-9);
    }
}
}  // namespace

namespace {
// The reduced update asks neither for the availability nor for the origin of the parents: a dimension that
// holds no reference, which a full update leaves without an element, is still built from its stored points
// (and keeps the impossible-update state its missing holder gives it).
TEST_F(DimensionBuildEndToEnd, TheReducedUpdateBuildsWithoutAskingForItsParents) {
    SetHolder(nullptr);
    EXPECT_EQ(0, model->Build(10));  // not available
    EXPECT_FALSE(Linked());
    EXPECT_EQ(0, model->Build(22));
    EXPECT_TRUE(Linked());
    EXPECT_EQ(1, LiveDimensions(drawing.LegacyModel()));
    EXPECT_TRUE(ImpossibleUpdate());
}
}  // namespace

namespace {
// A point build pending on a dimension without a legacy element runs as a full update: the point move that
// would only refresh an element has none to refresh.
TEST_F(DimensionBuildEndToEnd, APointMoveWithoutALegacyElementRunsAsAFullUpdate) {
    ASSERT_EQ(S_OK, drwModel->SetBuildFlag(1));
    const size_t before = KyrAnnModelToolbox::DispatchedFor("Modify").size();
    EXPECT_EQ(0, model->Build(15));
    ExpectBuilt("point move");
    EXPECT_LT(before, KyrAnnModelToolbox::DispatchedFor("Modify").size());
}
}  // namespace

namespace {
// The mode a build in mode 10 or 15 runs in, seen in the mode the representation computes in: a full update of
// a new or generated dimension (creation types 0 and 6) runs as 25 once it has a legacy element or its origin
// check answers 5; a build without a legacy element runs as a full update unless the origin answers 5.
TEST_F(DimensionBuildEndToEnd, TheBuildModeFollowsTheLegacyElementCreationTypeAndOrigin) {
    struct Case {
        int creationType;
        int parentCheck;  // 0: the handler asks for no parent check, the origin answers 1; 1: it does
        bool linked;      // a legacy element made by a reduced update first
        int mode, computedIn;
    };
    const Case cases[] = {
        {6, 0, false, 10, 10},  // generated, no legacy element, origin 1: stays a full update
        {6, 0, true, 10, 25},   // generated with its legacy element
        {1, 0, true, 10, 10},   // another creation type keeps mode 10
        {6, 1, false, 10, 25},  // origin 5: a generated dimension with a holder
        {1, 1, false, 15, 10},  // origin 2, no legacy element: a full update
        {1, 1, true, 15, 15},   // with its legacy element the point build stays one
        {1, 1, false, 10, 10},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(MakeDistance());
        Dimension("DimInst")->SetInt(c.creationType, DimensionInstanceBlock.CreationType().SlotIndex);
        distance = nullptr;
        ASSERT_NO_FATAL_FAILURE(RequireParentCheck(c.parentCheck != 0));
        for (const char* type : {"ConstraintDRW", "ConstraintDYS"})
            TestRepresentationJournal::Attach(drawing.view.get(), type);
        if (c.linked) {
            ASSERT_EQ(0, model->Build(22));
            ASSERT_TRUE(Linked());
        }
        TestJournalData& representation = TestRepresentationJournal::Of(constraint.get());
        representation.computeModes.clear();
        EXPECT_EQ(0, model->Build(c.mode));
        const std::string what = std::to_string(c.creationType) + " " + std::to_string(c.parentCheck) + " " +
                                 std::to_string(c.linked) + " " + std::to_string(c.mode);
        ASSERT_EQ(1u, representation.computeModes.size()) << what;
        EXPECT_EQ(c.computedIn, representation.computeModes[0]) << what;
    }
}

// A chamfer on a chamfer line from (50, -10) to (60, 0) between an edge along x and an edge along y takes its value
// from the constraint's values, not from the representation's measure (the chamfer's 10 along the edge): the
// view's driving chamfer constraint (type 16, on the chamfer line and the two edges it cuts) holds a length along
// the edge of 12.5 mm (in metres) and an angle of 45 degrees (in radians), shown as one length. A refused read of
// the values (the dimension answers no local model) keeps the measure and marks the dimension as impossible to
// update.
TEST_F(DimensionBuildEndToEnd, AChamferTakesItsValueFromTheConstraint) {
    struct Case {
        bool read;
        double value;
        bool impossible;
    };
    const KyrMathPoint2D edgeStart(0.0, -10.0), corner(50.0, -10.0), chamferEnd(60.0, 0.0), otherEnd(60.0, 20.0);
    // The chamfer's length along the edge, as the geometry gives it.
    const double measured = std::fabs(chamferEnd.GetX() - corner.GetX());
    for (const Case& c : {Case{true, 12.5, false}, Case{false, measured, true}}) {
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(MakeDistance());
        SetDimType(14);
        auto edge = KyrAdopt(new KyrDMLine2D(edgeStart, corner));
        auto chamfer = KyrAdopt(new KyrDMLine2D(corner, chamferEnd));
        auto otherEdge = KyrAdopt(new KyrDMLine2D(chamferEnd, otherEnd));
        constraint = MakeSketchConstraint(drawing, 16,
                                          {KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(chamfer.get())),
                                           KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(edge.get())),
                                           KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(otherEdge.get()))});
        ASSERT_TRUE(constraint);
        KyrICst_var cst(constraint.get());
        cst->SetCstMode(KyrCstVal_Mode_Constrained);
        cst->SetCstValueParameter(
            1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 12.5 / 1000.0)).get()));
        cst->SetCstValueParameter(
            2, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("AngleParameter", "Angle", KyrPI / 4.0)).get()));
        SetHolder(constraint.get());
        // Its value shown as one length, as the factory stores it.
        Dimension("DimStyle")->SetInt(1, DimensionStyleBlock.ChamferValFormat().SlotIndex);
        if (!c.read) TestDimensionObjects::WithoutLocalModel();
        EXPECT_EQ(0, model->Build(10)) << c.read;
        EXPECT_NEAR(c.value, object->GetValue()->GetValue(), kTolerance) << c.read;
        EXPECT_EQ(c.impossible, ImpossibleUpdate()) << c.read;
        EXPECT_TRUE(Linked()) << c.read;
    }
}
}  // namespace

namespace {
// The analysis type is refreshed by every build but the reduced update, and recomputed unless the build runs in
// mode 15, which keeps the stored codes.
TEST_F(DimensionBuildEndToEnd, TheAnalysisTypeIsRefreshedByEveryBuildButTheReducedUpdate) {
    KyrISpecAttrAccess_var access(dimension.feature.get());
    ASSERT_TRUE(access);
    auto stored = [&] {
        std::vector<int> codes;
        KyrISpecAttribute_var status = KyrAdopt(dimension.feature->GetAttribute("StatusAttr"));
        if (status)
            for (int i = 1; i <= status->GetListSize(); ++i) codes.push_back(status->GetInteger(i));
        return codes;
    };
    ASSERT_EQ(0, model->Build(22));
    EXPECT_TRUE(stored().empty());
    ASSERT_EQ(0, model->Build(10));
    const std::vector<int> computed = stored();
    ASSERT_FALSE(computed.empty());

    const std::vector<int> stale = {1, 6};
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("StatusAttr"));
    ASSERT_TRUE(key);
    access->UnsetAttributeValue(key);
    for (int code : stale) access->SetInteger(key, code);
    ASSERT_NE(computed, stale);
    for (int mode : {15, 22}) {
        ASSERT_EQ(0, model->Build(mode)) << mode;
        EXPECT_EQ(stale, stored()) << mode;
    }
    ASSERT_EQ(0, model->Build(10));
    EXPECT_EQ(computed, stored());
}
}  // namespace
