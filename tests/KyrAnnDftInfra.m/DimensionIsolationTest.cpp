// The isolation of a drafting dimension (KyrIIsolate on "DrwDimension"), on the library's own dimension, its own
// local model and annotation isolation, its constraint a sketch constraint of the view on connectors of the drawing;
// the rebuild is the test's, which makes the dimension drift by a given amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnDescription.h"
#include "KyrAnnServices.h"
#include "KyrCntrUtilities.h"
#include "KyrDMGeometry2D.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDfsDittoServices.h"
#include "KyrDibTolerances.h"
#include "KyrMetaClass.h"
#include "KyrDictionary.h"
#include "KyrError.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimIsolate.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIBuild.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIAnnIsolate.h"
#include "KyrIIsolate.h"
#include "KyrISpecAttrAccess.h"
#include "KyrLgcElement.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "KyrvaModel.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwConnector.h"
#include "KyrICst.h"
#include "KyrIDimCst.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrHostSession.h"
#include "KyrSpecContainer.h"
#include "SketchConstraint.h"
#include "../KyrDrwDimension.m/ViewServicesJournal.h"
#include "KyrDrwView.h"
#include "CCPTestDoubles.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrIDrwUpdateListener.h"
#include "contracts/TestDimensionFixture.h"

namespace {
using Journal = std::vector<std::string>;

// What the isolation did, in order: the features it deleted (the host's record of its deletions, by the names the
// test gave them), the constraints it asked of the view and the rebuilds. The test's own events are kept with the
// number of deletions recorded before them.
struct IsolationJournal : KyrSessionState {
    std::vector<std::pair<size_t, std::string>> events;
    std::map<KyrBaseUnknown*, std::string> names;
    size_t deletionsBefore = 0;  // the deletions recorded before the call
};
IsolationJournal& JournalState() {
    return KyrHostSession::State<IsolationJournal>();
}
size_t Deletions() {
    return KyrAnnModelToolbox::DispatchedFor("DeleteSpec").size();
}
void Record(const std::string& event) {
    JournalState().events.emplace_back(Deletions(), event);
}
void Name(KyrBaseUnknown* feature, const std::string& name) {
    if (feature) JournalState().names[feature->GetImpl()] = name;
}
void ClearJournal() {
    JournalState().events.clear();
    JournalState().deletionsBefore = Deletions();
}
Journal Calls() {
    const IsolationJournal& state = JournalState();
    const std::vector<KyrBaseUnknown*> deleted = KyrAnnModelToolbox::DispatchedFor("DeleteSpec");
    Journal calls;
    size_t next = state.deletionsBefore;
    auto deletionsUpTo = [&](size_t count) {
        for (; next < count && next < deleted.size(); ++next) {
            auto named = state.names.find(deleted[next]);
            calls.push_back("Delete " + (named == state.names.end() ? std::string("?") : named->second));
        }
    };
    for (const auto& [at, event] : state.events) {
        deletionsUpTo(at);
        calls.push_back(event);
    }
    deletionsUpTo(deleted.size());
    return calls;
}

// A connector of the drawing on a curve of the view, as the host's drafting connectors are features. The host's
// connector tells no kind (read as 1): one of another kind is given here, as no host road makes one.
class ViewConnector : public KyrDrwConnectorFeature {
public:
    ViewConnector(const char* name, int kind) : KyrDrwConnectorFeature(0, name), kind(kind) {}
    HRESULT GetKind(int& answer) override {
        if (kind == 1) return KyrDrwConnectorFeature::GetKind(answer);
        answer = kind;
        return S_OK;
    }
    // No host road makes a removal fail: this one can be told to raise a host error.
    void remove(int mode) override {
        if (removalRaises) KyrError::ThrowSmartPtr(new KyrError("connector removal refused"));
        KyrDrwConnectorFeature::remove(mode);
    }
    int kind;
    bool removalRaises = false;
};

// The rebuild of the dimensions in these tests: recorded, it moves the value by the drift the test set.
struct RebuildScript : KyrSessionState {
    double drift = 0;
    bool raises = false;
    int raiseOn = 0;  // the one build (counted from 1) that raises, 0 for none
    int builds = 0;
};
class ScriptedRebuild : public KyrIBuild {
public:
    HRESULT Build() override {
        Record("Build");
        RebuildScript& script = KyrHostSession::State<RebuildScript>();
        ++script.builds;
        if (script.raises || script.builds == script.raiseOn) KyrError::ThrowSmartPtr(new KyrError("rebuild refused"));
        KyrIDrwDimDimension_var dimension(GetImpl());
        KyrIDrwDimValue_var value = dimension ? dimension->GetValue() : nullptr;
        if (value && script.drift != 0) value->SetValue(value->GetValue() + script.drift);
        // The dimension line's first point moves by the same amount.
        KyrIDrwDimDimensionLine_var line = dimension ? dimension->GetDimensionLine() : nullptr;
        if (line && script.drift != 0) {
            double p1[2], p2[2], pc[2];
            line->GetPoints(p1, p2, pc);
            p1[1] += script.drift;
            line->SetPoints(p1, p2, pc);
        }
        return S_OK;
    }
};

// The host's dimension takes part in drafting updates.
class UpdatedDimension : public KyrIDrwUpdateListener {};

class DimensionIsolation : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        // The view's own legacy services make the constraints the association asks for, journalled; the
        // dimension takes part in updates.
        ViewServicesJournal::Attach();
        ViewServicesJournal::OnRequest() = [](const ViewServicesRequest& request) {
            Record("CreateConstraint " + std::to_string(request.kind));
            for (size_t i = 0; i < request.elements.size(); ++i)
                Name(request.elements[i], "equivalent " + std::to_string(i + 1));
        };
        MakeConstraints(true);
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwUpdateListener, UpdatedDimension>("DrwDimension")));
        KyrDictionary::AttachFake(
            "DrwDimension", KyrIBuild::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new ScriptedRebuild); },
            [](KyrBaseUnknown* object) -> void* {
                auto* typed = dynamic_cast<ScriptedRebuild*>(object);
                return typed ? static_cast<KyrIBuild*>(typed) : nullptr;
            },
            true);
        ASSERT_NO_FATAL_FAILURE(Prepare());
    }

    // Whether the view's constraint factory makes the constraints asked of it.
    void MakeConstraints(bool makes) {
        dynamic_cast<KyrDrwView*>(KyrSpecObject::FromComponent(drawing.view.get()))->SetRefusingConstraints(!makes);
    }
    // The constraint the view made last (null when none was).
    KyrIDimCst_var Made() {
        const std::vector<ViewServicesRequest>& requests = ViewServicesJournal::Requests();
        return requests.empty() ? nullptr : KyrIDimCst_var(requests.back().made);
    }
    // The dimension's look before isolation.
    void Prepare() {
        SetDimType(0);
        model->SetCreationType(2);
        KyrIDrwDimDimensionLine_var line = asDimension->GetDimensionLine();
        KyrIDrwDimExtensionLine_var ext = asDimension->GetExtensionLine();
        ASSERT_TRUE(line && ext);
        double l1[2] = {0, 20}, l2[2] = {50, 20}, lc[2] = {25, 20};
        line->SetPoints(l1, l2, lc);
        double x1[2] = {0, 0}, x2[2] = {50, 0}, xc[2] = {25, 0};
        ext->SetPoints(x1, x2, xc);
        asDimension->GetValue()->SetValue(50);
        model->SetExtLinesVisibility(1, 1);
    }
    // A sketch constraint of the view (of the constraint type given) holding the dimension's references: connectors
    // of the kinds given (elements 1 to 3; 0 for none), named E1 to E3, each on a line of the view from (0, 0) to
    // (10, 0), or on a circle of radius 10 about the origin or the point (0, 0) for the geometry types 3 and 1.
    void Constrain(std::vector<int> kinds, int geometryType = 2, int constraintType = 0) {
        std::vector<KyrBaseUnknown_var> elements;
        for (size_t i = 0; i < 3; ++i) {
            connectors[i] = nullptr;
            const int kind = i < kinds.size() ? kinds[i] : 0;
            if (kind != 0) connectors[i] = MakeConnector(("E" + std::to_string(i + 1)).c_str(), kind, geometryType);
            elements.emplace_back(connectors[i].get());
        }
        while (!elements.empty() && !elements.back()) elements.pop_back();
        constraint = MakeSketchConstraint(drawing, constraintType, elements);
        ASSERT_TRUE(constraint);
        Name(constraint.get(), "constraint");
        SetHolder(constraint.get());
    }
    // A connector named so, of that kind, on the geometry above (a line from (0, 0) to the end given).
    KyrISpecObject_var MakeConnector(const char* name, int kind, int geometryType = 2,
                                     const KyrMathPoint2D& end = KyrMathPoint2D(10, 0)) {
        KyrBaseUnknown_var curve;
        if (geometryType == 1)
            curve = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrI2DWFGeometry*>(new KyrDMPoint2D({0, 0}))));
        else if (geometryType == 3)
            curve = KyrAdopt(static_cast<KyrBaseUnknown*>(
                static_cast<IDMCurve2D*>(new KyrDMCircle2D({0, 0}, 10.0, 0.0, 2.0 * std::acos(-1.0)))));
        else
            curve = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, end))));
        auto made = KyrAdopt(new ViewConnector(name, kind));
        made->AppendElement(curve.get());
        made->AppendPointed(curve.get());
        // It lives in the view, which it leaves when removed.
        made->SetHolderView(drawing.view.get());
        KyrSpecContainer* container = KyrSpecContainer::FromComponent(drawing.container.get());
        if (container) container->AddFeature(static_cast<KyrSpecObject*>(made.get()));
        KyrISpecObject_var feature(static_cast<KyrSpecObject*>(made.get()));
        // The 2D geometry the view gives the connector, as the host scripts it.
        const std::vector<KyrMathPoint2D> points =
            geometryType == 1 ? std::vector<KyrMathPoint2D>{{0, 0}} : std::vector<KyrMathPoint2D>{{0, 0}, end};
        KyrAnnAnnotable::ScriptGeometry(feature.get(), KyrAnn2DGeometry(geometryType, points), KyrAnn3DGeometry());
        Name(feature.get(), name);
        return feature;
    }
    static ViewConnector* Connector(const KyrISpecObject_var& feature) {
        return feature ? dynamic_cast<ViewConnector*>(feature->GetImpl()) : nullptr;
    }
    // The constraint's element given (1 to 3), or none.
    void SetElement(int index, KyrBaseUnknown* element) {
        KyrICst_var cst(constraint.get());
        ASSERT_TRUE(cst);
        ASSERT_EQ(S_OK, cst->SetCstElement(index, element));
    }
    KyrBaseUnknown_var Element(int index) {
        KyrICst_var cst(constraint.get());
        return cst ? cst->GetCstElement(index) : nullptr;
    }
    HRESULT Isolate() {
        KyrIIsolate_var isolate(dimension.feature.get());
        EXPECT_TRUE(isolate != nullptr);
        ClearJournal();
        return isolate ? isolate->Isolate(3) : E_NOINTERFACE;
    }
    int Updates() { return KyrSpecObject::FromComponent(dimension.feature.get())->UpdateCount(); }
    double Value() { return asDimension->GetValue()->GetValue(); }
    bool Removed(const KyrISpecObject_var& feature) { return KyrSpecObject::FromComponent(feature.get())->IsRemoved(); }
    void SetStyleVersion(int version) const {
        Dimension("DimStyle")->SetInt(version, DimensionStyleBlock.Version().SlotIndex);
    }

    KyrISpecObject_var constraint;
    KyrISpecObject_var connectors[3];
};

