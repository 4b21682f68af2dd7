// The parents of a constraint-driven dimension rebuilt from its constraint-geometry handler, the records of a
// distance constraint matched to its sides, and the record that a dimension has driven its 3D.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DElement.h"
#include "CCPTestDoubles.h"
#include "KyrAnnParent.h"
#include "KyrBody.h"
#include "KyrCstAttributes.h"
#include "KyrDimDefinition.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimSideMatchingPlane.h"
#include "KyrEdge.h"
#include "KyrError.h"
#include "KyrGkxObject.h"
#include "KyrI2DDirection.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIActivateInternal.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrScriptedCell.h"
#include "KyrSpecKinds.h"
#include "TestElements.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestNeutralConstraintHandler.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox";

// A constraint-geometry handler of a mode and type over up to three elements, with text attributes.
class DrivenParentsHandler : public TestNeutralConstraintHandler {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnDimConstraintGeomHandler) return static_cast<KyrIAnnDimConstraintGeomHandler*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetConstraintMode(int& value) override {
        value = mode;
        return S_OK;
    }
    KyrBaseUnknown* GetConstrainedElement(int index) override {
        if (index < 1 || index > int(elements.size()) || !elements[index - 1]) return nullptr;
        KyrBaseUnknown* element = elements[index - 1].get();
        element->AddRef();
        return element;
    }
    int GetConstraintType() override { return type; }
    KyrString GetConstraintAttribute(const KyrString& name) override {
        auto found = attributes.find(KyrUnicodeString(name).ConvertToChar());
        return found == attributes.end() ? KyrString() : KyrString(found->second.c_str());
    }

    int mode = 1, type = 0;
    std::vector<KyrBaseUnknown_var> elements;
    std::map<std::string, std::string> attributes;
};

// An annotable standing on a 2D geometry of the view.
class SideTestAnnotable : public KyrAnnAnnotable {
public:
    explicit SideTestAnnotable(const KyrAnn2DGeometry& geometry) : _geometry(geometry) { SetType(0); }
    HRESULT Get2DGeometry(KyrAnn2DGeometry& geometry, int) const override {
        geometry = _geometry;
        return S_OK;
    }

private:
    KyrAnn2DGeometry _geometry;
};

KyrAnn2DGeometry Circle(double cx, double cy, double radius) {
    return KyrAnn2DGeometry(3, {KyrMathPoint2D(cx, cy), KyrMathPoint2D(cx + radius, cy)});
}

KyrAnnAssociativity Coded(int code, int side) {
    KyrAnnAssociativity record;
    record.SetInt(2, code);
    record.SetInt(5, side);
    return record;
}

class DrivenDimensionParents : public TestDimensionFixture {
protected:
    KyrSmartPtr<DrivenParentsHandler> NewHandler(int mode, int type, std::vector<KyrBaseUnknown_var> elements) {
        auto handler = KyrAdopt(new DrivenParentsHandler);
        handler->mode = mode;
        handler->type = type;
        handler->elements = std::move(elements);
        return handler;
    }
    static KyrBaseUnknown_var Wireframe() { return MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry); }
    static KyrBaseUnknown_var Direction() { return MarkedElement<KyrI2DDirection>(IID_KyrI2DDirection); }
    // A connector on real geometry whose record carries the annotation data version.
    static KyrBaseUnknown_var Connector(double version) {
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        connector->AppendPointed(Wireframe().get());
        KyrAnnAssociativity record;
        record.SetReal(1, version);
        connector->SetAssociativity(record);
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
    }
    // A connector pointing at nothing: an unavailable parent.
    static KyrBaseUnknown_var Dangling() {
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
    }
    HRESULT Parents(KyrBaseUnknown* handler, int dimensionType) {
        KyrDimDefinition definition;
        definition.type = KyrDrwDimType(dimensionType);
        const double direction[2] = {1.0, 0.0};
        const double points[10] = {};
        KyrAnnAnnotable* made[3] = {nullptr, nullptr, nullptr};
        count = -1;
        HRESULT status = KyrDrwDimExpertToolbox::GetAnnParentsFromGeomHandler(
            handler, drawing.view.get(), &definition, 1, 30.0, count, made, KyrAnnConfiguration::Default, direction,
            points);
        parents.clear();
        for (KyrAnnAnnotable* parent : made) parents.emplace_back(parent);
        return status;
    }
    // The element each parent stands for, in order (null for none).
    std::vector<KyrBaseUnknown*> Elements() const {
        std::vector<KyrBaseUnknown*> list;
        for (const auto& parent : parents)
            if (parent) list.push_back(parent->GetElement() ? parent->GetElement()->GetImpl() : nullptr);
        return list;
    }

    // Matches the two parents' records to a distance constraint of the stored side and orientation (value 20):
    // the status, then the point code and side word of each record.
    std::vector<int> Matched(const char* side, const char* orientation, int mode, const double direction[2],
                             KyrAnnAnnotable* first, KyrAnnAnnotable* second) {
        auto handler = NewHandler(2, 2, {});
        handler->attributes[KyrCstAttr_Side] = side;
        handler->attributes[KyrCstAttr_Orientation] = orientation;
        KyrAnnAnnotable* both[2] = {first, second};
        const HRESULT status =
            KyrDrwDimExpertToolbox::MatchDistanceCstSides(KyrIAnnDimConstraintGeomHandler_var(handler.get()), mode, 2,
                                                          both, 20.0, direction, KyrAnnConfiguration::Default);
        KyrAnnAssociativity record1, record2;
        first->GetAssociativity(record1);
        second->GetAssociativity(record2);
        return {int(status), record1.GetInt(2), record1.GetInt(5), record2.GetInt(2), record2.GetInt(5)};
    }

    int count = -1;
    std::vector<std::unique_ptr<KyrAnnAnnotable>> parents;
};
}  // namespace

