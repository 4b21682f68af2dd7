// A drafting connector as the drafting model asks it: the element it designates in a view (the bag of draw items
// of generated geometry, or the element of its 2D geometry), the bag's object at a point, the line direction and
// axis it refers to, its internal links and its count of references.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BagSupport.h"
#include "GeneratedViews.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwCenterLine.h"
#include "KyrIDrwDrwConnector.h"
#include "KyrISpecAttrAccess.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "ViewServicesWithoutBags.h"
#include "contracts/TestBuildDoubles.h"
#include "contracts/TestViewSpec.h"

namespace {
// Source path that the expected reports carry as their third field; reports are compared as whole
// values, so text, path and order must all match.
const char* const kSource = "Velmora\\DRWMARKUP.m\\src\\KyrEDrwDrwConnector";

// An axis line or a centre line feature drawn on the elements given.
class TestAxisLine : public KyrSpecObject, public KyrIDrwAxisLine {
public:
    TestAxisLine() : KyrSpecObject("DrwAxisLine", "Axis") {}
    // The result is a void*, so the pointer must already be cast to the interface's own base: with
    // several bases its address can differ from the object's. Other identifiers go to
    // KyrSpecObject, which keeps the feature usable as a link target.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwAxisLine) return static_cast<KyrIDrwAxisLine*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    // Hands back the list exactly as the test filled it, duplicates included, so a test sets the
    // number of references by what it appends.
    HRESULT GetReferences(KyrListValKyrBaseUnknown_var& answer) override {
        answer = references;
        return S_OK;
    }
    // Public so that a test can fill it directly; it starts empty, which is enough where only the
    // kind of element matters.
    KyrListValKyrBaseUnknown_var references;
};

// Differs from TestAxisLine in the interface it answers to and in its feature type and name.
// GetReferencedAxis accepts either one, while the count of references is checked against a limit
// of 2 for the axis line.
class TestCenterLine : public KyrSpecObject, public KyrIDrwCenterLine {
public:
    TestCenterLine() : KyrSpecObject("DrwCenterLine", "Center") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwCenterLine) return static_cast<KyrIDrwCenterLine*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT GetReferences(KyrListValKyrBaseUnknown_var& answer) override {
        answer = references;
        return S_OK;
    }
    KyrListValKyrBaseUnknown_var references;
};

class DrwConnectorTest : public VelmoraTest {
protected:
    // The two doubles are attached before any test body runs, so the connectors and calls of each
    // test already find them in place.
    DrwConnectorTest() {
        TestViewSpec::Attach();
        TestBuildDoubles::Attach();
        position =
            KyrAdopt(new KyrDrwAssociativePosition(nullptr, KyrAssPositioningBehavior(0), KyrAssProjectingMode(0)));
        position->version = 20;
    }
    // The feature starts in no document and with none of the attributes the tests add. A test that
    // needs it inside the drawing adds it to the drawing's container itself.
    static KyrSmartPtr<KyrDrwConnectorFeature> Connector(int kind) {
        return KyrAdopt(new KyrDrwConnectorFeature(kind));
    }
    // The returned handle is a temporary that lives to the end of the full expression, so a call
    // chained on it is valid; a raw pointer taken from it would need another owner to outlive the
    // statement.
    static KyrIDrwDrwConnector_var Drafting(KyrBaseUnknown* connector) {
        return KyrIDrwDrwConnector_var(connector);
    }
    // Puts the elements into the connector's link stack, in order.
    static void Stack(KyrSpecObject* connector, std::initializer_list<KyrBaseUnknown*> linked) {
        // The attribute has to exist before its key can be asked for. With no elements given it
        // stays behind as an empty list, which GetReferencedAxis answers with E_FAIL, whereas a
        // connector lacking the attribute gets S_FALSE.
        KyrAdopt(connector->AddAttribute("_LinkStack", KyrSpecKindList, 0, KyrSpecKindLink));
        KyrISpecAttrKey_var key = KyrAdopt(connector->GetAttrKey("_LinkStack"));
        for (KyrBaseUnknown* element : linked) connector->SetLink(key.get(), element, 0);
    }
    // The raw pointer outlives the temporary handle it comes from because the fixture's position
    // member keeps the object alive for the whole test.
    KyrIDrwAssociativeReference* Reference() {
        return KyrIDrwAssociativeReference_var(static_cast<KyrSpecObject*>(position.get())).get();
    }

