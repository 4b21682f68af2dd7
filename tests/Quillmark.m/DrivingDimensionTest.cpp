// Whether a dimension may drive the geometry it measures, the factor from its value to its constraint's, the
// geometry it drives and the value it writes, on dimensions of the library in a real view.
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnDrivingDimServices.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwViewDefinitionStandIns.h"
#include "KyrGeoFactory.h"
#include "KyrPCircle.h"
#include "KyrPEllipse.h"
#include "KyrPLine.h"
#include "KyrI2DEquivalentGeometry.h"
#include "KyrDMGeometry2D.h"
#include "KyrDictionary.h"
#include "KyrRegistration.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "KyrError.h"
#include "KyrI2DConstraintAnalysisStandIn.h"
#include "DimensionBuilder.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrICst.h"
#include "LgcDimensionFactory.h"
#include "LgcTest.h"
#include "GeneratedViews.h"
#include "StoredSystemMembers.h"
#include "KyrICstFactory.h"
#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrI2DAxisSupport.h"
#include "KyrI2DCurve.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrIDrivingDimServices.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "KyrvaModel.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestNeutralConstraintHandler.h"

namespace {
// The source named in the check reports of the driving services. Reports are compared whole, so
// this text has to match to the character.
const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrEDimKyrIDrivingDimServices";

// What the constraint of a test dimension answers as its constraint-geometry handler.
struct ConstraintScript {
    // The defaults describe a 2D distance constraint that is measured and not yet constraining.
    // Mode 2 stands for one that constrains already, for which several of the conditions tested
    // below no longer count.
    int type = 2, mode = 1;
    std::string direction;  // its direction attribute
    // Counted from 1 when asked through the handler. An empty entry is allowed and answers as no
    // element.
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::pair<int, double>> valuesSet;
};
// Scripts are found by the implementation's address, so the test, which has the feature, and the
// handler extending it reach the same one. A script is created on first use, null has one of its
// own, and a returned reference stays valid while others are added. The map is never deleted, so
// no element is released during the static destruction at exit.
ConstraintScript& ScriptOf(KyrBaseUnknown* constraint) {
    static std::map<KyrBaseUnknown*, ConstraintScript>* scripts = new std::map<KyrBaseUnknown*, ConstraintScript>;
    return (*scripts)[constraint ? constraint->GetImpl() : nullptr];
}

class ScriptedHandler : public TestNeutralConstraintHandler {
public:
    ConstraintScript& Script() { return ScriptOf(this); }
    HRESULT GetConstraintMode(int& mode) override {
        mode = Script().mode;
        return S_OK;
    }
    int GetConstraintType() override { return Script().type; }
    KyrBaseUnknown* GetConstrainedElement(int index) override {
        const auto& elements = Script().elements;
        if (index < 1 || index > static_cast<int>(elements.size()) || !elements[index - 1]) return nullptr;
        // The pointer is returned with a reference for the caller to release, while the script
        // keeps its own. Without this the caller's release would take the script's reference away.
        elements[index - 1]->AddRef();
        return elements[index - 1].get();
    }
    void SetConstraintValue(int index, double value) override { Script().valuesSet.emplace_back(index, value); }
    // Only the direction is scripted; any other attribute comes back empty. A test that needs an
    // orientation or a side therefore has to use a real constraint.
    KyrString GetConstraintAttribute(const KyrString& name) override {
        return name == KyrString(KyrCstAttr_Direction) ? KyrString(Script().direction.c_str()) : KyrString();
    }
};

KyrBaseUnknown_var Line(double x1, double y1, double x2, double y2) {
    // The new line arrives with one reference, which KyrAdopt takes over without adding another.
    // Many tests use such lines just as distinct objects and compare their addresses; there the
    // coordinates do not matter.
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({x1, y1}, {x2, y2}))));
}

// A curve of a sketch with its two end points, and a point standing at a ratio of it.
class SketchCurve : public KyrI2DCurve {
public:
    SketchCurve(bool reversed, KyrBaseUnknown* start, KyrBaseUnknown* end)
        : _reversed(reversed), _start(start), _end(end) {}
    // A reversed curve says so here, but its start and end points are still returned as they were
    // given. Exchanging the two is left to the code under test.
    int GetOrientation() override { return _reversed ? 1 : 0; }
    HRESULT GetStartPoint(KyrBaseUnknown_var& point) override {
        point = _start;
        return S_OK;
    }
    HRESULT GetEndPoint(KyrBaseUnknown_var& point) override {
        point = _end;
        return S_OK;
    }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrI2DCurve ? static_cast<KyrI2DCurve*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }

private:
    bool _reversed;
    KyrBaseUnknown_var _start, _end;
};

class PointOnCurve : public KyrI2DPointOnCurve {
public:
    // The ratio is passed on unchecked, so a test can place the point at an end (0 or 1) or in
    // between.
    PointOnCurve(KyrBaseUnknown* curve, double ratio) : _curve(curve), _ratio(ratio) {}
    HRESULT GetCurve(KyrBaseUnknown_var& curve) override {
        curve = _curve;
        return S_OK;
    }
    HRESULT GetRatio(double& ratio) override {
        ratio = _ratio;
        return S_OK;
    }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrI2DPointOnCurve ? static_cast<KyrI2DPointOnCurve*>(this)
                                             : KyrBaseUnknown::QueryOwnInterface(iid);
    }