TEST_F(DrivenDimensionParents, AvailableParentsStandForTheHandlersElements) {
    KyrBaseUnknown_var first = Wireframe(), second = Wireframe();
    auto handler = NewHandler(1, 0, {first, second});
    ASSERT_EQ(S_OK, Parents(handler.get(), 0));
    EXPECT_EQ(2, count);
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{first->GetImpl(), second->GetImpl()}), Elements());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DrivenDimensionParents, OnlyTheExpectedParentsAreMade) {
    // A constraint of type 6 expects one parent; a driving one leaves out its second element when that is a
    // direction, a measured one keeps it but it is not expected either.
    KyrBaseUnknown_var wireframe = Wireframe();
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        auto handler = NewHandler(mode, 6, {wireframe, Direction()});
        ASSERT_EQ(S_OK, Parents(handler.get(), 0));
        EXPECT_EQ(1, count);
        EXPECT_EQ((std::vector<KyrBaseUnknown*>{wireframe->GetImpl()}), Elements());
    }
}

TEST_F(DrivenDimensionParents, AConnectorParentTakesTheVersionOfItsRecord) {
    struct Case {
        double version;
        int expected;
    };
    const KyrAnnConfiguration& given = KyrAnnConfiguration::Default;
    const Case cases[] = {{51800.0, 51800}, {62135.9, 62135}, {0.0, given.GetVersion()}, {0.7, given.GetVersion()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        KyrBaseUnknown_var connector = Connector(c.version);
        auto handler = NewHandler(1, 6, {connector});
        ASSERT_EQ(S_OK, Parents(handler.get(), 0));
        ASSERT_EQ(1, count);
        auto* parent = dynamic_cast<KyrAnnParent*>(parents[0].get());
        ASSERT_NE(nullptr, parent);
        EXPECT_EQ(c.expected, parent->GetConfiguration().GetVersion());
        EXPECT_EQ(connector->GetImpl(), Elements()[0]);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DrivenDimensionParents, TooFewAvailableParentsAreAllRebuiltFromTheFurtiveGeometry) {
    // The description's points all coincide: no furtive geometry stands for the distance, so every road through
    // it fails, leaving no parent.
    struct Case {
        const char* what;
        std::vector<KyrBaseUnknown_var> elements;
    };
    Case cases[] = {
        {"an unavailable second parent", {Wireframe(), Dangling()}},
        {"one parent for two expected", {Wireframe()}},
        {"no parent", {}},
        {"a made first parent and a missing second", {Wireframe(), nullptr, Wireframe()}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto handler = NewHandler(1, 0, c.elements);
        EXPECT_EQ(E_FAIL, Parents(handler.get(), 0));
        EXPECT_EQ(0, count);
        EXPECT_EQ((std::vector<KyrBaseUnknown*>{}), Elements());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DrivenDimensionParents, TheFurtiveElementIsTheEquivalentGeometryAtTheParentsPosition) {
    // A distance of 10 between (0, 0) and (10, 0), its extension points 5 above them: its furtive geometry is
    // two short extension lines, the first from P4 up, the second from P5 up.
    KyrDimDefinition definition;
    definition.type = KyrDrwDimType(0);
    const double points[10] = {0, 0, 10, 0, 5, 8, 0, 5, 10, 5};
    struct Case {
        int index;
        HRESULT status;
        bool found;
        KyrMathPoint2D start;
    };
    const Case cases[] = {{0, S_OK, true, {0, 5}}, {1, S_OK, true, {10, 5}}, {2, S_OK, false, {}},
                          {3, S_OK, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        KyrBaseUnknown_var element = Wireframe();
        EXPECT_EQ(c.status, KyrDrwDimExpertToolbox::GetFurtiveParentElement(c.index, &definition, 10.0, points, element));
        IDMCurve2D_var curve(element.get());
        ASSERT_EQ(c.found, static_cast<bool>(curve));
        if (!c.found) continue;
        KyrMathPoint2D start, end;
        ASSERT_EQ(S_OK, curve->GetEndPoints(start, end));
        EXPECT_EQ(c.start, start);
        // Each line is 100 tol1 long, straight up.
        EXPECT_NEAR(c.start.GetX(), end.GetX(), 1e-12);
        EXPECT_NEAR(c.start.GetY() + 0.1, end.GetY(), 1e-12);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DrivenDimensionParents, WithoutEquivalentGeometryTheFurtiveElementIsTheComputationsFailure) {
    const double points[10] = {0, 0, 10, 0, 5, 8, 0, 5, 10, 5};
    KyrDimDefinition curvilinear, chamfer, definition;
    curvilinear.type = KyrDrwDimType(3);
    // A chamfer needs its second value, which this road never has.
    chamfer.type = KyrDrwDimType(14);
    chamfer.nbParents = 2;
    chamfer.chamferRepType = 3;
    chamfer.chamferValFormat = 3;
    for (const KyrDimDefinition* failing : {&curvilinear, &chamfer}) {
        KyrBaseUnknown_var element = Wireframe();
        EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::GetFurtiveParentElement(0, failing, 10.0, points, element));
        EXPECT_FALSE(element);
    }
    KyrBaseUnknown_var element;
    EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::GetFurtiveParentElement(0, nullptr, 30.0, points, element));
    EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::GetFurtiveParentElement(0, &definition, 30.0, nullptr, element));
}

TEST_F(DrivenDimensionParents, TheDescriptionsPointsStayAsTheyWere) {
    // A radius whose P5 has no x: the computation moves P5 onto P4, on its own copy only.
    KyrDimDefinition definition;
    definition.type = KyrDrwDimType(5);
    const double points[10] = {0, 0, 10, 0, 0, 0, 6, 8, 0, 3};
    const std::vector<double> before(points, points + 10);
    KyrBaseUnknown_var element;
    ASSERT_EQ(S_OK, KyrDrwDimExpertToolbox::GetFurtiveParentElement(0, &definition, 10.0, points, element));
    EXPECT_TRUE(IDMCircle2D_var(element.get()));
    EXPECT_EQ(before, std::vector<double>(points, points + 10));
}

TEST_F(DrivenDimensionParents, ParentsRebuiltFromTheFurtiveGeometryStandOnItsLines) {
    // One parent listed for the two a distance expects: both stand on the furtive extension lines.
    auto handler = NewHandler(1, 0, {Wireframe()});
    KyrDimDefinition definition;
    definition.type = KyrDrwDimType(0);
    const double direction[2] = {1.0, 0.0};
    const double points[10] = {0, 0, 10, 0, 5, 8, 0, 5, 10, 5};
    KyrAnnAnnotable* made[3] = {nullptr, nullptr, nullptr};
    count = -1;
    ASSERT_EQ(S_OK, KyrDrwDimExpertToolbox::GetAnnParentsFromGeomHandler(handler.get(), drawing.view.get(),
                                                                         &definition, 1, 10.0, count, made,
                                                                         KyrAnnConfiguration::Default, direction,
                                                                         points));
    for (KyrAnnAnnotable* parent : made) parents.emplace_back(parent);
    ASSERT_EQ(2, count);
    const std::vector<KyrBaseUnknown*> elements = Elements();
    ASSERT_EQ(2u, elements.size());
    const double startsX[2] = {0.0, 10.0};
    for (int i = 0; i < 2; ++i) {
        IDMCurve2D_var curve(elements[i]);
        ASSERT_TRUE(curve);
        KyrMathPoint2D start, end;
        curve->GetEndPoints(start, end);
        EXPECT_EQ(KyrMathPoint2D(startsX[i], 5), start);
    }
}

TEST_F(DrivenDimensionParents, NullArgumentsAndAnObjectThatIsNoHandlerAreReported) {
    auto handler = NewHandler(1, 0, {Wireframe(), Wireframe()});
    KyrDimDefinition definition;
    KyrAnnAnnotable* made[3] = {nullptr, nullptr, nullptr};
    const double direction[2] = {1.0, 0.0};
    int written = -1;
    const auto call = [&](KyrBaseUnknown* h, KyrBaseUnknown* view, const KyrDimDefinition* d, KyrAnnAnnotable** p) {
        return KyrDrwDimExpertToolbox::GetAnnParentsFromGeomHandler(h, view, d, 1, 30.0, written, p,
                                                                    KyrAnnConfiguration::Default, direction, nullptr);
    };
    EXPECT_EQ(E_UNEXPECTED, call(nullptr, drawing.view.get(), &definition, made));
    EXPECT_EQ(E_UNEXPECTED, call(handler.get(), nullptr, &definition, made));
    EXPECT_EQ(E_UNEXPECTED, call(handler.get(), drawing.view.get(), nullptr, made));
    EXPECT_EQ(E_UNEXPECTED, call(handler.get(), drawing.view.get(), &definition, nullptr));
    EXPECT_EQ(std::vector<CheckReport>(4, CheckReport{KYR_CHECK_ON_POINTER, "", kSource}), Checks());
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, call(Wireframe().get(), drawing.view.get(), &definition, made));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    EXPECT_EQ(-1, written);
    EXPECT_EQ(nullptr, made[0]);
}

TEST_F(DrivenDimensionParents, ADistanceConstraintsRecordsAreMatchedToItsSides) {
    // Two circles of radius 5 at (0, 0) and (30, 0), measured horizontally, value 20. The candidates (far sides,
    // word 5 = 2, passed over while no side is chosen): C1 + r u = (5, 0) code 9, centre (0, 0) code 7; C2 +
    // r u = (35, 0) code 9, centre (30, 0) code 7. By hand: (9, 9) same and positive, (9, 7) undefined and
    // positive, (7, 9) undefined and negative, (7, 7) both undefined.
    struct Case {
        const char* what;
        const char* side;
        const char* orientation;
        KyrAnnAssociativity own;  // the first parent's own record
        int code1, side1, code2, side2;
    };
    const Case cases[] = {
        {"same and positive", KyrCstVal_Side_Positive, KyrCstVal_Orient_Same, KyrAnnAssociativity(), 9, 1, 9, 1},
        {"undefined and positive", KyrCstVal_Side_Positive, KyrCstVal_Orient_Undefined, KyrAnnAssociativity(), 9, 1, 7,
         0},
        {"undefined and negative", KyrCstVal_Side_Negative, KyrCstVal_Orient_Undefined, KyrAnnAssociativity(), 7, 0, 9,
         1},
        {"a first parent held on its far side", KyrCstVal_Side_Negative, KyrCstVal_Orient_Opposite, Coded(4, 2), 8, 2,
         9, 1},
        {"a first parent of a chosen point code", KyrCstVal_Side_Negative, KyrCstVal_Orient_Undefined, Coded(9, 3), 9,
         1, 7, 0},
        {"an undefined side passes the records through", KyrCstVal_Side_Undefined, KyrCstVal_Orient_Same,
         KyrAnnAssociativity(), 4, 3, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SideTestAnnotable first(Circle(0, 0, 5)), second(Circle(30, 0, 5));
        first.SetAssociativity(c.own);
        const double direction[2] = {0.0, 0.0};
        EXPECT_EQ((std::vector<int>{S_OK, c.code1, c.side1, c.code2, c.side2}),
                  Matched(c.side, c.orientation, 1, direction, &first, &second));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DrivenDimensionParents, TheMeasuringDirectionOfTheModeDecidesTheSides) {
    // Circles of radius 5 at (0, 0) and (0, 30), stored positive and same, value 20. Measured vertically (mode
    // 2, or mode 4 along (0, 1)) the near sides (0, 5) and (0, 35) face alike: a match. Measured horizontally
    // (mode 1, or mode 4 along (1, 0)) every pair has V across the normals: no match, and the pair nearest the
    // value by the horizontal measure wins, the last of equals: centre and (5, 30).
    struct Case {
        int mode;
        double direction[2];
        int code1, side1, code2, side2;
    };
    const Case cases[] = {
        {2, {0, 0}, 9, 1, 9, 1}, {4, {0, 1}, 9, 1, 9, 1}, {1, {0, 0}, 7, 0, 9, 1}, {4, {1, 0}, 7, 0, 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        SideTestAnnotable first(Circle(0, 0, 5)), second(Circle(0, 30, 5));
        EXPECT_EQ((std::vector<int>{S_OK, c.code1, c.side1, c.code2, c.side2}),
                  Matched(KyrCstVal_Side_Positive, KyrCstVal_Orient_Same, c.mode, c.direction, &first, &second));
    }
}

TEST_F(DrivenDimensionParents, ThreeDimensionalParentsAreSeenInTheViewPlane) {
    // Two wire circles of radius 5 about the z axis at (0, 0, 0) and (30, 0, 0), seen in the view's plane: the
    // circles of the first case of the two 2D circles, stored positive and same.
    KyrBaseUnknown_var wires[2];
    std::unique_ptr<KyrAnnParent> parents3D[2];
    for (int k = 0; k < 2; ++k) {
        wires[k] = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnn3DElement::Script(
            wires[k].get(), KyrAnn3DElement::Wire(KyrAnn3DGeometry::Circle(
                                KyrMathPoint(30.0 * k, 0, 0), KyrMathVector(0, 0, 1), KyrMathVector(1, 0, 0), 5.0)));
        parents3D[k] =
            std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(drawing.view.get()), wires[k].get());
        parents3D[k]->SetType(1);
    }
    const double direction[2] = {0.0, 0.0};
    EXPECT_EQ((std::vector<int>{S_OK, 9, 1, 9, 1}), Matched(KyrCstVal_Side_Positive, KyrCstVal_Orient_Same, 1,
                                                            direction, parents3D[0].get(), parents3D[1].get()));
    // Without 3D geometry a parent gives no geometry to match on: its record stays as it was.
    auto bare = std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(drawing.view.get()),
                                               KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject)).get());
    bare->SetType(1);
    EXPECT_EQ((std::vector<int>{E_FAIL, 9, 1, 4, 3}),
              Matched(KyrCstVal_Side_Positive, KyrCstVal_Orient_Same, 1, direction, parents3D[0].get(), bare.get()));
}

namespace {
// A 3D parent of the view on a wire of that geometry.
std::unique_ptr<KyrAnnParent> WireParent(KyrBaseUnknown* view, const KyrAnn3DGeometry& geometry,
                                         std::vector<KyrBaseUnknown_var>& wires) {
    wires.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject)));
    KyrAnn3DElement::Script(wires.back().get(), KyrAnn3DElement::Wire(geometry));
    auto parent = std::make_unique<KyrAnnParent>(KyrIAnn2DPresentationContext_var(view), wires.back().get());
    parent->SetType(1);
    return parent;
}
}  // namespace

