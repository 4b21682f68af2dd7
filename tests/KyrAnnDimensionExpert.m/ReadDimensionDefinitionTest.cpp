// A dimension definition read into the selections and settings of a new dimension.
#include <gtest/gtest.h>

#include "GeneratedViews.h"

#include <memory>
#include <string>
#include <vector>

#include "KyrAnn3DElement.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnotationSupportPlanePropagation.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Runs ReadDimensionDefinition on scripted definitions and checks the status, the outputs and the
// reports of failed checks. The fixture holds one drawing, whose view is the default context, and
// one definition that a test fills before it calls Run. Each Run collects the outputs in a fresh
// Read, which owns what the reader allocated. Checks() is compared as a whole list, so a test that
// provokes several failures calls ClearChecks between them. The string below is the source name
// expected in those reports.
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox";

// What a read gives back; the selections and the direction are deleted with it.
struct Read {
    HRESULT status = E_FAIL;
    KyrDrwDimType type{};
    KyrListPtrKyrAnnSelection selections;
    double* location = nullptr;
    KyrDrwDimMeasuringMode measuring{};
    KyrDrwDimRepresentationMode representation{};
    KyrDrwDimDirection* direction = nullptr;
    // No test expects -1, so an output that the reader leaves unwritten shows up as a mismatch
    // instead of passing for 0 or 1.
    int associative = -1, cumulate = -1, count = -1;
    KyrBaseUnknown_var single;
    KyrListValKyrBaseUnknown_var connectors;
    KyrMathPlane plane;
    bool propagated = false;
    // The selections are deleted one by one from a list that counts from 1, and the location needs
    // delete[] because it is an array of x and y. A copy of a Read would delete the same pointers
    // again, so Run hands it out in a unique_ptr.
    ~Read() {
        for (int i = 1; i <= selections.Size(); ++i) delete selections[i];
        delete[] location;
        delete direction;
    }
};

// A presentation context that records the support planes handed to it.
class PropagatingContext : public KyrIAnn2DPresentationContext, public KyrIAnnotationSupportPlanePropagation {
public:
    // The result is a void pointer, so each branch must first cast to the exact base asked for.
    // With two interface bases, returning plain this could make the caller use the wrong part of
    // the object.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        if (iid == IID_KyrIAnnotationSupportPlanePropagation)
            return static_cast<KyrIAnnotationSupportPlanePropagation*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetContextKind(int& kind) override {
        kind = 2;
        return S_OK;
    }
    // Keeps each plane in order of arrival, so that a test can check how often the reader
    // propagated as well as what it passed.
    HRESULT PropagateSupportPlane(const KyrMathPlane& plane) override {
        planes.push_back(plane);
        return S_OK;
    }
    std::vector<KyrMathPlane> planes;
};

class ReadDimensionDefinition : public VelmoraTest {
protected:
    ReadDimensionDefinition() {
        context = KyrBaseUnknown_var(drawing.view.get());
    }
    // The inner cast fixes the base, IDMCurve2D, through which the KyrBaseUnknown pointer is
    // reached.
    KyrBaseUnknown_var Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        return line;
    }
    // Takes the definition and the context as arguments so that tests can pass null, a definition
    // of another type or an object that is no context. The outputs are bound by reference to the
    // heap object, which outlives the call and can be inspected until the test drops it.
    std::unique_ptr<Read> Run(const KyrDimensionDefinition* defined, const KyrBaseUnknown_var& in) {
        auto read = std::make_unique<Read>();
        read->status = KyrDrwDimExpertToolbox::ReadDimensionDefinition(
            in, defined, read->type, read->selections, read->location, read->measuring, read->representation,
            read->direction, read->associative, read->cumulate, read->single, read->connectors, read->count,
            read->plane, read->propagated);
        return read;
    }
    std::unique_ptr<Read> Run() { return Run(&definition, context); }

    TestDrawing drawing;
    KyrBaseUnknown_var context;
    KyrDimensionDefinition definition{0};
};