    // Declared before position, so it is destroyed after it: members go in reverse order of
    // declaration.
    TestDrawing drawing;
    KyrSmartPtr<KyrDrwAssociativePosition> position;
};

// Combines the three conditions for a bag: a generated view, a connector of kind 3 in reference
// state 1, and a draw item lying on the connector's 2D geometry. The same connector is then asked
// again in a view whose services make no bag, which isolates that failure.
TEST_F(DrwConnectorTest, GeneratedGeometryTakesTheBagOfTheViewsDrawItems) {
    GeneratedViews::Generate(drawing.view.get());
    auto connector = Connector(3);
    KyrCntrUtilities::SetReferenceState(static_cast<KyrSpecObject*>(connector.get()), 1);
    KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrwConnector*>(connector.get()),
                                    KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}), KyrAnn3DGeometry());
    // The item repeats the end points of the scripted geometry, (0, 0) and (10, 0), so it is the
    // item that traces the connector's segment.
    auto traced = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
    traced->start = KyrMathPoint2D(0, 0);
    traced->end = KyrMathPoint2D(10, 0);
    traced->kind = 'v';
    connector->SetGenItemsOfFilter(0xF3, {KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(traced.get()))});

    KyrIDrwOrientable_var element;
    // 7 is neither of the two values the flag is checked for, so reading 0 afterwards proves that
    // the call wrote it.
    unsigned char failed = 7;
    ASSERT_EQ(S_OK, Drafting(connector.get())
                        ->GetOrientableReference(drawing.view.get(), Reference(), element, failed));
    EXPECT_EQ(0, failed);
    // The answer is typed as an orientable element; only asking it for the bag interface shows
    // that it is a bag and not a curve. Items are then read from position 1, not 0.
    KyrIDrwBagOfItems_var bag(element.get());
    ASSERT_TRUE(bag);
    ASSERT_EQ(1, bag->GetNumberOfItems());
    EXPECT_TRUE(bag->GetItem(1)->IsEqual(traced.get()));

    // No bag made: the failed flag is set.
    // A drafting view's own services always make a bag: on a fresh view, services that make none.
    ViewServicesWithoutBags::Attach();
    // Created after the services are attached and generated like the first view, so the missing
    // bag is what sets the two calls apart.
    KyrIView_var refusing = KyrAdopt(drawing.sheet->CreateView("refusing"));
    GeneratedViews::Generate(refusing.get());
    // Still holds the bag of the first call; without the reset, the last check could not tell a
    // stale answer from a new one.
    element = nullptr;
    EXPECT_EQ(E_FAIL, Drafting(connector.get())->GetOrientableReference(refusing.get(), Reference(), element, failed));
    EXPECT_EQ(1, failed);
    EXPECT_FALSE(element);
}