// In true 3D the sides are matched in the plane of both parents. Two wire segments, the first (0, 0, 0) to
// (0, 10, 0) placed by its assembly at (2, 0, 2), so from (2, 0, 2) to (2, 10, 2), the second from (10, 0, 10)
// to (10, 10, 10): all four ends lie in the plane z = x. By hand: its origin the first end (2, 0, 2), its
// normal (-1, 0, 1) / sqrt 2, the one of the two facing the view (+z). Along the view's axes, and when the
// parents share no plane, the plane is the first parent's view plane.
TEST_F(DrivenDimensionParents, TheTrueDimensionPlaneIsThePlaneOfBothParentsAsPlaced) {
    std::vector<KyrBaseUnknown_var> wires;
    auto first = WireParent(drawing.view.get(),
                            KyrAnn3DGeometry(2, {KyrMathPoint(0, 0, 0), KyrMathPoint(0, 10, 0)}), wires);
    first->SetAssemblyTransfo(KyrMathTransformation::Translation(KyrMathVector(2, 0, 2)));
    auto second = WireParent(drawing.view.get(),
                             KyrAnn3DGeometry(2, {KyrMathPoint(10, 0, 10), KyrMathPoint(10, 10, 10)}), wires);
    auto skew = WireParent(drawing.view.get(),
                           KyrAnn3DGeometry(2, {KyrMathPoint(10, 0, 3), KyrMathPoint(20, 0, 3)}), wires);

    const KyrMathPlane plane = KyrDrwDimSideMatchingPlane(5, *first, *second, KyrAnnConfiguration::Default);
    const KyrMathPoint origin = plane.GetOrigin();
    EXPECT_NEAR(2.0, origin.GetX(), 1e-9);
    EXPECT_NEAR(0.0, origin.GetY(), 1e-9);
    EXPECT_NEAR(2.0, origin.GetZ(), 1e-9);
    const KyrMathVector normal(plane.GetNormal());
    const double half = std::sqrt(0.5);
    EXPECT_NEAR(-half, normal.GetX(), 1e-9);
    EXPECT_NEAR(0.0, normal.GetY(), 1e-9);
    EXPECT_NEAR(half, normal.GetZ(), 1e-9);
    for (const KyrMathPoint& end : {KyrMathPoint(2, 0, 2), KyrMathPoint(2, 10, 2), KyrMathPoint(10, 0, 10),
                                    KyrMathPoint(10, 10, 10)})
        EXPECT_NEAR(0.0, plane.DistanceTo(end), 1e-9);

    const KyrMathPlane view = first->GetViewPlane();
    for (const KyrMathPlane& other :
         {KyrDrwDimSideMatchingPlane(1, *first, *second, KyrAnnConfiguration::Default),
          KyrDrwDimSideMatchingPlane(5, *first, *skew, KyrAnnConfiguration::Default)}) {
        EXPECT_LT(other.GetOrigin().DistanceTo(view.GetOrigin()), 1e-9);
        EXPECT_NEAR(1.0, KyrMathVector(other.GetNormal()).Dot(KyrMathVector(view.GetNormal())), 1e-9);
    }
}