TEST_F(ReadDimensionDefinition, TwoLinesGiveTwoSelectionsAndTheSettings) {
    KyrBaseUnknown_var first = Line({0.0, 0.0}, {10.0, 0.0}), second = Line({0.0, 4.0}, {10.0, 4.0});
    definition.AddDimElement(first.get(), {5.0, 0.0}, 2);
    definition.AddDimElement(second.get(), {5.0, 4.0}, 1);
    ASSERT_EQ(S_OK, definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(2),
                                                     nullptr, 0.0));
    definition.SetLocationPoint(5.0, 9.0);
    definition.SetCumulateMode(1);
    auto read = Run();
    ASSERT_EQ(S_OK, read->status);
    EXPECT_EQ(0, read->type);
    EXPECT_EQ(2, read->count);
    EXPECT_EQ(3, read->measuring);
    EXPECT_EQ(2, read->representation);
    // The test sets no associativity mode, so 1 is what a fresh definition gives on a view that
    // has not been told to show approximated geometry.
    EXPECT_EQ(1, read->associative);
    EXPECT_EQ(1, read->cumulate);
    // The single element is given for an associative dimension with one element; with two it stays
    // empty although the dimension is associative.
    EXPECT_FALSE(read->single);
    EXPECT_EQ(nullptr, read->direction);
    ASSERT_NE(nullptr, read->location);
    EXPECT_EQ(5.0, read->location[0]);
    EXPECT_EQ(9.0, read->location[1]);
    EXPECT_FALSE(read->propagated);
    ASSERT_EQ(2, read->selections.Size());
    const KyrBaseUnknown_var lines[2] = {first, second};
    const int infos[2] = {2, 1};
    // Selections and connectors keep the order of the AddDimElement calls. Their lists count from
    // 1 while the two arrays count from 0, hence i - 1: selection 2 must hold the second line and
    // its info 1.
    for (int i = 1; i <= 2; ++i) {
        KyrBaseUnknown_var element;
        ASSERT_EQ(S_OK, read->selections[i]->GetGeometry(element, -1));
        // Compares the implementations, since handles to different interfaces of one object need
        // not hold equal pointers.
        EXPECT_EQ(lines[i - 1]->GetImpl(), element->GetImpl());
        KyrAnnInfo info{};
        read->selections[i]->GetInfo(info);
        EXPECT_EQ(infos[i - 1], info);
        EXPECT_EQ(drawing.view->GetImpl(), read->selections[i]->GetView()->GetImpl());
    }
    // Neither line is a connector.
    ASSERT_EQ(2, read->connectors.Size());
    EXPECT_FALSE(read->connectors[1]);
    EXPECT_FALSE(read->connectors[2]);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ReadDimensionDefinition, OffsetAndMinimumDistancesForgetWhatThePicksMeant) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {10.0, 0.0});
    // Type 0 is the control: its pick info of 2 comes back as 2, while types 1 and 26 turn the
    // same 2 into 0.
    for (int type : {1, 26, 0}) {
        KyrDimensionDefinition typed(type);
        typed.AddDimElement(line.get(), {5.0, 0.0}, 2);
        auto read = Run(&typed, context);
        ASSERT_EQ(S_OK, read->status) << type;
        ASSERT_EQ(1, read->selections.Size());
        KyrAnnInfo info{};
        read->selections[1]->GetInfo(info);
        EXPECT_EQ(type == 0 ? 2 : 0, info) << type;
        // Associative with one element: the element itself.
        ASSERT_TRUE(read->single);
        EXPECT_EQ(line->GetImpl(), read->single->GetImpl());
    }
}