double Tolerance() {
    return KyrDibTolerances::GetTolerance(1);
}

// One table over prepared dimensions: what the isolation calls, the creation type it leaves, whether the look
// was written back, and its answer.
TEST_F(DimensionIsolation, PreparedDimensionsTable) {
    enum Check { Passes, FailsByTechnoLink, NoConstraint };
    struct Case {
        const char* name;
        int creation;
        Check check;
        int type;
        std::vector<int> kinds;  // connector kinds of elements 1 to 3 (0: none)
        int geometryType;
        HRESULT associate;  // S_OK: the view makes the constraint asked; E_FAIL: it makes none
        double drift;  // in tolerances
        Journal journal;
        int creationAfter;
        bool restored;
        HRESULT answer;
    } cases[] = {
        {"creation 8, check passes: frozen, nothing relinked", 8, Passes, 0, {1, 1}, 2, S_OK, 0, {}, 8, false, S_OK},
        {"creation 1 with a failed check: delete road",
         1,
         FailsByTechnoLink,
         0,
         {1, 1},
         2,
         S_OK,
         0,
         {"Delete E2", "Delete E1", "Delete constraint", "CreateConstraint 2", "Build"},
         7,
         false,
         S_OK},
        {"creation 0: the dimension's own isolation, its connectors deleted last first",
         0,
         Passes,
         0,
         {1, 1},
         2,
         S_OK,
         0,
         {"Delete E2", "Delete E1"},
         5,
         false,
         S_OK},
        {"creation 6: the dimension's own isolation", 6, Passes, 0, {1}, 2, S_OK, 0, {"Delete E1"}, 5, false, S_OK},
        {"connectors of kind 1 on lines: isolated, constraint kept",
         2,
         Passes,
         0,
         {1, 1},
         2,
         S_OK,
         0,
         {"Build"},
         7,
         false,
         S_OK},
        {"connectors on circles: isolated too", 2, Passes, 1, {1, 1}, 3, S_OK, 0, {"Build"}, 7, false, S_OK},
        {"a connector on a point: delete road",
         2,
         Passes,
         0,
         {1, 1},
         1,
         S_OK,
         0,
         {"Delete E2", "Delete E1", "Delete constraint", "CreateConstraint 2", "Build"},
         7,
         false,
         S_OK},
        {"no connector of kind 1: delete road",
         2,
         Passes,
         0,
         {2, 2},
         2,
         S_OK,
         0,
         {"Delete E2", "Delete E1", "Delete constraint", "CreateConstraint 2", "Build"},
         7,
         false,
         S_OK},
        {"a chamfer always takes the delete road (drawn so, it has no equivalent geometry)",
         2,
         Passes,
         14,
         {1, 1},
         2,
         S_OK,
         0,
         {"Delete E2", "Delete E1", "Delete constraint", "Build"},
         7,
         false,
         S_OK},
        {"a cylinder radius too",
         2,
         Passes,
         7,
         {1},
         2,
         S_OK,
         0,
         {"Delete E1", "Delete constraint", "CreateConstraint 2", "Build"},
         7,
         false,
         S_OK},
        {"an arc length gets creation type 5", 2, Passes, 22, {1, 1}, 2, S_OK, 0, {"Build"}, 5, false, S_OK},
        {"a curvilinear length too", 2, Passes, 3, {1, 1}, 2, S_OK, 0, {"Build"}, 5, false, S_OK},
        {"no constraint: attached to equivalent geometry",
         2,
         NoConstraint,
         0,
         {},
         2,
         S_OK,
         0,
         {"CreateConstraint 2", "Build"},
         7,
         false,
         S_OK},
        {"a failed attachment: marked, look restored, its status answered",
         2,
         NoConstraint,
         0,
         {},
         2,
         E_FAIL,
         0,
         {"CreateConstraint 2", "Build"},
         5,
         true,
         E_FAIL},
        {"drift within the tolerance: kept", 2, Passes, 0, {1, 1}, 2, S_OK, 0.5, {"Build"}, 7, false, S_OK},
        {"drift beyond the tolerance: look restored",
         2,
         Passes,
         0,
         {1, 1},
         2,
         S_OK,
         2,
         {"Build", "Delete E2", "Delete E1"},
         5,
         true,
         S_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Prepare());
        constraint = nullptr;
        for (auto& connector : connectors) connector = nullptr;
        MakeConstraints(true);
        SetDimType(c.type);
        model->SetCreationType(c.creation);
        if (c.check != NoConstraint) {
            Constrain(c.kinds, c.geometryType);
            if (c.check == FailsByTechnoLink) KyrAnnServices::SetTechnoLinkCntr(connectors[0].get(), 1, 1);
        }
        // A failed attachment: the view makes no constraint.
        MakeConstraints(c.associate == S_OK);
        KyrHostSession::State<RebuildScript>().drift = c.drift * Tolerance();
        KyrSpecObject::FromComponent(dimension.feature.get())->SetUpToDate(0);
        const int updatesBefore = Updates();

        ViewServicesJournal::Requests().clear();
        EXPECT_EQ(c.answer, Isolate());
        EXPECT_EQ(c.journal, Calls());
        // A constraint the view made carries the old constraint's setting (0 here) as its sector.
        const bool asked = std::count(c.journal.begin(), c.journal.end(), "CreateConstraint 2") != 0;
        EXPECT_EQ(asked ? 1u : 0u, ViewServicesJournal::Requests().size());
        if (asked && c.associate == S_OK) {
            ASSERT_TRUE(Made());
            EXPECT_EQ(0, Made()->GetDimCstAngleSector());
        }
        EXPECT_EQ(c.creationAfter, model->GetCreationType());
        const bool rebuilt = std::count(c.journal.begin(), c.journal.end(), "Build") != 0;
        EXPECT_EQ(rebuilt ? (c.restored ? 2 : 1) : 0, Updates() - updatesBefore);
        // The look: the drift when kept, the old value and points when restored.
        const double drift = c.restored || !rebuilt ? 0.0 : c.drift * Tolerance();
        EXPECT_DOUBLE_EQ(50.0 + drift, Value());
        double l1[2], l2[2], lc[2];
        asDimension->GetDimensionLine()->GetPoints(l1, l2, lc);
        EXPECT_DOUBLE_EQ(20.0 + drift, l1[1]);
        EXPECT_DOUBLE_EQ(50.0, l2[0]);
        // A restored dimension is placed at the saved second point of its line.
        if (c.restored) {
            double x = 0, y = 0;
            KyrIDrwAnnotation_var(dimension.feature.get())->GetPosition(x, y);
            EXPECT_DOUBLE_EQ(50.0, x);
            EXPECT_DOUBLE_EQ(20.0, y);
        }
        EXPECT_EQ(c.associate == E_FAIL, model->HasImpossibleUpdateColor(nullptr) != 0);
    }
}