// Two wire circles of radius 5 about the y axis, at (0, 0, 0) and (30, 0, 0): the view (looking along z) sees
// them edge-on. Their own plane y = 0 has its origin at the first centre and its first direction along x, so in
// it they are the circles of radius 5 about (0, 0) and (30, 0): in true 3D their records are matched as those of
// two 2D parents of these circles are, and not as the segments the view shows.
TEST_F(DrivenDimensionParents, TrueDimensionSidesAreMatchedInThePlaneOfBothParents) {
    std::vector<KyrBaseUnknown_var> wires;
    std::unique_ptr<KyrAnnParent> circles[2];
    for (int k = 0; k < 2; ++k)
        circles[k] = WireParent(drawing.view.get(),
                                KyrAnn3DGeometry::Circle(KyrMathPoint(30.0 * k, 0, 0), KyrMathVector(0, 1, 0),
                                                         KyrMathVector(1, 0, 0), 5.0),
                                wires);
    const double direction[2] = {0.0, 0.0};
    struct Stored {
        const char* side;
        const char* orientation;
    };
    for (const Stored& stored : {Stored{KyrCstVal_Side_Positive, KyrCstVal_Orient_Same},
                                 Stored{KyrCstVal_Side_Negative, KyrCstVal_Orient_Undefined}}) {
        SCOPED_TRACE(stored.side);
        SideTestAnnotable first(Circle(0, 0, 5)), second(Circle(30, 0, 5));
        const std::vector<int> inOwnPlane = Matched(stored.side, stored.orientation, 5, direction, &first, &second);
        ASSERT_EQ(S_OK, inOwnPlane.front());
        for (auto& circle : circles) circle->SetAssociativity(KyrAnnAssociativity());
        EXPECT_EQ(inOwnPlane,
                  Matched(stored.side, stored.orientation, 5, direction, circles[0].get(), circles[1].get()));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DrivenDimensionParents, SideMatchingRefusesWhatIsNoTwoParentDistance) {
    auto handler = NewHandler(2, 2, {});
    KyrIAnnDimConstraintGeomHandler_var asHandler(handler.get());
    SideTestAnnotable first(Circle(0, 0, 5)), second(Circle(30, 0, 5));
    KyrAnnAnnotable* parents[3] = {&first, &second, nullptr};
    KyrAnnAnnotable* missing[2] = {&first, nullptr};
    const double direction[2] = {1.0, 0.0};
    const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default;
    using Toolbox = KyrDrwDimExpertToolbox;
    EXPECT_EQ(E_INVALIDARG, Toolbox::MatchDistanceCstSides(nullptr, 1, 2, parents, 20.0, direction, configuration));
    EXPECT_EQ(E_INVALIDARG, Toolbox::MatchDistanceCstSides(asHandler, 1, 2, nullptr, 20.0, direction, configuration));
    EXPECT_EQ(E_FAIL, Toolbox::MatchDistanceCstSides(asHandler, 1, 1, parents, 20.0, direction, configuration));
    EXPECT_EQ(E_FAIL, Toolbox::MatchDistanceCstSides(asHandler, 1, 4, parents, 20.0, direction, configuration));
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(E_UNEXPECTED, Toolbox::MatchDistanceCstSides(asHandler, 1, 2, missing, 20.0, direction, configuration));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, "", kSource}}), Checks());
    handler->type = 6;
    EXPECT_EQ(E_UNEXPECTED, Toolbox::MatchDistanceCstSides(asHandler, 1, 2, parents, 20.0, direction, configuration));
    // A count of three counts as two.
    handler->type = 2;
    EXPECT_EQ(S_OK, Toolbox::MatchDistanceCstSides(asHandler, 1, 3, parents, 20.0, direction, configuration));
}