TEST_F(ReadDimensionDefinition, EachGetterThatFailsIsReportedAndLeavesTheOutputs) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {10.0, 0.0});
    struct Case {
        KyrDimensionDefinition::Getter getter;
        const char* message;
    };
    // These getters are mandatory: when one of them fails, the whole read fails. Each message must
    // match the reader's text exactly.
    const Case cases[] = {
        {KyrDimensionDefinition::DimElement, "Dim elements retrieval failure"},
        {KyrDimensionDefinition::AssociativityMode, "Dim associativity mode retrieval failure"},
        {KyrDimensionDefinition::DimensionType, "Dim type retrieval failure"},
        {KyrDimensionDefinition::DimLineOrientation, "Dim measuring mode retrieval failure"},
        {KyrDimensionDefinition::CumulateMode, "Cumulate mode retrieval error"},
    };
    for (const Case& c : cases) {
        KyrDimensionDefinition failing(2);
        failing.AddDimElement(line.get(), {5.0, 0.0}, 0);
        // Gives the definition a location as well as a valid element, so that the empty outputs
        // checked below result from the failure and not from a lack of input.
        failing.SetLocationPoint(1.0, 1.0);
        failing.SetFailing(c.getter, true);
        ClearChecks();
        auto read = Run(&failing, context);
        EXPECT_EQ(E_FAIL, read->status) << c.message;
        // Exactly one report is expected, so the reader must stop at the first failure.
        EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", c.message, kSource}}), Checks()) << c.message;
        // Read starts the type at 0 and the definition has type 2, so 20 is a value the reader
        // writes itself, even when it fails.
        EXPECT_EQ(20, read->type) << c.message;
        EXPECT_EQ(0, read->selections.Size()) << c.message;
        EXPECT_EQ(nullptr, read->location) << c.message;
        EXPECT_EQ(0, read->connectors.Size()) << c.message;
    }
    // A definition without elements, or with a null one.
    KyrDimensionDefinition empty(2);
    ClearChecks();
    EXPECT_EQ(E_FAIL, Run(&empty, context)->status);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Dim elements retrieval failure", kSource}}), Checks());
    KyrDimensionDefinition holed(2);
    holed.AddDimElement(line.get(), {5.0, 0.0}, 0);
    // The null element follows a valid one, and the read still fails as a whole rather than
    // keeping the first element.
    holed.AddDimElement(nullptr, {0.0, 0.0}, 0);
    ClearChecks();
    EXPECT_EQ(E_FAIL, Run(&holed, context)->status);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Dim elements retrieval failure", kSource}}), Checks());
}

TEST_F(ReadDimensionDefinition, AMissingDefinitionOrContextIsUnexpected) {
    EXPECT_EQ(E_UNEXPECTED, Run(nullptr, context)->status);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, Run(&definition, nullptr)->status);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    ClearChecks();
    // A valid object that is not a presentation context must give the same status and report as a
    // null context, so testing the pointer alone would not be enough.
    KyrBaseUnknown_var notAContext = Line({0.0, 0.0}, {1.0, 0.0});
    EXPECT_EQ(E_UNEXPECTED, Run(&definition, notAContext)->status);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(ReadDimensionDefinition, ApproximatedGeometryMakesTheDimensionNonAssociativeUnlessAllowed) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {10.0, 0.0});
    definition.AddDimElement(line.get(), {5.0, 0.0}, 0);
    struct Case {
        int approximated, allowed, mode, associative;
    };
    // Approximated geometry without permission turns mode 1 into 0, as in {1, 0, 1, 0}; with
    // permission, {1, 1, 1, 1} keeps it. Permission never makes a dimension associative by itself:
    // mode 0 stays 0. Mode 0x100 gives 0 too, so a mode does not count as associative just for
    // being nonzero.
    const Case cases[] = {{0, 0, 1, 1}, {1, 1, 1, 1}, {1, 0, 1, 0}, {0, 1, 0, 0}, {0, 1, 0x100, 0}};
    // The view and the definition are shared by all cases, so each case sets all three inputs
    // again.
    for (const Case& c : cases) {
        GeneratedViews::ShowApproximatedGeometry(drawing.view.get(), c.approximated);
        definition.SetAssocOnApprox(c.allowed);
        definition.SetAssociativityMode(c.mode);
        auto read = Run();
        ASSERT_EQ(S_OK, read->status);
        EXPECT_EQ(c.associative, read->associative) << c.approximated << c.allowed << c.mode;
        // There is one element throughout, so here the single element depends on associativity
        // alone.
        EXPECT_EQ(c.associative == 1, static_cast<bool>(read->single));
    }
    // A generation whose sub-mode cannot be read shows exact geometry.
    GeneratedViews::ShowApproximatedGeometry(drawing.view.get(), true);
    // The settings are otherwise those of the case {1, 0, 1, 0}, which gives 0, so the 1 expected
    // below comes from the failed sub-mode read.
    GeneratedViews::Generate(drawing.view.get()).SetSubMode(0, E_FAIL);
    definition.SetAssocOnApprox(0);
    definition.SetAssociativityMode(1);
    EXPECT_EQ(1, Run()->associative);
}