private:
    KyrBaseUnknown_var _curve;
    double _ratio;
};
}  // namespace

class DrivingDimension : public TestDimensionFixture {
protected:
    void SetUp() override {
        // The library's own driving services and handler; the dimension's constraint answers a scripted handler.
        TestDimensionObjects::Attach();
        KyrDrwDimensionObserverStandIn::Attach();
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "TestDrivenConstraint", IID_KyrIAnnDimConstraintGeomHandler,
                            [] {
                                return static_cast<KyrBaseUnknown*>(
                                    static_cast<KyrIAnnDimConstraintGeomHandler*>(new ScriptedHandler));
                            },
                            &KyrCastTo<KyrIAnnDimConstraintGeomHandler, ScriptedHandler>));
        ASSERT_EQ(S_OK, KyrI2DConstraintAnalysisStandIn::Attach());
        // A fatal failure inside a called function ends that function and not this one; the macro
        // stops the set-up here, so that nothing below works on a dimension that was not made.
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        // The type name must be the one the scripted handler was attached to above, otherwise the
        // constraint would have no handler. SetHolder then makes it the constraint that the
        // dimension is tied to.
        constraint = drawing.MakeFeature("TestDrivenConstraint", "Distance.1", false);
        SetHolder(constraint.get());
        // The scripts are kept by address: a constraint made where an earlier test's was starts afresh.
        Script() = ConstraintScript();
        Script().elements = {Line(0, 0, 10, 0), Line(0, 5, 10, 5)};
        model->SetMeasuringRepresentationModes(3, 3);
        services = KyrIDrivingDimServices_var(dimension.feature.get());
        ASSERT_TRUE(services);
    }
    void TearDown() override {
        // The members let go of the feature and its services before the base fixture takes down
        // what they belong to.
        services = nullptr;
        constraint = nullptr;
        TestDimensionFixture::TearDown();
    }
    ConstraintScript& Script() { return ScriptOf(constraint.get()); }
    KyrI2DConstraintAnalysisScript& Analysis() { return KyrI2DConstraintAnalysisStandIn::Of(drawing.view.get()); }
    KyrIAnnDimConstraintGeomHandler_var Handler() { return KyrIAnnDimConstraintGeomHandler_var(constraint.get()); }

    KyrISpecObject_var constraint;
    KyrIDrivingDimServices_var services;
};