namespace {
// A connector on an edge of a fillet, seen as that edge; asking it for the faces it bounds may raise.
class FilletEdgeConnector : public KyrDrwConnector, public KyrEdge {
public:
    FilletEdgeConnector() : KyrDrwConnector(1) { SetConnectorFeature(true); }
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrEdge) return static_cast<KyrEdge*>(this);
        return KyrDrwConnector::QueryOwnInterface(iid);
    }
    HRESULT GetBoundedCells(KyrBaseUnknown* body, KyrListValKyrBaseUnknown_var& cells) override {
        if (raises) KyrError::ThrowSmartPtr(new KyrError("the edge cannot be asked"));
        return KyrEdge::GetBoundedCells(body, cells);
    }
    bool raises = false;
};

KyrBaseUnknown_var Face() {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrFace*>(new KyrScriptedCell(2))));
}
}  // namespace

TEST_F(DrivenDimensionParents, AFilletsFirstParentGetsTheFacesOfItsEdgeOrOfItsConnector) {
    // The edge bounds two faces of the body; the connector itself points at another edge, a third face and a
    // vertex.
    const KyrBaseUnknown_var bounded1 = Face(), bounded2 = Face(), pointedFace = Face();
    const KyrBaseUnknown_var otherEdge =
        KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrEdge*>(new KyrScriptedCell(1))));
    const KyrBaseUnknown_var vertex =
        KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrFace*>(new KyrScriptedCell(0))));
    struct Case {
        const char* what;
        bool inBody, raises, withBody;
        int type;
        std::vector<KyrBaseUnknown*> faces;  // none when the parent is given none
    };
    const Case cases[] = {
        {"the edge's faces in the body", true, false, true, 23, {bounded1->GetImpl(), bounded2->GetImpl()}},
        {"an edge bounding nothing", false, false, true, 23, {pointedFace->GetImpl()}},
        {"an edge raising a host error", true, true, true, 23, {pointedFace->GetImpl()}},
        {"a connector without body", true, false, false, 23, {}},
        {"a radius", true, false, true, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* edge = new FilletEdgeConnector;
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(edge)));
        auto* body = new KyrScriptedBody;
        KyrBaseUnknown_var bodyHeld = KyrAdopt(static_cast<KyrBaseUnknown*>(body));
        KyrListValKyrBaseUnknown_var faces;
        faces.Append(bounded1);
        faces.Append(bounded2);
        if (c.inBody) body->AddEdge(static_cast<KyrEdge*>(edge), faces);
        edge->AppendPointed(otherEdge.get());
        edge->AppendPointed(pointedFace.get());
        edge->AppendPointed(vertex.get());
        if (c.withBody) edge->SetBody(bodyHeld.get());
        edge->raises = c.raises;
        auto handler = NewHandler(1, 0, {held});
        ASSERT_EQ(S_OK, Parents(handler.get(), c.type));
        ASSERT_EQ(1, count);
        auto* parent = dynamic_cast<KyrAnnParent*>(parents[0].get());
        ASSERT_NE(nullptr, parent);
        KyrListValKyrBaseUnknown_var given;
        const HRESULT status = parent->GetBoundedFaces(given);
        std::vector<KyrBaseUnknown*> read;
        for (int i = 1; i <= given.Size(); ++i) read.push_back(given[i]->GetImpl());
        EXPECT_EQ(c.faces, read);
        EXPECT_EQ(c.faces.empty() ? E_FAIL : S_OK, status);
        // The body lists the connector as its edge: the connector lets it go.
        edge->SetBody(nullptr);
    }
    EXPECT_TRUE(Checks().empty());
}