// Each case lacks part of what leads to a bag: the view is not generated, or the reference state
// is 0. The answer must then be a curve over the scripted segment from (1, 2) to (5, 2).
TEST_F(DrwConnectorTest, DrawnGeometryTakesTheElementOfTheConnectorsGeometry) {
    struct {
        const char* name;
        int state;
        bool generated;
        // Annotation version, stored below as real 1 of the associativity record.
        double version;
    } const cases[] = {{"state 0, host rule", 0, false, 62000}, {"state 1 in a drawn view", 1, false, 0},
                       {"state 0 in a generated view", 0, true, 61000}};
    for (const auto& c : cases) {
        // Generating changes the view shared by all cases and is not undone, so the generated case
        // has to stay last in the table.
        if (c.generated) GeneratedViews::Generate(drawing.view.get());
        auto connector = Connector(2);
        KyrCntrUtilities::SetReferenceState(static_cast<KyrSpecObject*>(connector.get()), c.state);
        KyrAnnAssociativity record;
        record.SetReal(1, c.version);
        connector->SetAssociativity(record);
        KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrwConnector*>(connector.get()),
                                        KyrAnn2DGeometry(2, {{1, 2}, {5, 2}}), KyrAnn3DGeometry());
        KyrIDrwOrientable_var element;
        unsigned char failed = 7;
        EXPECT_EQ(S_OK, Drafting(connector.get())
                            ->GetOrientableReference(drawing.view.get(), Reference(), element, failed))
            << c.name;
        EXPECT_EQ(0, failed) << c.name;
        // The element of a segment is a 2D curve over it.
        IDMCurve2D_var curve(element.get());
        // An ASSERT leaves the whole test, not just this round, so the handle is never used while
        // null.
        ASSERT_TRUE(curve) << c.name;
        KyrMathPoint2D start, end;
        ASSERT_EQ(S_OK, curve->GetEndPoints(start, end));
        EXPECT_TRUE(Near({1, 2}, start)) << c.name;
        EXPECT_TRUE(Near({5, 2}, end)) << c.name;
    }
}

// No geometry is scripted here, so the lookup falls through to the element list. Kinds 2 and 4
// pass through this test as well as the refused ones: kind 4 succeeds with an element, kind 2
// fails for want of one.
TEST_F(DrwConnectorTest, WithoutGeometryTheFirstElementIsTaken) {
    auto bag = BagOf(drawing.view.get(), Segment({0, 0}, {1, 0}));
    auto connector = Connector(4);
    connector->AppendElement(static_cast<KyrIDrwBagOfItems*>(bag.get()));
    KyrIDrwOrientable_var element;
    unsigned char failed = 0;
    ASSERT_EQ(S_OK, Drafting(connector.get())
                        ->GetOrientableReference(drawing.view.get(), Reference(), element, failed));
    EXPECT_TRUE(element->IsEqual(bag.get()));

    // Another state, another kind, or nothing to take: E_FAIL.
    KyrCntrUtilities::SetReferenceState(static_cast<KyrSpecObject*>(connector.get()), 2);
    // Cleared once for all the failing calls that follow; the loop's check that it is still null
    // depends on this.
    element = nullptr;
    EXPECT_EQ(E_FAIL, Drafting(connector.get())
                          ->GetOrientableReference(drawing.view.get(), Reference(), element, failed));
    // Each of these kinds is given an element that kind 4 accepted above, so the refusal can come
    // only from the kind.
    for (int kind : {0, 1, 5}) {
        auto other = Connector(kind);
        other->AppendElement(static_cast<KyrIDrwBagOfItems*>(bag.get()));
        EXPECT_EQ(E_FAIL, Drafting(other.get())
                              ->GetOrientableReference(drawing.view.get(), Reference(), element, failed))
            << kind;
        EXPECT_FALSE(element) << kind;
    }
    auto empty = Connector(2);
    EXPECT_EQ(E_FAIL, Drafting(empty.get())
                          ->GetOrientableReference(drawing.view.get(), Reference(), element, failed));
    // Having nothing to designate is an ordinary failure: E_FAIL without a report, unlike the
    // missing feature or view, which is reported.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DrwConnectorTest, OrientableReferenceNeedsAFeatureAndAView) {
    // The base connector implements the drafting interface but is no feature. Its kind, 2, is the
    // same as that of the feature below, so the kind does not explain the error.
    auto plain = KyrAdopt(new KyrDrwConnector(2));
    KyrIDrwOrientable_var element;
    unsigned char failed = 7;
    EXPECT_EQ(E_UNEXPECTED, Drafting(static_cast<KyrIDrwConnector*>(plain.get()))
                                ->GetOrientableReference(drawing.view.get(), Reference(), element, failed));
    // The flag went in as 7, so it is reset even when the call gives up early; E_UNEXPECTED comes
    // with 0, not with 1.
    EXPECT_EQ(0, failed);
    auto connector = Connector(2);
    EXPECT_EQ(E_UNEXPECTED, Drafting(connector.get())->GetOrientableReference(nullptr, Reference(), element, failed));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource},
                                        {"ON POINTER ", "NULL handler", kSource}}),
              Checks());
}