// The delete road carries the constraint's setting over to the constraint the association made.
TEST_F(DimensionIsolation, TheSettingGoesToTheNewConstraint) {
    ASSERT_NO_FATAL_FAILURE(Constrain({1, 1}));
    KyrIDimCst_var old(constraint.get());
    ASSERT_TRUE(old);
    old->SetDimCstInteger(42);
    KyrAnnServices::SetTechnoLinkCntr(connectors[1].get(), 1, 1);
    EXPECT_EQ(S_OK, Isolate());
    EXPECT_EQ((Journal{"Delete E2", "Delete E1", "Delete constraint", "CreateConstraint 2", "Build"}), Calls());
    // The dimension now stands on the constraint the view made, the setting its sector.
    KyrIDimCst_var made = Made();
    ASSERT_TRUE(made);
    EXPECT_EQ(42, made->GetDimCstAngleSector());
    KyrBaseUnknown* holder = nullptr;
    asDimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var now = KyrAdopt(holder);
    ASSERT_TRUE(now);
    EXPECT_EQ(made->GetImpl(), now->GetImpl());
    EXPECT_TRUE(Removed(constraint));
    EXPECT_TRUE(Removed(connectors[0]));
}

// A dimension measuring its true 3D value is marked as a curvilinear isolated one (creation type 5), like
// curvilinear and arc lengths; the same dimension measuring in the view plane is marked 7.
TEST_F(DimensionIsolation, ATrue3DMeasureIsMarkedFive) {
    struct Case {
        int measuring;
        int creation;
    } cases[] = {{5, 5}, {3, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measuring);
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Prepare());
        Constrain({1, 1});
        ASSERT_TRUE(SUCCEEDED(model->SetMeasuringRepresentationModes(c.measuring, c.measuring)));
        int measuring = 0, representation = 0;
        model->GetMeasuringRepresentationModes(measuring, representation);
        ASSERT_EQ(c.measuring, measuring);
        EXPECT_EQ(S_OK, Isolate());
        EXPECT_EQ(c.creation, model->GetCreationType());
    }
}