namespace {
// The activity of a driven dimension: deactivated, so that its build stops at once, each build counted.
class DrivenActivity : public KyrIActivateInternal {
public:
    int IsDeactivated() override {
        ++builds;
        if (raises) KyrError::ThrowSmartPtr(new KyrError("the build raises"));
        return 1;
    }
    int builds = 0;
    bool raises = false;
};

class Driven3D : public TestDimensionFixture {
protected:
    void SetUp() override {
        TestDimensionFixture::SetUp();
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIActivateInternal, DrivenActivity>("DrwDimension")));
    }
    int Builds() const {
        DrivenActivity* activity = ccp::Double<KyrIActivateInternal, DrivenActivity>(dimension.feature.get());
        return activity ? activity->builds : -1;
    }
    void Store(const std::vector<int>& list) const {
        const KyrISpecObject_var& feature = dimension.feature;
        KyrISpecAttribute_var status = KyrAdopt(feature->GetAttribute("StatusAttr"));
        if (!status) KyrAdopt(feature->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
        KyrISpecAttrKey* key = access->GetAttrKey("StatusAttr");
        access->UnsetAttributeValue(key);
        for (int value : list) access->SetInteger(key, value);
    }
    std::vector<int> Stored() const {
        std::vector<int> list;
        KyrISpecAttribute_var status = KyrAdopt(dimension.feature->GetAttribute("StatusAttr"));
        if (status)
            for (int i = 1; i <= status->GetListSize(); ++i) list.push_back(status->GetInteger(i));
        return list;
    }
};
}  // namespace