// Each argument is left out in turn while the other stays valid, giving one report per call. These
// reports have an empty message, where GetOrientableReference says NULL handler.
TEST_F(DrwConnectorTest, BagOfItemsInViewRefusesMissingArguments) {
    auto connector = Connector(3);
    KyrIDrwOrientable_var bag;
    KyrIAnnViewSpec_var spec(drawing.view.get());
    EXPECT_EQ(E_UNEXPECTED, Drafting(connector.get())->GetBagOfItemsInView(nullptr, spec.get(), bag));
    EXPECT_EQ(E_UNEXPECTED, Drafting(connector.get())->GetBagOfItemsInView(Reference(), nullptr, bag));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}, {"ON POINTER ", "", kSource}}), Checks());
    EXPECT_FALSE(bag);
}

// The point (5, 2) lies 2 from the segment at height 0 and 8 from the one at height 10, so the
// first must be chosen.
TEST_F(DrwConnectorTest, ObjectFromBagIsTheBagsItemAtThePoint) {
    auto near = Segment({0, 0}, {10, 0});
    auto bag = BagOf(drawing.view.get(), near, Segment({0, 10}, {10, 10}));
    auto connector = Connector(2);
    KyrBaseUnknown* result = nullptr;
    ASSERT_EQ(S_OK, Drafting(connector.get())
                        ->GetObjectFromBag(static_cast<KyrIDrwBagOfItems*>(bag.get()), {5, 2}, 1, &result));
    EXPECT_TRUE(result->IsEqual(near.get()));
    // The result comes back with a reference that belongs to the caller, who has to release it
    // before the variable is reused.
    result->Release();
    // A non-null marker that is never dereferenced: finding null afterwards proves that the
    // failing call clears the output.
    result = reinterpret_cast<KyrBaseUnknown*>(0x1);
    EXPECT_EQ(E_FAIL, Drafting(connector.get())->GetObjectFromBag(nullptr, {5, 2}, 1, &result));
    EXPECT_EQ(nullptr, result);
    // A null bag is answered with E_FAIL and no report, a null output with E_UNEXPECTED and a
    // report; hence the single report expected below.
    EXPECT_EQ(E_UNEXPECTED, Drafting(connector.get())
                                ->GetObjectFromBag(static_cast<KyrIDrwBagOfItems*>(bag.get()), {5, 2}, 1, nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
}

TEST_F(DrwConnectorTest, ReferencedAxisIsTheFirstLinkOfAKind4Connector) {
    auto axis = KyrAdopt(new TestAxisLine);
    auto center = KyrAdopt(new TestCenterLine);
    auto other = KyrAdopt(new KyrSpecObject("DrwText", "Text"));
    struct {
        const char* name;
        int kind;
        int stack;  // -1 none, 0 empty, 1 axis, 2 centre, 3 other
        // Expected result: S_FALSE when the connector is not of kind 4, has no stack or links to
        // something else, and E_FAIL only when the stack exists but is empty.
        HRESULT answer;
        KyrBaseUnknown* axis;
    } const cases[] = {
        {"kind 2", 2, 1, S_FALSE, nullptr},     {"no stack", 4, -1, S_FALSE, nullptr},
        {"empty stack", 4, 0, E_FAIL, nullptr}, {"axis line", 4, 1, S_OK, axis.get()},
        {"centre line", 4, 2, S_OK, center.get()}, {"another element", 4, 3, S_FALSE, nullptr},
    };
    for (const auto& c : cases) {
        auto connector = Connector(c.kind);
        KyrSpecObject* feature = connector.get();
        // With -1 none of these four lines applies, so the connector never gets the attribute.
        if (c.stack == 0) Stack(feature, {});
        if (c.stack == 1) Stack(feature, {static_cast<KyrSpecObject*>(axis.get())});
        if (c.stack == 2) Stack(feature, {static_cast<KyrSpecObject*>(center.get())});
        if (c.stack == 3) Stack(feature, {other.get()});
        // Filled in beforehand so that an answer other than S_OK can be seen to leave the caller's
        // value alone instead of clearing it.
        KyrISpecObject_var found(static_cast<KyrSpecObject*>(other.get()));
        EXPECT_EQ(c.answer, Drafting(connector.get())->GetReferencedAxis(found)) << c.name;
        if (c.answer == S_OK)
            EXPECT_TRUE(found->IsEqual(c.axis)) << c.name;
        else
            EXPECT_TRUE(found->IsEqual(other.get())) << c.name;  // untouched
    }
    // Kind 4 is the accepted kind, so the error comes from the connector not being a feature.
    auto plain = KyrAdopt(new KyrDrwConnector(4));
    KyrISpecObject_var found;
    EXPECT_EQ(E_UNEXPECTED, Drafting(static_cast<KyrIDrwConnector*>(plain.get()))->GetReferencedAxis(found));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(DrwConnectorTest, NumberOfReferencesByStateAndLinkStack) {
    auto axis = KyrAdopt(new TestAxisLine);
    auto center = KyrAdopt(new TestCenterLine);
    auto onEdge = Connector(2);
    auto onGenerated = Connector(5);
    // The same connector is entered twice on purpose: entries are counted, not distinct
    // connectors, so this gives 2.
    center->references.Append(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(onEdge.get())));
    center->references.Append(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(onEdge.get())));
    auto connector = Connector(4);
    Stack(connector.get(), {static_cast<KyrSpecObject*>(center.get())});

    int count = -1, flag = -1;
    // Reference state 1: 0, nothing written.
    KyrCntrUtilities::SetReferenceState(static_cast<KyrSpecObject*>(connector.get()), 1);
    // The return value is not the count. State 1 returns 0 although the stack holds a centre line
    // with two entries, and the -1 markers show that neither output was touched.
    EXPECT_EQ(0, Drafting(connector.get())->GetNumberOfReferences(&count, &flag));
    EXPECT_EQ(-1, count);
    EXPECT_EQ(-1, flag);
    // Reference state 0 with no pointer: 1, nothing written.
    KyrCntrUtilities::SetReferenceState(static_cast<KyrSpecObject*>(connector.get()), 0);
    EXPECT_EQ(1, Drafting(connector.get())->GetNumberOfReferences(nullptr, nullptr));
    // A centre line on two connectors: 2; one of them of kind 5: 3. The link stack's link to a feature in no
    // document is no external link: the flag is 1.
    EXPECT_EQ(1, Drafting(connector.get())->GetNumberOfReferences(&count, &flag));
    EXPECT_EQ(2, count);
    EXPECT_EQ(1, flag);
    center->references.Append(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(onGenerated.get())));
    // The list was edge, edge, generated; removing one edge entry leaves two entries. The count
    // still rises to 3, because the entry of kind 5 counts for 2: 1 + 2.
    center->references.RemovePosition(1);
    count = -1;
    // The flag pointer may be null on its own; the count is written all the same.
    EXPECT_EQ(1, Drafting(connector.get())->GetNumberOfReferences(&count, nullptr));
    EXPECT_EQ(3, count);
    EXPECT_TRUE(Checks().empty());

    // Without a link stack the count is 1 and the flag 0.
    auto bare = Connector(2);
    EXPECT_EQ(1, Drafting(bare.get())->GetNumberOfReferences(&count, &flag));
    EXPECT_EQ(1, count);
    EXPECT_EQ(0, flag);

    // An axis line on three connectors is reported; the count is still computed.
    axis->references.Append(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(onEdge.get())));
    axis->references.Append(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(onEdge.get())));
    axis->references.Append(KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(onEdge.get())));
    auto onAxis = Connector(4);
    Stack(onAxis.get(), {static_cast<KyrSpecObject*>(axis.get())});
    EXPECT_EQ(1, Drafting(onAxis.get())->GetNumberOfReferences(&count, nullptr));
    // Three entries still give 2, and the report is the only sign of the third.
    EXPECT_EQ(2, count);
    EXPECT_EQ((std::vector<CheckReport>{
                  {"", "Abnormal situation: Reference number is greater than 2 for an AxisLine", kSource}}),
              Checks());
}