TEST_F(ReadDimensionDefinition, TheSupportPlaneGoesToAContextThatPropagatesIt) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {10.0, 0.0});
    definition.AddDimElement(line.get(), {5.0, 0.0}, 0);
    const KyrMathPlane plane(KyrMathPoint(0.0, 0.0, 7.0), KyrMathVector(1.0, 0.0, 0.0), KyrMathVector(0.0, 1.0, 0.0));
    auto propagating = KyrAdopt(new PropagatingContext);
    // The context is handed over as its presentation interface, so the reader has to query for the
    // propagation interface to reach PropagateSupportPlane.
    KyrBaseUnknown_var in(static_cast<KyrIAnn2DPresentationContext*>(propagating.get()));
    // No support plane is set yet, so nothing may be propagated, even to a context able to take
    // it.
    EXPECT_FALSE(Run(&definition, in)->propagated);
    definition.SetSupportPlane(plane);
    auto read = Run(&definition, in);
    ASSERT_EQ(S_OK, read->status);
    EXPECT_TRUE(read->propagated);
    // Two reads have used this context; the single plane recorded comes from the second, because
    // the first had none to pass on.
    ASSERT_EQ(1u, propagating->planes.size());
    EXPECT_EQ(7.0, propagating->planes[0].GetOrigin().GetZ());
    EXPECT_EQ(7.0, read->plane.GetOrigin().GetZ());
    // A context that does not propagate gets nothing, the plane is still read.
    auto plain = Run();
    EXPECT_FALSE(plain->propagated);
    EXPECT_EQ(7.0, plain->plane.GetOrigin().GetZ());
}

TEST_F(ReadDimensionDefinition, AlongADirectionTheDefinitionGivesANewDirection) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {10.0, 0.0}), slanted = Line({0.0, 0.0}, {3.0, 4.0});
    definition.AddDimElement(line.get(), {5.0, 0.0}, 0);
    // From an angle alone.
    ASSERT_EQ(S_OK, definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(4), KyrDrwDimRepresentationMode(1),
                                                     nullptr, 90.0));
    auto fromAngle = Run();
    ASSERT_EQ(S_OK, fromAngle->status);
    ASSERT_NE(nullptr, fromAngle->direction);
    KyrMathVector2D along;
    ASSERT_EQ(S_OK, fromAngle->direction->GetDirection(along));
    EXPECT_NEAR(0.0, along.GetX(), 1e-12);
    EXPECT_NEAR(1.0, along.GetY(), 1e-12);
    // The direction is reported as associative even though no element defines it.
    EXPECT_EQ(1, fromAngle->direction->IsDirectionAssociative());
    // From an element: the element's direction turned by the angle.
    ASSERT_EQ(S_OK, definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(4), KyrDrwDimRepresentationMode(1),
                                                     slanted.get(), 0.0));
    auto fromElement = Run();
    ASSERT_EQ(S_OK, fromElement->status);
    ASSERT_EQ(S_OK, fromElement->direction->GetDirection(along));
    EXPECT_NEAR(0.6, along.GetX(), 1e-12);
    EXPECT_NEAR(0.8, along.GetY(), 1e-12);
    // An element that gives no direction.
    KyrBaseUnknown_var point = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMPoint2D*>(new KyrDMPoint2D({1.0, 1.0}))));
    ASSERT_EQ(S_OK, definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(4), KyrDrwDimRepresentationMode(1),
                                                     point.get(), 0.0));
    auto none = Run();
    // This failure answers E_INVALIDARG, unlike the failing getters, which answer E_FAIL. It still
    // leaves the selections empty although the dimension's own line is valid.
    EXPECT_EQ(E_INVALIDARG, none->status);
    EXPECT_EQ(nullptr, none->direction);
    EXPECT_EQ(0, none->selections.Size());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Dim direction retrieval failure", kSource}}), Checks());
}