TEST_F(Driven3D, StatusEightFollowsSevenOnceAndTheDimensionIsRebuilt) {
    struct Case {
        std::vector<int> before, after;
    };
    const Case cases[] = {
        {{1, 7}, {2, 7, 8}},
        {{2, 7, 8}, {2, 7, 8}},
        {{2, 3, 7}, {3, 3, 7, 8}},
        {{1, 7, 99}, {2, 7, 8}},  // what follows the counted values is not kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        Store(c.before);
        EXPECT_EQ(S_OK, KyrDrwDimExpertToolbox::Set3DHasBeenDriven(dimension.feature));
        EXPECT_EQ(c.after, Stored());
        EXPECT_EQ(1, Builds());
    }
}

TEST_F(Driven3D, WithoutStatusSevenOrAReadableCountNothingIsWrittenNorBuilt) {
    const std::vector<int> lists[] = {{1, 3}, {0, 7}, {-1}, {}, {3, 7}};
    for (const std::vector<int>& list : lists) {
        SCOPED_TRACE(testing::PrintToString(list));
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        Store(list);
        EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::Set3DHasBeenDriven(dimension.feature));
        EXPECT_EQ(list, Stored());
        EXPECT_EQ(0, Builds());
    }
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::Set3DHasBeenDriven(dimension.feature));  // no list at all
    EXPECT_TRUE(Checks().empty());
}