TEST_F(DrivingDimension, ThePreparedDimensionsThatMayDrive) {
    auto part = KyrSpecDocument::New("Part1");
    KyrSpecContainer* elsewhere = part->CreateContainer("KyrPrtCont", "Part");
    auto foreign = KyrAdopt(new KyrSpecObject("TestDrivenConstraint", "Foreign"));
    elsewhere->AddFeature(foreign.get());
    // The foreign constraint gets the same elements, so the container it lives in is the one thing
    // that sets its row apart from the first.
    ScriptOf(foreign.get()).elements = Script().elements;
    struct Case {
        const char* what;
        int type, measuring;
        // The row with mode 2 expects 1 although its analysis fails, gives no answer and finds
        // both elements fixed: a constraint that constrains already is accepted without asking.
        // The same fixed elements under mode 1 give 0.
        int constraintMode;
        bool foreignConstraint;
        int analysisAnswer;
        HRESULT analysisStatus;
        bool fixedElements;
        int canDrive;
    } const cases[] = {
        {"a distance the analysis accepts", 0, 3, 1, false, 1, S_OK, false, 1},
        {"a curvilinear length", 3, 3, 1, false, 1, S_OK, false, 0},
        {"an arc length", 22, 3, 1, false, 1, S_OK, false, 0},
        {"a minimum distance", 26, 3, 1, false, 1, S_OK, false, 0},
        {"an offset in true value", 1, 3, 1, false, 1, S_OK, false, 0},
        {"an offset along the first view axis", 1, 1, 1, false, 1, S_OK, false, 1},
        {"an offset along the second view axis", 1, 2, 1, false, 1, S_OK, false, 1},
        {"along a 2D direction outside any system", 0, 4, 1, false, 1, S_OK, false, 0},
        {"a constraint in another container", 0, 3, 1, true, 1, S_OK, false, 0},
        {"a constraint already constraining", 0, 3, 2, false, 0, E_FAIL, true, 1},
        {"an analysis that refuses", 0, 3, 1, false, 1, E_FAIL, false, 0},
        {"no answer and no constraint there", 0, 3, 1, false, 0, S_OK, false, 0},
        {"two fixed elements", 0, 3, 1, false, 1, S_OK, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDimType(c.type);
        model->SetMeasuringRepresentationModes(c.measuring, 3);
        SetHolder(c.foreignConstraint ? static_cast<KyrISpecObject*>(foreign.get()) : constraint.get());
        // Both scripts get the mode, whichever constraint holds the dimension in this row, so the
        // foreign one differs by its container alone.
        ScriptOf(foreign.get()).mode = Script().mode = c.constraintMode;
        Analysis().answer = c.analysisAnswer;
        Analysis().status = c.analysisStatus;
        // The rows share one analysis script, so the codes of a row with fixed elements have to go
        // before the next one. Code 11 is what marks an element as fixed here.
        Analysis().codes.clear();
        if (c.fixedElements)
            for (const KyrBaseUnknown_var& element : Script().elements) Analysis().codes[element->GetImpl()] = {11};
        EXPECT_EQ(c.canDrive, services->CanDrive());
        // The static entry point must agree with the service in each row; with null it answers 0.
        EXPECT_EQ(c.canDrive, KyrAnnDrivingDimServices::CanDrive(asDimension.get()));
    }
    EXPECT_EQ(0, KyrAnnDrivingDimServices::CanDrive(nullptr));
}

TEST_F(DrivingDimension, TheAnalysisIsAskedForTheConstraintsTypeAndOneFixedElementIsEnough) {
    // The code for a fixed element counts among others in the list, not just alone. With the
    // second element free the dimension still drives, whereas two fixed elements refuse it.
    Analysis().codes[Script().elements[0]->GetImpl()] = {3, 11};
    EXPECT_EQ(1, services->CanDrive());
    // Read after a single question, so the one entry is the type of the constraint, 2 in the
    // script, and not that of the dimension.
    EXPECT_EQ(std::vector<int>{2}, Analysis().typesAsked);
    // An existing constraint that is the dimension's own lets it drive with the analysis' status.
    Analysis().answer = 0;
    Analysis().existing = constraint.get();
    EXPECT_EQ(1, services->CanDrive());
    // Another one on two lines drives only along another direction.
    KyrISpecObject_var other = drawing.MakeFeature("TestDrivenConstraint", "Other", false);
    Analysis().existing = other.get();
    EXPECT_EQ(0, services->CanDrive());
}

TEST_F(DrivingDimension, WithoutConstraintOrViewADimensionDoesNotDrive) {
    SetHolder(nullptr);
    EXPECT_EQ(0, services->CanDrive());
    SetHolder(constraint.get());
    // Shows that putting the constraint back is enough, so the 0 that follows comes from taking
    // the dimension out of its view.
    EXPECT_EQ(1, services->CanDrive());
    KyrIView_var(drawing.view.get())->RemoveComponent(dimension.feature.get());
    EXPECT_EQ(0, services->CanDrive());
}

TEST_F(DrivingDimension, AConstraintOnAnElementOfKindFiveDoesNotDrive) {
    EXPECT_EQ(1, services->CanDrive());
    // The attribute is declared as a list of integers and is filled with 3 and then 5, so the
    // refused kind does not stand first. KyrAdopt takes the reference handed back by AddAttribute
    // and drops it at the end of the statement.
    KyrAdopt(constraint->AddAttribute("DfAssocData1Int", KyrSpecKindList, 1, KyrSpecKindInteger));
    KyrISpecAttrAccess_var stored(constraint.get());
    for (int kind : {3, 5}) stored->SetInteger(stored->GetAttrKey("DfAssocData1Int"), kind);
    EXPECT_EQ(0, services->CanDrive());
    // Constrained already, it drives before the records are read.
    Script().mode = 2;
    EXPECT_EQ(1, services->CanDrive());
}

TEST_F(DrivingDimension, TheLegacyModelsAccessIsClosedOnEveryPathAlsoWhenTheHostRaises) {
    KyrvaModel* legacy = KyrvaModel::GetCurrent();
    ASSERT_NE(nullptr, legacy);
    // The ordinary path comes first: the count of open accesses must be back at 0 after it, so
    // that a rest found after the raising call could come only from that call.
    EXPECT_EQ(1, services->CanDrive());
    EXPECT_EQ(0, legacy->OpenAccesses());
    Analysis().raises = true;
    KyrError* raised = nullptr;
    try {
        services->CanDrive();
    } catch (KyrError* error) {
        // Errors are thrown as pointers with a reference for whoever catches them. The pointer is
        // carried out of the handler so that an ASSERT can tell "nothing was raised" from a wrong
        // key, and it is released once the key is read.
        raised = error;
    }
    ASSERT_NE(nullptr, raised) << "the error passes on";
    EXPECT_EQ("CstAnalysisRaise", raised->GetKey());
    raised->Release();
    EXPECT_EQ(0, legacy->OpenAccesses());
}

TEST_F(DrivingDimension, TheFactorFollowsTheConstraintAndDimensionTypes) {
    struct Case {
        int constraintType, dimensionType;
        // Both types decide together. Dimension type 7 gives 2 on constraint types 2 and 6 but 1
        // on 13, and type 9 gives 0.5 on 13 but 1 on 0. The factors 0.5, 1 and 2 are exact in
        // binary, so they can be compared for equality.
        double factor;
    } const cases[] = {{13, 9, 0.5}, {13, 10, 0.5}, {13, 11, 0.5}, {13, 12, 0.5}, {13, 25, 0.5},
                       {13, 5, 1.0}, {2, 7, 2.0},   {2, 8, 2.0},   {2, 24, 2.0},  {6, 7, 2.0},
                       {2, 23, 1.0}, {6, 0, 1.0},   {13, 7, 1.0},  {0, 9, 1.0}};
    KyrIAnnDimConstraintGeomHandler_var handler = Handler();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.constraintType) + " on type " + std::to_string(c.dimensionType));
        Script().type = c.constraintType;
        SetDimType(c.dimensionType);
        EXPECT_EQ(c.factor, services->GetValueFactor(handler));
    }
    KyrIAnnDimConstraintGeomHandler_var none;
    // Without a handler the factor is the neutral 1 and the failed check is reported. As the list
    // holds that one report, the rows above raised none.
    EXPECT_EQ(1.0, services->GetValueFactor(none));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(DrivingDimension, APointAtAnEndOfACurveIsReplacedByThatEnd) {
    KyrBaseUnknown_var start = Line(0, 0, 0, 1), end = Line(5, 5, 5, 6);
    struct Case {
        const char* what;
        bool reversed;
        double ratio;
        // Also the index into the array of expected objects below. The orientation swaps the ends:
        // ratio 0 means the start of a plain curve and the end of a reversed one, and ratio 1 the
        // other way round.
        int replacedBy;  // 0 kept, 1 the start, 2 the end
        bool reported;
    } const cases[] = {
        {"ratio 0 on a curve", false, 0.0, 1, false},
        {"ratio 1 on a curve", false, 1.0, 2, false},
        {"ratio 0 on a reversed curve", true, 0.0, 2, false},
        {"ratio 1 on a reversed curve", true, 1.0, 1, false},
        {"ratio 0.5", false, 0.5, 0, true},
    };
    KyrIAnnDimConstraintGeomHandler_var handler = Handler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        auto curve = KyrAdopt(static_cast<KyrBaseUnknown*>(new SketchCurve(c.reversed, start.get(), end.get())));
        KyrBaseUnknown_var point = KyrAdopt(static_cast<KyrBaseUnknown*>(new PointOnCurve(curve.get(), c.ratio)));
        KyrBaseUnknown_var third = Line(1, 1, 2, 2);
        // The braces are evaluated before the assignment, so the second element is read from the
        // old list and carried over from row to row. Only the first and the third change.
        Script().elements = {point, Script().elements[1], third};
        KyrBaseUnknown_var e1, e2, e3;
        // S_FALSE tells that an element was replaced, S_OK that they are all as the constraint has
        // them. A ratio of 0.5 is reported but is no failure: the point is kept and the answer is
        // S_OK.
        EXPECT_EQ(c.replacedBy ? S_FALSE : S_OK, services->GetDrivenElements(handler, e1, e2, e3));
        KyrBaseUnknown* expected[] = {point.get(), start.get(), end.get()};
        EXPECT_EQ(expected[c.replacedBy], e1.get());
        EXPECT_EQ(Script().elements[1].get(), e2.get());
        EXPECT_EQ(third.get(), e3.get());
        if (c.reported) {
            EXPECT_EQ((std::vector<CheckReport>{{"", "bad value in PointOnCurveRatio", kSource}}), Checks());
        } else {
            EXPECT_TRUE(Checks().empty());
        }
    }
    // Another constraint type takes its elements as they are.
    Script().type = 6;
    KyrBaseUnknown_var e1, e2, e3;
    EXPECT_EQ(S_OK, services->GetDrivenElements(handler, e1, e2, e3));
    EXPECT_EQ(Script().elements[0].get(), e1.get());
    KyrIAnnDimConstraintGeomHandler_var none;
    EXPECT_EQ(E_UNEXPECTED, services->GetDrivenElements(none, e1, e2, e3));
}