TEST_F(DrwConnectorTest, InternalLinkIsAnyValueThatIsNoExternalLink) {
    // No attribute at all: reported, 0.
    auto bare = Connector(2);
    EXPECT_EQ(0, Drafting(bare.get())->HasInternalLink());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    // Drops the report just expected, so that the empty list at the end speaks only for the two
    // calls below.
    ClearChecks();
    // A value that is no link counts as internal.
    auto valued = Connector(2);
    KyrAdopt(valued->AddAttribute("Count", KyrSpecKindInteger, 0));
    EXPECT_EQ(1, Drafting(valued.get())->HasInternalLink());
    // A connector that keeps no attributes has none.
    auto plain = KyrAdopt(new KyrDrwConnector(2));
    EXPECT_EQ(0, Drafting(static_cast<KyrIDrwConnector*>(plain.get()))->HasInternalLink());
    EXPECT_TRUE(Checks().empty());
}

// A connector of the drawing whose every value is a link out of the drawing's document has no internal link; any
// other value (a link inside, to nothing, to a feature of no document) makes one.
TEST_F(DrwConnectorTest, InternalLinkOfAConnectorInTheDrawing) {
    // Held for the whole test, since the container and the links out of the drawing refer to this
    // second document.
    KyrSmartPtr<KyrSpecDocument> part = KyrSpecDocument::New("Part1", "KyrPart");
    KyrSpecContainer* partContainer = part->CreateContainer("KyrPrtCont", "Part1");
    KyrSpecContainer* drawingContainer = KyrSpecContainer::FromComponent(drawing.container);
    ASSERT_TRUE(drawingContainer);
    // Features of the part, of the drawing, and of no document.
    auto inPart = [&](const char* name) {
        auto feature = KyrAdopt(new KyrSpecObject("Edge", name));
        partContainer->AddFeature(feature.get());
        return feature;
    };
    auto edge1 = inPart("Edge.1"), edge2 = inPart("Edge.2"), edge3 = inPart("Edge.3");
    auto line = KyrAdopt(new KyrSpecObject("Line", "Line.1"));
    drawingContainer->AddFeature(line.get());
    // Deliberately added to no container: a link to it has no other document to lead to, so it
    // counts as internal.
    auto loose = KyrAdopt(new KyrSpecObject("Edge", "Loose"));

    // One attribute: a single link ("Link") or a list of links ("Links"), each value a feature or null.
    struct Attribute {
        const char* name;
        bool list;
        // Raw pointers, valid because the features above outlive the table; an empty vector leaves
        // the attribute present without a value.
        std::vector<KyrSpecObject*> values;
    };
    struct Case {
        const char* what;
        std::vector<Attribute> attributes;
        int answer;
    };
    // The position of the inside link varies, last in one case and first in another, so neither
    // the first nor the last value alone can decide. An empty list adds no value and leaves the
    // answer at 0.
    const std::vector<Case> cases = {
        {"a link into the part", {{"Link", false, {edge1.get()}}}, 0},
        {"links into the part, single and listed",
         {{"Link", false, {edge1.get()}}, {"Links", true, {edge2.get(), edge3.get()}}}, 0},
        {"an empty list of links beside a link into the part",
         {{"Links", true, {}}, {"Link", false, {edge1.get()}}}, 0},
        {"a link inside the drawing", {{"Link", false, {line.get()}}}, 1},
        {"links into the part, then one inside the drawing",
         {{"Links", true, {edge1.get(), edge2.get(), line.get()}}}, 1},
        {"a link inside the drawing, then links into the part",
         {{"Link", false, {line.get()}}, {"Links", true, {edge1.get(), edge2.get()}}}, 1},
        {"a link to a feature of no document", {{"Link", false, {loose.get()}}}, 1},
        {"a link that holds nothing", {{"Link", false, {nullptr}}}, 1},
    };
    for (const Case& c : cases) {
        auto connector = Connector(2);
        // The connector must belong to the drawing's document, since whether a link is external is
        // judged from there: edge1 is then outside and line inside.
        drawingContainer->AddFeature(connector.get());
        for (const Attribute& attribute : c.attributes) {
            if (attribute.list)
                KyrAdopt(connector->AddAttribute(attribute.name, KyrSpecKindList, 0, KyrSpecKindLink));
            else
                KyrAdopt(connector->AddAttribute(attribute.name, KyrSpecKindLink, 0));
            KyrISpecAttrKey_var key = KyrAdopt(connector->GetAttrKey(attribute.name));
            // A null entry remains null through the cast and is still set, which must succeed;
            // that differs from an attribute that was never given a value.
            for (KyrSpecObject* value : attribute.values)
                ASSERT_EQ(S_OK, connector->SetLink(key.get(), static_cast<KyrISpecObject*>(value), 0)) << c.what;
        }
        // Removes whatever the preparation reported, so the check after the call concerns
        // HasInternalLink alone.
        ClearChecks();
        EXPECT_EQ(c.answer, Drafting(connector.get())->HasInternalLink()) << c.what;
        EXPECT_TRUE(Checks().empty()) << c.what;
    }
}