// A dimension already in the impossible-update state takes the delete road even with connectors that could be
// isolated, and, still marked after the rebuild, gets its look written back and its own isolation.
TEST_F(DimensionIsolation, AMarkedDimensionTakesTheDeleteRoad) {
    Constrain({1, 1});
    KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(model.get(), 0, 1);
    ASSERT_TRUE(model->HasImpossibleUpdateColor(nullptr));
    KyrSpecObject::FromComponent(dimension.feature.get())->SetUpToDate(0);
    const int updates = Updates();
    EXPECT_EQ(S_OK, Isolate());
    // Still marked after the rebuild, its own isolation deletes the connectors of the equivalent geometry.
    EXPECT_EQ((Journal{"Delete E2", "Delete E1", "Delete constraint", "CreateConstraint 2", "Build",
                       "Delete equivalent 2", "Delete equivalent 1"}),
              Calls());
    EXPECT_EQ(2, Updates() - updates);
    EXPECT_TRUE(KyrCntrUtilities::Isolated().empty());
    EXPECT_TRUE(Removed(constraint));
}

// On the isolate road the connectors stand on copies of their geometry, E3 first, and the constraint stays.
TEST_F(DimensionIsolation, TheIsolateRoadIsolatesTheConnectorsLastFirst) {
    Constrain({1, 2, 1});
    EXPECT_EQ(S_OK, Isolate());
    const std::vector<KyrBaseUnknown*> expected = {connectors[2]->GetImpl(), connectors[0]->GetImpl()};
    EXPECT_EQ(expected, KyrCntrUtilities::Isolated());
    EXPECT_FALSE(Removed(constraint));
    EXPECT_EQ(7, model->GetCreationType());
}