TEST_F(DrivingDimension, TheDrivingValueIsTheValuesAndANewOneGoesThroughTheDimensionsOwnHandler) {
    EXPECT_EQ(asDimension->GetValue()->GetValue(), services->GetDrivingValue());
    // A 2D distance constraint of the view: the dimension's own handler writes into it, at the factor.
    KyrICstFactory_var factory(drawing.view.get());
    ASSERT_TRUE(factory);
    // A real constraint takes the place of the scripted one, as the value written has to be read
    // back from it. It starts at 10, so neither expected value can be there beforehand.
    KyrBaseUnknown_var made = factory->CreateConstraint(2, Script().elements[0].get(), Script().elements[1].get(),
                                                        nullptr, KyrCstVal_Mode_Constrained, 10.0);
    ASSERT_TRUE(made);
    SetHolder(made.get());
    KyrICst_var cst(made.get());
    for (const auto& [type, factor] : {std::pair{0, 1.0}, std::pair{7, 2.0}}) {
        SCOPED_TRACE(type);
        SetDimType(type);
        EXPECT_EQ(S_OK, services->SetDrivingValue(7.5));
        // The dimension's value is multiplied by the factor on its way in: 7.5 stays 7.5 for
        // dimension type 0 and becomes 15 for type 7.
        EXPECT_EQ(7.5 * factor, cst->GetCstValue(1));
    }
    EXPECT_TRUE(Checks().empty());
}

namespace {
// A sketch line that stands for no curve of the geometric modeler (no equivalent geometry).
class LineWithoutEquivalent : public KyrDMLine2D {
public:
    LineWithoutEquivalent() : KyrDMLine2D({0, 0}, {10, 0}) {}
    // Only the question for the equivalent geometry is refused; the rest goes to the ordinary
    // line, so the object still counts as a line in any other respect.
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrI2DEquivalentGeometry ? nullptr : KyrDMLine2D::QueryOwnInterface(iid);
    }
};