TEST_F(Driven3D, AnObjectThatIsNoFeatureOrHasNoModelIsReported) {
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimExpertToolbox::Set3DHasBeenDriven(KyrBaseUnknown_var()));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    ClearChecks();
    KyrISpecObject_var feature = drawing.MakeFeature("DrwText");
    KyrAdopt(feature->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
    KyrISpecAttrAccess_var featureAccess(feature.get());
    KyrISpecAttrKey* key = featureAccess->GetAttrKey("StatusAttr");
    featureAccess->SetInteger(key, 1);
    featureAccess->SetInteger(key, 7);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimExpertToolbox::Set3DHasBeenDriven(KyrBaseUnknown_var(feature.get())));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
}

TEST_F(Driven3D, AHostErrorOfTheBuildIsAFailure) {
    Store({1, 7});
    DrivenActivity* activity = ccp::Double<KyrIActivateInternal, DrivenActivity>(dimension.feature.get());
    ASSERT_NE(nullptr, activity);
    activity->raises = true;
    EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::Set3DHasBeenDriven(dimension.feature));
    EXPECT_EQ(1, Builds());
    EXPECT_EQ((std::vector<int>{2, 7, 8}), Stored());
    EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
}

TEST_F(Driven3D, AHostErrorOpeningTheCompatibilityContextPassesOn) {
    Store({1, 7});
    GkxTkCompatCtx::RaiseOnOpen(1);
    bool raised = false;
    try {
        KyrDrwDimExpertToolbox::Set3DHasBeenDriven(dimension.feature);
    } catch (KyrError* error) {
        raised = true;
        error->Release();
    }
    GkxTkCompatCtx::RaiseOnOpen(0);
    EXPECT_TRUE(raised);
    EXPECT_EQ((std::vector<int>{2, 7, 8}), Stored());
    EXPECT_EQ(0, Builds());
    EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
}