// When every isolation of a connector fails, the links are deleted.
TEST_F(DimensionIsolation, FailedConnectorIsolationsTakeTheDeleteRoad) {
    Constrain({1});
    KyrCntrUtilities::SetIsolateStatus(connectors[0].get(), E_FAIL);
    EXPECT_EQ(S_OK, Isolate());
    EXPECT_TRUE(Removed(constraint));
    EXPECT_TRUE(Removed(connectors[0]));
}

// A dimension without an extension line is left as it was: nothing cut, nothing rebuilt.
TEST_F(DimensionIsolation, AMissingExtensionLineChangesNothing) {
    Constrain({1, 1});
    KyrAnnServices::SetTechnoLinkCntr(connectors[0].get(), 1, 1);  // the delete road, were it taken
    KyrDictionary::AttachFake(
        "KyrDrwDimLinesEarly", IID_KyrIDrwDimExtensionLine,
        [] { return static_cast<KyrBaseUnknown*>(new ScriptedRebuild); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    SetHolder(constraint.get());
    SetDimType(0);
    model->SetCreationType(2);
    ASSERT_TRUE(asDimension->GetDimensionLine() != nullptr);
    ASSERT_TRUE(asDimension->GetExtensionLine() == nullptr);
    const int updates = Updates();
    EXPECT_EQ(E_FAIL, Isolate());
    EXPECT_EQ(Journal{}, Calls());
    EXPECT_FALSE(Removed(constraint));
    EXPECT_FALSE(Removed(connectors[0]));
    EXPECT_EQ(2, model->GetCreationType());
    EXPECT_EQ(updates, Updates());
    KyrIDrwSubscriber_var subscriber(dimension.dimensionEarly.get());
    EXPECT_TRUE(KyrCntrUtilities::Isolated().empty());
}

// A host error raised by the rebuild makes the running status a failure: the look is written back and the
// dimension isolates itself; the second rebuild raising too, inside the comparison's guard, answers E_FAIL.
TEST_F(DimensionIsolation, ARaisingRebuildRestoresTheLook) {
    Constrain({1, 1});
    KyrHostSession::State<RebuildScript>().raises = true;
    KyrHostSession::State<RebuildScript>().drift = 0;
    KyrSpecObject::FromComponent(dimension.feature.get())->SetUpToDate(0);
    EXPECT_EQ(E_FAIL, Isolate());
    EXPECT_EQ((Journal{"Build", "Delete E2", "Delete E1", "Build"}), Calls());
    EXPECT_DOUBLE_EQ(50.0, Value());
}

// The dimension's own isolation raising a host error after the look was written back (the first rebuild drifted,
// without error): the comparison's guard answers E_FAIL where the running status was a success, and the early
// object is subscribed again.
TEST_F(DimensionIsolation, ARaisingOwnIsolationAfterTheRestoreAnswersFailure) {
    Constrain({1, 1});
    Connector(connectors[1])->removalRaises = true;
    RebuildScript& script = KyrHostSession::State<RebuildScript>();
    script.drift = 2 * Tolerance();
    KyrSpecObject::FromComponent(dimension.feature.get())->SetUpToDate(0);
    KyrIDrwSubscriber_var subscriber(dimension.dimensionEarly.get());
    ASSERT_TRUE(subscriber);
    const int subscribed = subscriber->IsSubscribed();
    EXPECT_EQ(E_FAIL, Isolate());
    EXPECT_EQ((Journal{"Build", "Delete E2"}), Calls());
    EXPECT_EQ(1, script.builds);
    EXPECT_DOUBLE_EQ(50.0, Value());
    EXPECT_EQ(subscribed, subscriber->IsSubscribed());
}

// A dimension that answers no annotation isolation when one is needed: E_UNEXPECTED.
TEST_F(DimensionIsolation, NoAnnotationIsolationIsUnexpected) {
    model->SetCreationType(0);
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIAnnIsolate, [] { return static_cast<KyrBaseUnknown*>(new ScriptedRebuild); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    EXPECT_EQ(E_UNEXPECTED, Isolate());
}

// The visibility below version 51500 mends the stored pair with the legacy element's flags (selection words 6
// and 7) and its word at byte 256; from 51500 the stored pair is answered.
TEST_F(DimensionIsolation, VisibilityBelow51500ReadsTheLegacyFlags) {
    KyrvaModel* legacy = drawing.LegacyModel();
    ASSERT_TRUE(legacy != nullptr);
    KyrISpecAttrAccess_var attributes(dimension.feature.get());
    KyrLgcElement& element = legacy->CreateElement(KyrLgcDimensionType);
    const int number = element.number;
    ASSERT_EQ(S_OK,
              KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                       KyrILinkableObject_var(legacy->GetEntity(number)->GetPlug())));
    struct Case {
        int version;
        int storedLeft, storedRight;
        int first, second;  // selection words 6 and 7
        int word256;
        int left, right;
    } cases[] = {
        {51499, 1, 2, 2, 1, 0, 1, 2},  // (left, right) = (second, first): unchanged
        {51499, 2, 1, 1, 1, 0, 1, 1},  // a stored left of 2 with a first flag of 1 reads 1
        {51499, 1, 2, 1, 1, 0, 1, 1},  // a stored right of 2 with a second flag of 1 reads 1
        {51499, 1, 1, 2, 2, 0, 2, 1},  // both flags 2: left 2
        {51499, 1, 1, 2, 2, 1, 2, 1},  // the word 1 with no flag 1 changes nothing
        {51499, 2, 2, 2, 1, 1, 1, 1},  // the word 1 with a flag 1 makes both flags 1
        {51500, 2, 1, 1, 1, 1, 2, 1},  // 51500 itself reads the stored pair only
        {62000, 1, 2, 2, 2, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.first << c.second << c.word256);
        SetStyleVersion(c.version);
        model->SetExtLinesVisibility(c.storedLeft, c.storedRight);
        KyrLgcElement* e = legacy->GetElement(number);
        KyrLgcWord(e->blocks.sel.words, KyrLgcSelLeftVisu) = c.first;
        KyrLgcWord(e->blocks.sel.words, KyrLgcSelRightVisu) = c.second;
        e->extLineWord = c.word256;
        int left = -1, right = -1;
        EXPECT_EQ(S_OK, KyrDrwDimIsolateSteps::GetExtensionLineVisibility(dimension.feature.get(), left, right));
        EXPECT_EQ(c.left, left);
        EXPECT_EQ(c.right, right);
    }
}

// Without a legacy element below 51500 the flags stay 1.
TEST_F(DimensionIsolation, VisibilityWithoutLegacyElementUsesFlagsOfOne) {
    SetStyleVersion(40000);
    model->SetExtLinesVisibility(2, 2);
    int left = -1, right = -1;
    EXPECT_EQ(S_OK, KyrDrwDimIsolateSteps::GetExtensionLineVisibility(dimension.feature.get(), left, right));
    EXPECT_EQ(1, left);
    EXPECT_EQ(1, right);
}

// A limiting element that is a connector of kind 1 drops them all; with a failed check they go whatever.
TEST_F(DimensionIsolation, LimitingElementsAreDroppedForAConnectorOfKindOne) {
    KyrISpecObject_var connector = MakeConnector("L1", 2);
    KyrListValKyrBaseUnknown_var limits;
    limits.Append(KyrBaseUnknown_var(connector.get()));
    ASSERT_EQ(S_OK, model->SetLimitingElements(limits, 1));
    KyrListValKyrBaseUnknown_var read;
    EXPECT_EQ(S_OK, KyrDrwDimIsolateSteps::DropLimitingElements(dimension.feature.get(), false));
    model->GetLimitingElements(read);
    EXPECT_EQ(1, read.Size());
    Connector(connector)->kind = 1;
    EXPECT_EQ(S_OK, KyrDrwDimIsolateSteps::DropLimitingElements(dimension.feature.get(), false));
    read = KyrListValKyrBaseUnknown_var();
    model->GetLimitingElements(read);
    EXPECT_EQ(0, read.Size());
}
}  // namespace

namespace {
// An axis line of a sketch, known by its class.
class AxisElement : public KyrBaseUnknown {
public:
    explicit AxisElement(const char* kind) : _kind(kind) {}
    KyrMetaClass* GetMetaObject() const override {
        KyrMetaClass* meta = KyrMetaClass::Find(_kind);
        return meta ? meta : KyrMetaClass::Create(_kind, Implementation, "KyrNull", "KyrHost", nullptr, 0);
    }

private:
    const char* _kind;
};

// While a ditto is exploded, a constraint on an axis line of a sketch cannot keep its connectors.
TEST_F(DimensionIsolation, AnAxisLineFailsTheCheckOnlyWhileExploding) {
    ASSERT_NO_FATAL_FAILURE(Constrain({1, 1}));
    for (const char* kind : {"2DAxis_HDirection", "2DAxis_VDirection"}) {
        SCOPED_TRACE(kind);
        KyrBaseUnknown_var axis = KyrAdopt(static_cast<KyrBaseUnknown*>(new AxisElement(kind)));
        ASSERT_NO_FATAL_FAILURE(SetElement(3, axis.get()));
        KyrDfsDittoServices::SetExplodeContext(E_FAIL);
        EXPECT_EQ(S_OK, KyrDrwDimIsolateSteps::CheckRegularIsolation(dimension.feature.get()));
        KyrDfsDittoServices::SetExplodeContext(S_OK);
        EXPECT_EQ(E_FAIL, KyrDrwDimIsolateSteps::CheckRegularIsolation(dimension.feature.get()));
    }
    // A technological-link connector of kind 2 does not fail it; one of kind 1 does.
    KyrDfsDittoServices::SetExplodeContext(E_FAIL);
    ASSERT_NO_FATAL_FAILURE(SetElement(3, nullptr));
    KyrAnnServices::SetTechnoLinkCntr(connectors[0].get(), 1, 2);
    EXPECT_EQ(S_OK, KyrDrwDimIsolateSteps::CheckRegularIsolation(dimension.feature.get()));
    KyrAnnServices::SetTechnoLinkCntr(connectors[0].get(), 1, 1);
    EXPECT_EQ(E_FAIL, KyrDrwDimIsolateSteps::CheckRegularIsolation(dimension.feature.get()));
}

// A dimension without constraint, or not available for build, fails the check.
TEST_F(DimensionIsolation, NoConstraintFailsTheCheck) {
    EXPECT_EQ(E_FAIL, KyrDrwDimIsolateSteps::CheckRegularIsolation(dimension.feature.get()));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimIsolateSteps::CheckRegularIsolation(MakeSketchConstraint(drawing, 2).get()));
}

}  // namespace