// Takes over the reference of a newly made curve. Pass it an object fresh from new, and do not
// release that object elsewhere.
KyrBaseUnknown_var AsUnknown(IDMCurve2D* curve) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(curve));
}
}  // namespace

// A dimension between a 2D element of the view and a connector: the connector's geometry must lie along what
// the dimension measures.
class ConnectedDrivingDimension : public DrivingDimension {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrivingDimension::SetUp());
        container = KyrCreateGkxContainer(0.001);
        ASSERT_NE(nullptr, container);
        factory = container->GetProtectedFactory();
        plane = factory->GetViewPlane();
        connector = KyrAdopt(new KyrDrwConnector());
        SetDimType(0);
        // A vertical dimension line from (5, 0) to (5, 5), at right angles to the horizontal lines
        // of the tests. Rows that need another one replace it.
        SetDimensionLine({5, 0}, {5, 5});
    }
    void TearDown() override {
        // The connector and its items go first, since the items point to curves made by the
        // container's factory, and the container is closed after them.
        connector = nullptr;
        items.clear();
        container->Close();
        DrivingDimension::TearDown();
    }
    void SetDimensionLine(const KyrMathPoint2D& p1, const KyrMathPoint2D& p2) {
        double first[2] = {p1.GetX(), p1.GetY()}, second[2] = {p2.GetX(), p2.GetY()}, third[2] = {0, 0};
        // The call takes three points as plain arrays; the third is given as (0, 0), and the tests
        // vary the first two.
        asDimension->GetDimensionLine()->SetPoints(first, second, third);
    }
    // The connector stands on 2D geometry of the view: its first element, its geometry a line there.
    void On2DGeometry(const KyrBaseUnknown_var& element) {
        connector->AppendElement(element.get());
        KyrAnnAnnotable::ScriptGeometry(connector.get(), KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}), KyrAnn3DGeometry());
    }
    // The connector stands on 3D geometry seen in the view, whose generated items have the curves.
    void On3DGeometry(const std::vector<KyrPCurve*>& curves) {
        KyrAnnAnnotable::ScriptGeometry(connector.get(), KyrAnn2DGeometry(2, {{0, 5}, {10, 5}}),
                                        KyrAnn3DGeometry(2, {{0, 5, 0}, {10, 5, 0}}));
        std::vector<KyrBaseUnknown_var> generated;
        for (KyrPCurve* curve : curves) {
            auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemLine"));
            // A plain pointer to a curve of the container, so an item is of use only while that is
            // open. An empty list of curves gives a connector with 3D geometry but no items, which
            // is one of the cases.
            item->curve = curve;
            generated.emplace_back(static_cast<KyrIDrawItem*>(item.get()));
            items.push_back(item);
        }
        connector->SetGenItems(generated);
    }
    // Stores a new record holding just the kind, at position 1, so anything set in an earlier
    // record of this connector is replaced.
    void SetKind(int kind) {
        KyrAnnAssociativity record;
        record.SetInt(1, kind);
        connector->SetAssociativity(record);
    }
    KyrPCurve* PLine(double x1, double y1, double x2, double y2) {
        return factory->CreatePLine(KyrSurParam(x1, y1), KyrSurParam(x2, y2), plane);
    }
    KyrPCurve* PCircle() { return factory->CreatePCircle(2.0, KyrSurParam(0, 5), 0.0, 1.0, plane); }
    KyrPCurve* PEllipse() {
        return factory->CreatePEllipse(KyrSurParam(0, 5), KyrMathVector2D(1, 0), 3.0, 1.0, 0.0, 1.0, plane);
    }
    KyrBaseUnknown_var Connector() { return KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connector.get())); }

    KyrGeoContainer* container = nullptr;
    KyrGeoFactory* factory = nullptr;
    KyrPlane* plane = nullptr;
    KyrSmartPtr<KyrDrwConnector> connector;
    std::vector<KyrSmartPtr<KyrDrawItemStandIn>> items;
};