TEST_F(DrwConnectorTest, ReferenceLineDirectionOfAUsableConnector) {
    auto connector = Connector(2);
    // This mark and the pointed element below are what the second connector of this test lacks; it
    // gets S_FALSE.
    connector->SetConnectorFeature(true);
    connector->AppendPointed(static_cast<KyrSpecObject*>(KyrAdopt(new KyrSpecObject("Edge", "Edge")).get()));
    // The segment runs from (0, 0) to (0, 4), so the unit direction is (0, 4) / 4 = (0, 1).
    KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrwConnector*>(connector.get()),
                                    KyrAnn2DGeometry(2, {{0, 0}, {0, 4}}), KyrAnn3DGeometry());
    KyrMathDirection2D* direction = nullptr;
    const HRESULT answer = Drafting(connector.get())->GetReferenceLineDirection(&direction);
    ASSERT_EQ(S_OK, answer);
    ASSERT_NE(nullptr, direction);
    EXPECT_NEAR(0.0, direction->GetX(), 1e-12);
    EXPECT_NEAR(1.0, direction->GetY(), 1e-12);
    // The direction is allocated for the caller, who deletes it; this has to happen before the
    // pointer is overwritten with the marker below.
    delete direction;
    // A parent that is not usable: S_FALSE, no direction.
    auto unusable = Connector(2);
    // An invalid marker that must never be deleted or read; the call has to replace it with null
    // even though it finds no direction.
    direction = reinterpret_cast<KyrMathDirection2D*>(0x1);
    EXPECT_EQ(S_FALSE, Drafting(unusable.get())->GetReferenceLineDirection(&direction));
    EXPECT_EQ(nullptr, direction);
}
}  // namespace