namespace {
// A dimension without its local model is refused before anything is read or changed.
TEST_F(DimensionIsolation, WithoutLocalModelNothingIsDone) {
    Constrain({1, 1});
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimensionMdlLocal,
        [] { return static_cast<KyrBaseUnknown*>(new ScriptedRebuild); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    const int updates = Updates();
    EXPECT_EQ(E_FAIL, Isolate());
    EXPECT_EQ(Journal{}, Calls());
    EXPECT_EQ(2, model->GetCreationType());
    EXPECT_EQ(updates, Updates());
    EXPECT_TRUE(KyrCntrUtilities::Isolated().empty());
}
}  // namespace

namespace {
// An angle dimension recovers its sector before it is marked isolated; an arc length keeps it. The constraint is
// the view's angle constraint between connectors on lines through the origin at 0 and 0.5 radians, and the
// dimension shows what it computes in sector 3 (an opening of pi - 0.5) while its stored sector is 0.
TEST_F(DimensionIsolation, AnAngleRecoversItsSectorBeforeItsCreationType) {
    constexpr double kOpening = 0.5;
    constexpr int kAngleConstraint = 7;
    const double pi = std::acos(-1.0);
    for (int type : {4, 22}) {
        SCOPED_TRACE(type);
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Prepare());
        SetDimType(type);
        asDimension->SetAngleSector(0);
        ASSERT_TRUE(SUCCEEDED(model->SetMeasuringRepresentationModes(3, 3)));
        ASSERT_NO_FATAL_FAILURE(Constrain({}, 2, kAngleConstraint));
        connectors[0] = MakeConnector("E1", 1, 2, {20, 0});
        connectors[1] = MakeConnector("E2", 1, 2, {20 * std::cos(kOpening), 20 * std::sin(kOpening)});
        ASSERT_NO_FATAL_FAILURE(SetElement(1, connectors[0].get()));
        ASSERT_NO_FATAL_FAILURE(SetElement(2, connectors[1].get()));
        // What the constraint computes in sector 3 from where the dimension stands, its line 10 from the centre.
        KyrIDrwDimRepresentation_var representation(constraint.get());
        ASSERT_TRUE(representation);
        double x = 0, y = 0;
        KyrIDrwAnnotation_var(dimension.feature.get())->GetPosition(x, y);
        KyrMathPoint2D at(x, y);
        int measuring = 0, mode = 0;
        model->GetMeasuringRepresentationModes(measuring, mode);
        double direction[2] = {0, 0};
        model->GetDirection(measuring, mode, direction);
        KyrAnnDescription shown(4, KyrAnnConfiguration(model->GetDimStyleVersion(), 0, 1, 0));
        representation->SetAngularSector(KyrDrwDimAngleSector(3));
        representation->SetLocationData(&at, KyrDrwDimMeasuringMode(measuring), KyrDrwDimRepresentationMode(mode),
                                        direction, nullptr, 5.0);
        representation->SetMoveData(AnnPositioningMode(3), KyrDimPositioningDomain(0), 10.0);
        ASSERT_EQ(S_OK, representation->Compute(shown, KyrDrwDimBuildOrigin(10)));
        ASSERT_NEAR(pi - kOpening, shown.GetValue(), 1e-9);
        KyrMathPoint2D points[7];
        shown.GetPoints(points);
        ASSERT_NEAR(10.0, points[0].DistanceTo(points[2]), 1e-9);
        double l1[2] = {points[0].GetX(), points[0].GetY()}, l2[2] = {points[1].GetX(), points[1].GetY()},
               lc[2] = {points[2].GetX(), points[2].GetY()};
        asDimension->GetDimensionLine()->SetPoints(l1, l2, lc);
        double x1[2] = {points[3].GetX(), points[3].GetY()}, x2[2] = {points[4].GetX(), points[4].GetY()},
               xc[2] = {points[5].GetX(), points[5].GetY()};
        asDimension->GetExtensionLine()->SetPoints(x1, x2, xc);
        asDimension->GetValue()->SetValue(shown.GetValue());

        EXPECT_EQ(S_OK, Isolate());
        int sector = -1;
        asDimension->GetAngleSector(sector);
        EXPECT_EQ(type == 4 ? 3 : 0, sector);
        EXPECT_EQ(type == 4 ? 7 : 5, model->GetCreationType());
    }
}
}  // namespace