TEST_F(ConnectedDrivingDimension, AgainstTwoDimensionalGeometryBehindTheConnector) {
    KyrBaseUnknown_var sketchLine = AsUnknown(new KyrDrwProfileLine2D({0, 0}, {10, 0}));
    struct Case {
        const char* what;
        KyrBaseUnknown_var element;  // the connector's first element
        int type, measuring;
        // Swapping puts the connector before the sketch line among the constrained elements, and
        // the answer must not depend on that order. The fixed row marks the sketch line alone, and
        // that is enough to refuse: between two plain elements one fixed is still accepted.
        bool swapped, fixed;
        int canDrive;
    } const cases[] = {
        {"a line across the dimension line", AsUnknown(new KyrDMLine2D({0, 2}, {10, 2})), 0, 3, false, false, 1},
        {"the same, the connector first", AsUnknown(new KyrDMLine2D({0, 2}, {10, 2})), 0, 3, true, false, 1},
        {"a circle", AsUnknown(new KyrDMCircle2D({0, 0}, 2.0, 0.0, 1.0)), 0, 3, false, false, 1},
        {"an ellipse", AsUnknown(new KyrDMEllipse2D({0, 0}, KyrMathDirection2D(1, 0), 3, 1, 0, 1)), 0, 3, false,
         false, 0},
        {"a line with no equivalent geometry", AsUnknown(new LineWithoutEquivalent), 0, 3, false, false, 0},
        {"a line not across a distance's line", AsUnknown(new KyrDMLine2D({0, 0}, {10, 10})), 0, 3, false, false, 0},
        {"the same for an offset", AsUnknown(new KyrDMLine2D({0, 0}, {10, 10})), 1, 1, false, false, 1},
        {"a fixed 2D element", AsUnknown(new KyrDMLine2D({0, 2}, {10, 2})), 0, 3, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new connector for each row, as elements are appended and the first one is what counts;
        // with a shared connector each row would be judged on the first row's element.
        connector = KyrAdopt(new KyrDrwConnector());
        On2DGeometry(c.element);
        SetDimType(c.type);
        model->SetMeasuringRepresentationModes(c.measuring, 3);
        Script().elements = c.swapped ? std::vector<KyrBaseUnknown_var>{Connector(), sketchLine}
                                      : std::vector<KyrBaseUnknown_var>{sketchLine, Connector()};
        Analysis().codes.clear();
        if (c.fixed) Analysis().codes[sketchLine->GetImpl()] = {11};
        EXPECT_EQ(c.canDrive, services->CanDrive());
    }
    // Whatever version the connector's record holds, a number or not, its geometry decides.
    Analysis().codes.clear();
    for (double version : {0.0, 62190.0, -3.0, 1.0e300, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(version);
        connector = KyrAdopt(new KyrDrwConnector());
        On2DGeometry(AsUnknown(new KyrDMLine2D({0, 2}, {10, 2})));
        KyrAnnAssociativity record;
        record.SetReal(1, version);
        connector->SetAssociativity(record);
        SetDimType(0);
        model->SetMeasuringRepresentationModes(3, 3);
        Script().elements = {sketchLine, Connector()};
        EXPECT_EQ(1, services->CanDrive());
    }
    // A connector whose geometry is of no known kind does not drive.
    connector = KyrAdopt(new KyrDrwConnector());
    // No geometry is scripted for this connector, though it has a line that would do. So it is the
    // missing geometry that refuses it, not the element behind it.
    connector->AppendElement(Line(0, 2, 10, 2).get());
    Script().elements = {sketchLine, Connector()};
    EXPECT_EQ(0, services->CanDrive());
}

TEST_F(ConnectedDrivingDimension, AgainstThreeDimensionalGeometrySeenInTheView) {
    enum Element { SketchLine, SketchCircle };
    struct Case {
        const char* what;
        Element element;
        // Each curve has to fit: a second line that is askew refuses the connector although the
        // first lies along the sketch line. An empty list refuses it as well.
        std::vector<KyrPCurve*> curves;
        int kind, type;
        // Starting at (5, 0) the dimension line is vertical and so across the horizontal sketch
        // line; from (4, 0) it leans and a distance no longer drives. Dimension type 5 is not held
        // to this: its row has both an askew curve and a leaning line and still drives.
        KyrMathPoint2D p1;  // the dimension line from p1 to (5, 5)
        int canDrive;
    } const cases[] = {
        {"a line along the sketch line", SketchLine, {PLine(0, 5, 10, 5)}, 0, 0, {5, 0}, 1},
        {"a line along it, reversed", SketchLine, {PLine(10, 5, 0, 5)}, 0, 0, {5, 0}, 1},
        {"a line askew to it", SketchLine, {PLine(0, 5, 10, 6)}, 0, 0, {5, 0}, 0},
        {"two lines, the second askew", SketchLine, {PLine(0, 5, 10, 5), PLine(0, 5, 10, 6)}, 0, 0, {5, 0}, 0},
        {"a line along it, the dimension line askew", SketchLine, {PLine(0, 5, 10, 5)}, 0, 0, {4, 0}, 0},
        {"an askew line under another dimension type", SketchLine, {PLine(0, 5, 10, 6)}, 0, 5, {4, 0}, 1},
        {"a circle", SketchLine, {PCircle()}, 0, 0, {5, 0}, 0},
        {"a circle on a connector of kind 7", SketchLine, {PCircle()}, 7, 0, {5, 0}, 1},
        {"an ellipse", SketchLine, {PEllipse()}, 0, 0, {5, 0}, 0},
        {"an ellipse on a connector of kind 7", SketchLine, {PEllipse()}, 7, 0, {5, 0}, 1},
        {"a sketch circle against a line", SketchCircle, {PLine(0, 5, 10, 5)}, 0, 0, {5, 0}, 1},
        {"a sketch circle against a circle", SketchCircle, {PCircle()}, 7, 0, {5, 0}, 0},
        {"a sketch circle against an ellipse of kind 7", SketchCircle, {PEllipse()}, 7, 0, {5, 0}, 1},
        {"no curves", SketchLine, {}, 0, 0, {5, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        connector = KyrAdopt(new KyrDrwConnector());
        On3DGeometry(c.curves);
        SetKind(c.kind);
        SetDimType(c.type);
        SetDimensionLine(c.p1, {5, 5});
        KyrBaseUnknown_var element = c.element == SketchLine ? AsUnknown(new KyrDrwProfileLine2D({0, 0}, {10, 0}))
                                                             : AsUnknown(new KyrDrwProfileCircle2D({0, 0}, 2.0));
        Script().elements = {element, Connector()};
        EXPECT_EQ(c.canDrive, services->CanDrive());
    }
    // The curves' failing listing is a failure.
    connector = KyrAdopt(new KyrDrwConnector());
    On3DGeometry({PLine(0, 5, 10, 5)});
    // The items are the ones just set and would be accepted, as in the first row, so the failing
    // status alone makes the answer 0.
    connector->SetGenItems(connector->GetGenItems(), E_FAIL);
    Script().elements = {AsUnknown(new KyrDrwProfileLine2D({0, 0}, {10, 0})), Connector()};
    EXPECT_EQ(0, services->CanDrive());
}

TEST_F(ConnectedDrivingDimension, ACircleSeenAgainstALineNeedsAnOrientationOrThePositiveSide) {
    // A 2D distance constraint of the view between the sketch line and the connector, measured, not driving.
    KyrBaseUnknown_var sketchLine = AsUnknown(new KyrDrwProfileLine2D({0, 0}, {10, 0}));
    On3DGeometry({PCircle()});
    SetKind(7);
    KyrICstFactory_var cstFactory(drawing.view.get());
    ASSERT_TRUE(cstFactory);
    // Created as measured, so the dimension has to pass the geometric conditions; one that
    // constrains already would skip them. It is a real constraint because the scripted handler
    // answers nothing for orientation and side.
    KyrBaseUnknown_var made =
        cstFactory->CreateConstraint(2, sketchLine.get(), Connector().get(), nullptr, KyrCstVal_Mode_Measured, 5.0);
    ASSERT_TRUE(made);
    SetHolder(made.get());
    KyrICst_var cst(made.get());
    struct Case {
        const char *orientation, *side;
        // Only an undefined orientation together with the negative side refuses. Either the
        // positive side or a defined orientation lifts that, and so do empty attributes, which are
        // not the same as the undefined value.
        int canDrive;
    } const cases[] = {
        {"", "", 1},
        {KyrCstVal_Orient_Undefined, KyrCstVal_Side_Negative, 0},
        {KyrCstVal_Orient_Undefined, KyrCstVal_Side_Positive, 1},
        {KyrCstVal_Orient_Same, KyrCstVal_Side_Negative, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + " " + c.side);
        cst->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Orientation), KyrUnicodeString(c.orientation), 1);
        cst->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Side), KyrUnicodeString(c.side), 1);
        EXPECT_EQ(c.canDrive, services->CanDrive());
    }
}