TEST_F(ReadDimensionDefinition, AConnectorElementIsSelectedThroughItsAnnotableElement) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {10.0, 0.0});
    KyrIDrwConnector_var connector;
    ASSERT_EQ(S_OK, KyrDbiDrwConnectorFact::CreateDrwConnector(KyrI2DWFGeometry_var(line.get()).get(),
                                                                drawing.view.get(), connector));
    definition.AddDimElement(connector.get(), {5.0, 0.0}, 0);
    auto read = Run();
    ASSERT_EQ(S_OK, read->status);
    ASSERT_EQ(1, read->connectors.Size());
    ASSERT_TRUE(read->connectors[1]);
    // A connector appears in both lists: here as the connector entry at its element's position,
    // and below as the geometry of the selection.
    EXPECT_EQ(connector->GetImpl(), read->connectors[1]->GetImpl());
    ASSERT_EQ(1, read->selections.Size());
    KyrBaseUnknown_var element;
    ASSERT_EQ(S_OK, read->selections[1]->GetGeometry(element, -1));
    // The selection answers with the connector itself, not with the line it was created on.
    EXPECT_EQ(connector->GetImpl(), element->GetImpl());
}
}  // namespace

namespace {
TEST_F(ReadDimensionDefinition, ThreeDimensionalElementsAreKeptOnlyWhenTheDecisionExpertOffersTheType) {
    // A body edge and a line parallel to it: the edge is neither 2D geometry nor a connector, so both are read
    // again through the decision expert, which offers a distance on them and no angle.
    struct Case {
        int type;
        int selections;
    };
    // Type 0 is offered for this pair and keeps both selections; type 4 is not offered and keeps
    // none.
    for (const Case c : {Case{0, 2}, Case{4, 0}}) {
        SCOPED_TRACE(c.type);
        ClearChecks();
        // A bare object with no 2D interface; only the scripted 3D geometry makes it an edge.
        KyrBaseUnknown_var edge = KyrAdopt(new KyrBaseUnknown);
        KyrAnn3DElement::Script(edge.get(), KyrAnn3DElement::Edge(KyrAnn3DGeometry(
                                                2, {KyrMathPoint(0.0, 0.0, 0.0), KyrMathPoint(10.0, 0.0, 0.0)})));
        KyrBaseUnknown_var line = Line({0.0, 4.0}, {10.0, 4.0});
        KyrDimensionDefinition defined{c.type};
        defined.AddDimElement(line.get(), {5.0, 4.0}, 0);
        defined.AddDimElement(edge.get(), {5.0, 0.0}, 0);
        defined.SetCumulateMode(1);
        auto read = Run(&defined, context);
        // The read succeeds even when the type is not offered, so the status alone does not tell a
        // caller that there are selections. The count, type, cumulate mode and connector entries
        // are filled in both cases, and nothing is reported.
        ASSERT_EQ(S_OK, read->status);
        EXPECT_EQ(c.selections, read->selections.Size());
        EXPECT_EQ(2, read->count);
        EXPECT_EQ(c.type, read->type);
        EXPECT_EQ(1, read->cumulate);
        ASSERT_EQ(2, read->connectors.Size());
        EXPECT_FALSE(read->connectors[1]);
        EXPECT_FALSE(read->connectors[2]);
        EXPECT_TRUE(Checks().empty());
    }
}
}  // namespace

namespace {
TEST_F(ReadDimensionDefinition, ALocationPointOrSupportPlaneThatCannotBeReadIsLeftOut) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {10.0, 0.0});
    definition.AddDimElement(line.get(), {5.0, 0.0}, 0);
    definition.SetLocationPoint(2.0, 3.0);
    definition.SetSupportPlane(KyrMathPlane());
    // The location point and the support plane are optional: both are set and then made to fail,
    // and the read must succeed without them and without a report, in contrast to the mandatory
    // getters.
    definition.SetFailing(KyrDimensionDefinition::LocationPoint, true);
    definition.SetFailing(KyrDimensionDefinition::SupportPlane, true);
    auto propagating = KyrAdopt(new PropagatingContext);
    auto read = Run(&definition, KyrBaseUnknown_var(static_cast<KyrIAnn2DPresentationContext*>(propagating.get())));
    ASSERT_EQ(S_OK, read->status);
    EXPECT_EQ(nullptr, read->location);
    EXPECT_FALSE(read->propagated);
    // The context could propagate, so an empty list shows that a plane that could not be read is
    // never handed on.
    EXPECT_TRUE(propagating->planes.empty());
    EXPECT_EQ(1, read->selections.Size());
    EXPECT_TRUE(Checks().empty());
}
}  // namespace