namespace {
// A foreshortened dimension line is asked to leave its begin-point reference whatever the creation type. Here
// that fails (the reference stored has no modification observable, so the feature's subscription is not to be had):
// the failure is reported; creation type 8 still answers S_OK, while on the isolate road the failure stays the running
// status, so the look is written back and the failure answered.
TEST_F(DimensionIsolation, AFailedBeginPointIsolationIsReported) {
    const CheckReport reported{"BOOL IS FALSE",
                               "IsolateFromBeginingPointReference Failed when isolation of the drawing",
                               "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimIsolate"};
    struct Case {
        int creation;
        HRESULT answer;
        Journal journal;
    } cases[] = {{8, S_OK, {}}, {2, E_UNEXPECTED, {"Build", "Delete E2", "Delete E1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creation);
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Prepare());
        Constrain({1, 1});
        model->SetCreationType(c.creation);
        KyrIAnnDimensionLineForeshortened_var foreshortened(asDimension->GetDimensionLine().get());
        ASSERT_TRUE(foreshortened != nullptr);
        ASSERT_EQ(S_OK, foreshortened->SetForeshorten(1));
        // A sketch constraint of the view as the reference: it has no modification observable to follow.
        KyrISpecObject_var reference = MakeSketchConstraint(drawing, 2);
        ASSERT_TRUE(reference);
        ASSERT_EQ(S_OK,
                  KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), reference.get()));
        KyrSpecObject::FromComponent(dimension.feature.get())->SetUpToDate(0);
        ClearChecks();
        EXPECT_EQ(c.answer, Isolate());
        EXPECT_EQ(c.journal, Calls());
        const std::vector<CheckReport> checks = Checks();
        EXPECT_EQ(1, std::count(checks.begin(), checks.end(), reported));
    }
}
}  // namespace