TEST_F(DrivingDimension, AnAxisLineOfTheViewStandsForTheSketchsOwnForADistanceAlongAnAxis) {
    KyrIAnnDimConstraintGeomHandler_var handler = Handler();
    struct Case {
        const char* what;
        bool horizontal;
        const char* direction;
        int steps;  // how many of the three steps give something
        // The line's own orientation picks the replacement, not the direction attribute, which
        // just has to name an axis: the horizontal line gets number 1 along either axis.
        int replaced;  // 0 kept, else the replacement of that direction kind
        HRESULT status;
    } const cases[] = {
        {"a horizontal line, a distance along the first axis", true, KyrCstVal_Direction_1, 3, 1, S_FALSE},
        {"a vertical line, a distance along the second axis", false, KyrCstVal_Direction_2, 3, 2, S_FALSE},
        {"a horizontal line, the second axis", true, KyrCstVal_Direction_2, 3, 1, S_FALSE},
        {"no direction", true, KyrCstVal_Direction_None, 3, 0, S_OK},
        {"no direction attribute", false, "", 3, 0, S_OK},
        {"the third step gives nothing", true, KyrCstVal_Direction_1, 2, 0, S_OK},
        {"the second step gives nothing", true, KyrCstVal_Direction_1, 1, 0, S_OK},
        {"the first step gives nothing", true, KyrCstVal_Direction_1, 0, 0, E_UNEXPECTED},
    };
    KyrBaseUnknown_var replacements[] = {nullptr, Line(0, 0, 1, 0), Line(0, 0, 0, 1)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        auto axisLine = KyrAdopt(new KyrSketchAxisLine2D(c.horizontal));
        auto system = KyrAdopt(new KyrSketchAxisLink), absolute = KyrAdopt(new KyrSketchAxisLink);
        // The steps form a chain: the axis line leads to the system, the system to the absolute
        // one, and that to the replacement line. A break at the first link is a failed check with
        // E_UNEXPECTED; a break further on keeps the axis line and answers S_OK.
        if (c.steps >= 1) axisLine->support = static_cast<KyrI2DAxisSupport*>(system.get());
        if (c.steps >= 2) system->horizontal = system->vertical = static_cast<KyrI2DAxisSupport*>(absolute.get());
        if (c.steps >= 3) {
            absolute->horizontal = replacements[1];
            absolute->vertical = replacements[2];
        }
        KyrBaseUnknown_var line(static_cast<KyrI2DWFGeometry*>(axisLine.get()));
        Script().direction = c.direction;
        Script().elements = {Script().elements[0], line};
        KyrBaseUnknown_var e1, e2, e3;
        EXPECT_EQ(c.status, services->GetDrivenElements(handler, e1, e2, e3));
        if (c.status == E_UNEXPECTED) {
            EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
            // After the failure the returned elements are not looked at; just the status and the
            // report are expected.
            continue;
        }
        EXPECT_EQ(Script().elements[0].get(), e1.get());
        EXPECT_EQ(c.replaced ? replacements[c.replaced].get() : line.get(), e2.get());
        EXPECT_TRUE(Checks().empty());
    }
    // Another constraint type keeps the axis line.
    Script().type = 6;
    Script().direction = KyrCstVal_Direction_1;
    KyrBaseUnknown_var e1, e2, e3;
    EXPECT_EQ(S_OK, services->GetDrivenElements(handler, e1, e2, e3));
    EXPECT_EQ(Script().elements[1].get(), e2.get());
}

TEST_F(DrivingDimension, AlongTheDirectionOfItsSystemADimensionDrivesOnceItsOwnModeIsAnother) {
    // The dimension as the second member of a system of the view: its model measures along the system's direction.
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    ASSERT_TRUE(system);
    TestDimension first = DimensionBuilder::NewDimension(drawing, false);
    dimension = DimensionBuilder::NewDimension(drawing, false);
    // The fixture's members are moved to the new dimension, one after the other, as each was taken
    // from the old feature. SetHolder comes after them, so that the constraint goes to this
    // dimension.
    asDimension = KyrIDrwDimDimension_var(dimension.feature.get());
    model = KyrIDrwDimDimensionMdl_var(dimension.feature.get());
    services = KyrIDrivingDimServices_var(dimension.feature.get());
    ASSERT_TRUE(asDimension && model && services);
    ASSERT_EQ(S_OK, StoredSystemMembers::SetMembers(system.get(), {first.feature.get(), dimension.feature.get()}));
    SetHolder(constraint.get());
    struct Case {
        const char* what;
        int stored;  // the mode stored in the dimension's own style
        int canDrive;
    } const cases[] = {
        {"its own mode a projection on the view", 3, 1},
        {"its own mode along a 2D direction too", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->SetMeasuringRepresentationModes(c.stored, 4);
        int measuring = 0, representation = 0;
        model->GetMeasuringRepresentationModes(measuring, representation);
        // Confirms what the rows rest on: the model answers 4 from the system in both, whatever is
        // stored. With 3 stored the dimension drives; with 4 stored it is refused, like a
        // dimension outside any system that measures that way.
        ASSERT_EQ(4, measuring);
        EXPECT_EQ(c.canDrive, services->CanDrive());
    }
}

TEST_F(DrivingDimension, APartialDimensionDoesNotDrive) {
    EXPECT_EQ(1, services->CanDrive());
    KyrISpecObject_var limit = drawing.MakeFeature("TestDrivenConstraint", "Limit", false);
    KyrListValKyrBaseUnknown_var limits;
    limits.Append(limit);
    ASSERT_EQ(S_OK, model->SetLimitingElements(limits, 0));
    KyrListValKyrBaseUnknown_var limiting;
    ASSERT_EQ(S_OK, model->GetLimitingElements(limiting));
    // Reading the limits back makes sure that one was really stored, so the change from 1 to 0 is
    // due to it.
    ASSERT_EQ(1, limiting.Size());
    EXPECT_EQ(0, services->CanDrive());
}

TEST_F(DrivingDimension, ADistanceWithBreakGapsDoesNotDriveAcrossABreakOfItsView) {
    // The legacy element of a distance from (0, 0) to (50, 0), its dimension line at y = 10.
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    KyrBaseUnknown_var element =
        LgcDimensionFactory::CreateLgcDimension(drawing.LegacyContainer().get(), LgcDistanceDescription());
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                             KyrILinkableObject_var(element.get())));
    KyrDrwBreakViewStandIn& breaks = GeneratedViews::Break(drawing.view.get());
    struct Case {
        const char* what;
        int gaps;
        // The distance runs from 0 to 50. A band starting at 20 ends at 30 and lies between its
        // ends; one starting at 60 ends at 70 and lies beyond both.
        double band;  // where a break of the view starts (10 wide)
        int type, measuring, mode;
        int canDrive;
    } const cases[] = {
        {"no break gaps, a break between", 0, 20.0, 0, 3, 1, 1},
        {"break gaps, a break between", 1, 20.0, 0, 3, 1, 0},
        {"the same, constrained already", 1, 20.0, 0, 3, 2, 0},
        {"break gaps, a break beyond both", 1, 60.0, 0, 3, 1, 1},
        {"the same, constrained already", 1, 60.0, 0, 3, 2, 1},
        {"an offset with break gaps, a break between", 1, 20.0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The view is shared by the rows, so the band of the row before has to go, or a break
        // between the ends would still be there in the rows that expect none.
        breaks.ClearBreaks();
        breaks.AddBand(c.band, c.band + 10.0, 5.0);
        // The gaps are stored on a measured distance.
        SetDimType(0);
        Script().mode = 1;
        ASSERT_EQ(S_OK, model->SetAddBreakGap(c.gaps));
        SetDimType(c.type);
        model->SetMeasuringRepresentationModes(c.measuring, 3);
        // Set last, as storing the gaps above needs mode 1. Mode 2 does not help against a break:
        // the constrained row with a break between the ends still answers 0, unlike the conditions
        // that a constraining constraint skips. For an offset the break does not count.
        Script().mode = c.mode;
        EXPECT_EQ(c.canDrive, services->CanDrive());
    }
}