namespace {
// A measuring direction given by an element becomes a fixed angle before anything else, on the library's own
// dimension model: the reference (the constraint's third element of a two-element distance) leaves the
// constraint and the angle of its line, 30 degrees here, is written as the dimension line's angle. A connector
// is frozen whatever the check; another element only when the check failed; a technological-link connector of
// kind 2 never.
TEST_F(DimensionIsolation, AMeasuringDirectionByElementBecomesAFixedAngle) {
    enum Reference { ByConnector, ByLine, ByTechnoLink };
    struct Case {
        const char* name;
        Reference reference;
        bool checkFails;
        bool frozen;
    } cases[] = {
        {"a connector, check passing", ByConnector, false, true},
        {"a connector, check failed", ByConnector, true, true},
        {"a plain line, check passing", ByLine, false, false},
        {"a plain line, check failed", ByLine, true, true},
        {"a technological link of kind 2, check failed", ByTechnoLink, true, false},
    };
    const int angleSlot = DimensionLineBlock.RefAngle().SlotIndex;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(Prepare());
        model->SetCreationType(8);
        // A distance between its first two elements.
        ASSERT_NO_FATAL_FAILURE(Constrain({1, 1}, 2, 2));
        // The reference stands on a line at 30 degrees: (0, 0) to (sqrt 3, 1).
        KyrBaseUnknown_var line = KyrAdopt(
            static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {std::sqrt(3.0), 1}))));
        KyrBaseUnknown_var reference = line;
        if (c.reference != ByLine) {
            connectors[2] = MakeConnector("E3", 1, 2, {std::sqrt(3.0), 1});
            reference = KyrBaseUnknown_var(connectors[2].get());
        }
        ASSERT_NO_FATAL_FAILURE(SetElement(3, reference.get()));
        if (c.reference == ByTechnoLink) KyrAnnServices::SetTechnoLinkCntr(connectors[2].get(), 1, 2);
        if (c.checkFails) KyrAnnServices::SetTechnoLinkCntr(connectors[0].get(), 1, 1);
        ASSERT_TRUE(SUCCEEDED(model->SetMeasuringRepresentationModes(4, 4)));
        int measuring = 0, representation = 0;
        KyrBaseUnknown_var before;
        double angle = -1;
        ASSERT_EQ(S_OK, model->GetDirection(measuring, representation, before, angle));
        ASSERT_EQ(4, measuring);
        ASSERT_TRUE(before.get() == reference.get());
        ASSERT_EQ(c.checkFails, FAILED(KyrDrwDimIsolateSteps::CheckRegularIsolation(dimension.feature.get())));

        Isolate();
        // The stored angle of the dimension line: written only by the freezing.
        const bool angleWritten = Lines("DimLine")->IsValuated(KyrSpecKindDouble, angleSlot) != 0;
        EXPECT_EQ(c.frozen, angleWritten);
        if (angleWritten) {
            EXPECT_NEAR(30.0, Lines("DimLine")->GetDouble(angleSlot), 1e-9);
        }
        // The reference leaves the constraint when frozen; the check-failed road deletes the constraint and its
        // connectors afterwards, so only a passing check keeps the constraint to look into.
        if (!c.checkFails) {
            EXPECT_EQ(c.frozen, Element(3).get() == nullptr);
        }
        const bool connectorGone = c.reference != ByLine && Removed(connectors[2]);
        EXPECT_EQ(c.reference != ByLine && (c.frozen || c.checkFails), connectorGone);
        measuring = representation = 0;
        KyrBaseUnknown_var after;
        model->GetDirection(measuring, representation, after, angle);
        EXPECT_EQ(4, measuring);
        if (!c.checkFails) {
            EXPECT_EQ(!c.frozen, after.get() == reference.get());
        }
        if (c.frozen) {
            EXPECT_TRUE(after.get() == nullptr);
        }
    }
}
}  // namespace
