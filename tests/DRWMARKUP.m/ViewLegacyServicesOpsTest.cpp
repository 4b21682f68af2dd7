// The view's legacy services as the build of a dimension's points and the paste of generated dimensions use
// them: the description computed in each build mode, the generation record's transformation taken through the
// view's drafting context, and the connection of a regenerated dimension under its father.
#include "GeneratedViews.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDftGen3DTransfoStable.h"
#include "KyrISpecAttrAccess.h"
#include "KyrPrtThread.h"
#include "KyrSpecKinds.h"
#include "ViewLegacyScene.h"

namespace {
class ViewLegacyServicesOps : public ViewLegacyServices {
protected:
    // The dimension's own parts, as the build of its points hands them.
    struct Parts {
        KyrBaseUnknown_var value, line, extension, dimension;
    };
    static Parts PartsOf(const KyrIDrwDimDimension_var& dimension) {
        return {KyrBaseUnknown_var(dimension->GetValue().get()),
                KyrBaseUnknown_var(dimension->GetDimensionLine().get()),
                KyrBaseUnknown_var(dimension->GetExtensionLine().get()), KyrBaseUnknown_var(dimension.get())};
    }
    HRESULT Compute(int mode, const Parts& parts, KyrMfCst* source, KyrDrwDimType type, double* position,
                    KyrAnnDescription& description) {
        return services->ComputeDimensionDescription(mode, parts.value, Unknown(source), parts.line, parts.extension,
                                                     parts.dimension, type, position, description);
    }
    // A description no mode would compute: type 14, value -1, every point at (-99, -99).
    static KyrAnnDescription Untouched() {
        KyrAnnDescription description(14);
        KyrMathPoint2D points[7];
        for (auto& p : points) p = KyrMathPoint2D(-99, -99);
        description.SetPoints(points);
        description.SetValue(-1.0);
        return description;
    }
    static void ExpectUntouched(const KyrAnnDescription& description) {
        EXPECT_EQ(14, description.GetMode());
        EXPECT_EQ(-1.0, description.GetValue());
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(KyrMathPoint2D(-99, -99), description.GetPoint(k)) << k;
    }
    static void ExpectNear(const KyrMathPoint2D& expected, const KyrMathPoint2D& actual, const char* what) {
        EXPECT_NEAR(0.0, expected.DistanceTo(actual), kTol)
            << what << ": (" << actual.GetX() << ", " << actual.GetY() << ")";
    }
};

// Modes 15 and 17 describe the dimension as it is: its own type (whatever type is asked), its value, its dimension
// line's three points and its extension line's three, the last twice. Mode 17 moves nothing; mode 15 moves the
// dimension line across itself to the position.
TEST_F(ViewLegacyServicesOps, TheBuildModesDescribeTheDimensionAsItIs) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    const Parts parts = PartsOf(dimension);
    double p[3][2] = {}, q[3][2] = {};
    dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    dimension->GetExtensionLine()->GetPoints(q[0], q[1], q[2]);
    // The 3D distance runs from (0, 0) to (40, 0), measured at 10 above.
    ExpectNear({0, 10}, KyrMathPoint2D(p[0][0], p[0][1]), "dimension line start");
    ExpectNear({40, 10}, KyrMathPoint2D(p[1][0], p[1][1]), "dimension line end");

    struct Case {
        int mode;
        double shift;  // how far the dimension line is moved up
    };
    for (const Case& c : {Case{17, 0.0}, Case{15, 15.0}}) {
        SCOPED_TRACE(c.mode);
        double position[2] = {20.0, 25.0};
        KyrAnnDescription description = Untouched();
        ClearChecks();
        EXPECT_EQ(S_OK, Compute(c.mode, parts, constraint.get(), KyrDrwDimType(4), position, description));
        EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
        EXPECT_EQ(0, description.GetMode());
        EXPECT_NEAR(40.0, description.GetValue(), kTol);
        for (int k = 0; k < 3; ++k) {
            ExpectNear(KyrMathPoint2D(p[k][0], p[k][1] + c.shift), description.GetPoint(k + 1), "dimension line");
            ExpectNear(KyrMathPoint2D(q[k][0], q[k][1]), description.GetPoint(k + 4), "extension line");
        }
        ExpectNear(KyrMathPoint2D(q[2][0], q[2][1]), description.GetPoint(7), "seventh point");
        // The view is not broken: the position stays as given.
        EXPECT_EQ(20.0, position[0]);
        EXPECT_EQ(25.0, position[1]);
    }
    // Mode 17 needs no position; mode 15 refuses to go without one and leaves the description alone.
    KyrAnnDescription description = Untouched();
    EXPECT_EQ(S_OK, Compute(17, parts, constraint.get(), KyrDrwDimType(0), nullptr, description));
    ExpectNear({40, 10}, description.GetPoint(2), "mode 17 without position");
    description = Untouched();
    EXPECT_EQ(E_INVALIDARG, Compute(15, parts, constraint.get(), KyrDrwDimType(0), nullptr, description));
    ExpectUntouched(description);
}

// In a broken view mode 15 takes the position from where it lies unbroken to where the view shows it, and hands
// the converted position back.
TEST_F(ViewLegacyServicesOps, ModeFifteenConvertsThePositionAcrossTheBreaks) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    // A band from 50 to 60, the geometry beyond it drawn 8 to the left: an unbroken x of 70 is shown at 62.
    GeneratedViews::BreakOfKind(drawing.view.get(), 5).AddBand(50.0, 60.0, 8.0);
    double position[2] = {70.0, 25.0};
    KyrAnnDescription description = Untouched();
    EXPECT_EQ(S_OK, Compute(15, PartsOf(dimension), constraint.get(), KyrDrwDimType(0), position, description));
    EXPECT_NEAR(62.0, position[0], kTol);
    EXPECT_NEAR(25.0, position[1], kTol);
    ExpectNear({0, 25}, description.GetPoint(1), "dimension line start");
    ExpectNear({40, 25}, description.GetPoint(2), "dimension line end");
}

// Mode 25 describes the dimension afresh from its 3D source, as the view generates it, moved to the position.
TEST_F(ViewLegacyServicesOps, ModeTwentyFiveDescribesTheDimensionFromItsSource) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    SetValue(constraint.get(), 55.0);
    constraint->SetDimMath(DistanceMath(55));
    const Parts parts = PartsOf(dimension);
    KyrAnnDescription description = Untouched();
    ClearChecks();
    EXPECT_EQ(S_OK, Compute(25, parts, constraint.get(), KyrDrwDimType(0), nullptr, description));
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
    EXPECT_EQ(0, description.GetMode());
    EXPECT_NEAR(55.0, description.GetValue(), kTol);
    ExpectNear({0, 10}, description.GetPoint(1), "dimension line start");
    ExpectNear({55, 10}, description.GetPoint(2), "dimension line end");
    // The dimension itself is not changed.
    double p[3][2] = {};
    dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    ExpectNear({40, 10}, KyrMathPoint2D(p[1][0], p[1][1]), "the dimension's own line");

    double position[2] = {30.0, -6.0};
    description = Untouched();
    EXPECT_EQ(S_OK, Compute(25, parts, constraint.get(), KyrDrwDimType(0), position, description));
    ExpectNear({0, -6}, description.GetPoint(1), "moved start");
    ExpectNear({55, -6}, description.GetPoint(2), "moved end");

    // Without its generation record the dimension has no description: E_FAIL, the argument left alone.
    KyrDftGenDimInfoStandIn::Made().back()->firstElement = nullptr;
    description = Untouched();
    EXPECT_EQ(E_FAIL, Compute(25, parts, constraint.get(), KyrDrwDimType(0), nullptr, description));
    ExpectUntouched(description);
}

// Any other mode does nothing: S_OK, the description and the position as they were.
TEST_F(ViewLegacyServicesOps, OtherModesDoNothing) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    GeneratedViews::BreakOfKind(drawing.view.get(), 5).AddBand(50.0, 60.0, 8.0);
    const Parts parts = PartsOf(dimension);
    for (int mode : {0, 1, 14, 16, 18, 24, 26, -15}) {
        SCOPED_TRACE(mode);
        double position[2] = {70.0, 25.0};
        KyrAnnDescription description = Untouched();
        EXPECT_EQ(S_OK, Compute(mode, parts, constraint.get(), KyrDrwDimType(0), position, description));
        ExpectUntouched(description);
        EXPECT_EQ(70.0, position[0]);
        EXPECT_EQ(25.0, position[1]);
    }
}

// A translation of the 3D space.
KyrMathTransformation Translation(double x, double y, double z) {
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    return KyrMathTransformation(identity, KyrMathVector(x, y, z));
}

// The generation record's transformation is asked of the view's drafting context, which computes it with the
// view: the description and the search's support plane are taken through it. A record that gives none leaves the
// description where the 3D geometry lies.
TEST_F(ViewLegacyServicesOps, TheRecordsTransformationComesThroughTheViewsDraftingContext) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    KyrDftGenDimInfoStandIn* info = KyrDftGenDimInfoStandIn::Made().back().get();
    info->viewTransformation = Translation(7, -3, 0);
    info->views.clear();
    auto describe = [&] {
        return std::unique_ptr<KyrAnnDescription>(services->CreateGeneratedDimensionDescription(
            KyrDrwDimType(0), KyrISpecObject_var(dimension.get()), Unknown(constraint.get()),
            KyrBaseUnknown_var(drawing.view.get()), nullptr));
    };
    std::unique_ptr<KyrAnnDescription> moved = describe();
    ASSERT_TRUE(moved);
    ExpectNear({7, 7}, moved->GetPoint(1), "translated start");
    ExpectNear({47, 7}, moved->GetPoint(2), "translated end");
    ASSERT_EQ(1u, info->views.size());
    EXPECT_EQ(drawing.view->GetImpl(), info->views[0]);
    // The support plane the body was asked with is the view's plane taken back through the transformation.
    ASSERT_FALSE(body->supportsSeen.empty());
    const KyrMathPoint origin = body->supportsSeen.back().GetOrigin();
    EXPECT_NEAR(-7.0, origin.GetX(), kTol);
    EXPECT_NEAR(3.0, origin.GetY(), kTol);
    EXPECT_NEAR(0.0, origin.GetZ(), kTol);

    info->viewStatus = E_FAIL;
    std::unique_ptr<KyrAnnDescription> kept = describe();
    ASSERT_TRUE(kept);
    ExpectNear({0, 10}, kept->GetPoint(1), "untransformed start");
    ExpectNear({40, 10}, kept->GetPoint(2), "untransformed end");
}

// A feature giving a stable 3D transformation; what the host's would give is the test's (no host feature of this
// kind exists in the stand-in), and its builds are counted.
class StableTransformation : public KyrSpecObject, public KyrIDftGen3DTransfoStable {
public:
    StableTransformation() : KyrSpecObject("Dft3DStable", "Stable") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDftGen3DTransfoStable) return static_cast<KyrIDftGen3DTransfoStable*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT Build() override {
        ++builds;
        return KyrSpecObject::Build();
    }
    HRESULT GetTransformation(KyrMathTransformation& given) override {
        given = transformation;
        return S_OK;
    }
    KyrMathTransformation transformation;
    int builds = 0;
};

class DescribedObjects : public ViewLegacyServicesOps {
protected:
    // Sets the dimension's feature-valued attribute (added when missing) to the feature.
    static void SetFeatureAttribute(const KyrIDrwDimDimension_var& dimension, const char* name, KyrBaseUnknown* value) {
        KyrISpecObject_var feature(dimension.get());
        KyrAdopt(feature->AddAttribute(name, KyrSpecKindComponent, 1));
        KyrISpecAttrAccess_var access(dimension.get());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
        ASSERT_TRUE(key);
        access->SetSpecObject(key.get(), KyrISpecObject_var(value).get());
    }
    std::unique_ptr<KyrAnnDescription> Describe(const KyrIDrwDimDimension_var& dimension, KyrMfCst* source) {
        return std::unique_ptr<KyrAnnDescription>(services->CreateGeneratedDimensionDescription(
            KyrDrwDimType(0), KyrISpecObject_var(dimension.get()), Unknown(source),
            KyrBaseUnknown_var(drawing.view.get()), nullptr));
    }
};

// Without a generation record the described object generates the dimension; a stable 3D feature, built first,
// gives the transformation.
TEST_F(DescribedObjects, TheDescribedObjectAndItsStableTransformationStandInForTheRecord) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    auto* own = dynamic_cast<KyrSpecObject*>(dimension->GetImpl());
    ASSERT_NE(nullptr, own);
    ASSERT_EQ(S_OK, own->RemoveLocalAttribute("GenDimInfo"));
    EXPECT_FALSE(Describe(dimension, constraint.get()));

    SetFeatureAttribute(dimension, "GenDimDescribedObject", Body());
    std::unique_ptr<KyrAnnDescription> described = Describe(dimension, constraint.get());
    ASSERT_TRUE(described);
    ExpectNear({0, 10}, described->GetPoint(1), "start");
    ExpectNear({40, 10}, described->GetPoint(2), "end");

    auto stable = KyrAdopt(new StableTransformation);
    stable->transformation = Translation(7, -3, 0);
    SetFeatureAttribute(dimension, "3DStable", static_cast<KyrSpecObject*>(stable.get()));
    described = Describe(dimension, constraint.get());
    ASSERT_TRUE(described);
    EXPECT_EQ(1, stable->builds);
    ExpectNear({7, 7}, described->GetPoint(1), "translated start");
    ExpectNear({47, 7}, described->GetPoint(2), "translated end");
}

// While the record is there, it alone is read: neither the described object nor the stable feature is used.
TEST_F(DescribedObjects, TheRecordAloneIsReadWhenPresent) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    // A described object that shows nothing, and a stable feature that would move the description.
    auto other = KyrAdopt(new KyrDimVisualizationStandIn);
    Container()->AddFeature(other.get());
    SetFeatureAttribute(dimension, "GenDimDescribedObject", static_cast<KyrSpecObject*>(other.get()));
    auto stable = KyrAdopt(new StableTransformation);
    stable->transformation = Translation(7, -3, 0);
    SetFeatureAttribute(dimension, "3DStable", static_cast<KyrSpecObject*>(stable.get()));
    std::unique_ptr<KyrAnnDescription> described = Describe(dimension, constraint.get());
    ASSERT_TRUE(described);
    ExpectNear({40, 10}, described->GetPoint(2), "end");
    EXPECT_EQ(0, stable->builds);
    EXPECT_EQ(0, other->fillings);
    // A record that names no generating object gives nothing, the described object notwithstanding.
    KyrDftGenDimInfoStandIn::Made().back()->firstElement = nullptr;
    EXPECT_FALSE(Describe(dimension, constraint.get()));
    EXPECT_EQ(0, other->fillings);
}

// A body that is threaded: a thread result, a thread standard, or both, with their designations.
class ThreadedBody : public KyrDimVisualizationStandIn, public KyrIPrtTechResThread, public KyrIPrtThreadStandard {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIPrtTechResThread && result) return static_cast<KyrIPrtTechResThread*>(this);
        if (iid == IID_KyrIPrtThreadStandard && standard) return static_cast<KyrIPrtThreadStandard*>(this);
        return KyrDimVisualizationStandIn::QueryOwnInterface(iid);
    }
    HRESULT GetThreadFlag(unsigned char& flag) override {
        flag = 1;
        return S_OK;
    }
    HRESULT GetThreadDescription(KyrUnicodeString& text) override {
        text = KyrUnicodeString("M10x1.5");
        return S_OK;
    }
    HRESULT GetThreadKey(KyrUnicodeString& key) override {
        key = KyrUnicodeString("Thread.1");
        return S_OK;
    }
    HRESULT CheckDefinition(int& isDefined) override {
        isDefined = defined;
        return S_OK;
    }
    HRESULT IsStandardDesignation() override { return S_OK; }
    HRESULT GetDescription(KyrUnicodeString& text) override {
        text = KyrUnicodeString("M12 ISO");
        return S_OK;
    }
    HRESULT GetKey(KyrUnicodeString& key) override {
        key = KyrUnicodeString("Standard.1");
        return S_OK;
    }
    KyrBaseUnknown* GetThreadParameter() override { return nullptr; }
    bool result = false, standard = false;
    int defined = 0;
};

// A diameter's text value becomes the thread's designation: the thread result's, else a defined standard's. An
// empty text, or a type that is no diameter, takes none.
TEST_F(ViewLegacyServicesOps, ADiametersTextBecomesItsThreadsDesignation) {
    auto constraint = Constraint3D(13, 8.0, RadiusMath(8, false));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(5), constraint.get());
    ASSERT_TRUE(dimension);
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    ASSERT_TRUE(model);
    struct Case {
        const char* name;
        int type;
        const char* text;
        bool result, standard;
        int defined;
        const char* shown;
    };
    const Case cases[] = {
        {"thread result", 9, "M10", true, true, 1, "M10x1.5"},
        {"thread result, cylinder diameter", 11, "M10", true, false, 0, "M10x1.5"},
        {"defined standard", 9, "M10", false, true, 1, "M12 ISO"},
        {"standard not defined", 9, "M10", false, true, 0, "M10"},
        {"no thread", 9, "M10", false, false, 0, "M10"},
        {"a radius", 5, "M10", true, true, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A body of its own per case: what a feature answers is kept once asked.
        auto threaded = KyrAdopt(new ThreadedBody);
        threaded->result = c.result;
        threaded->standard = c.standard;
        threaded->defined = c.defined;
        Container()->AddFeature(threaded.get());
        threaded->constraints.push_back(Unknown(constraint.get()));
        KyrDftGenDimInfoStandIn::Made().back()->firstElement =
            KyrBaseUnknown_var(static_cast<KyrSpecObject*>(threaded.get()));
        ASSERT_EQ(S_OK, model->SetStringValue(KyrUnicodeString(c.text)));
        std::unique_ptr<KyrAnnDescription> described(services->CreateGeneratedDimensionDescription(
            KyrDrwDimType(c.type), KyrISpecObject_var(dimension.get()), Unknown(constraint.get()),
            KyrBaseUnknown_var(drawing.view.get()), nullptr));
        ASSERT_TRUE(described);
        EXPECT_EQ(std::string(c.shown), described->GetStringValue().str());
        KyrDftGenDimInfoStandIn::Made().back()->firstElement = nullptr;
    }
}

using VisuEvent = KyrDibVisuEventsToolbox::Event;
}  // namespace

void PrintTo(const KyrDibVisuEventsToolbox::Event& event, std::ostream* out) {
    *out << "{" << event.kind << " " << event.object << " " << event.other << "}";
}

namespace {

// A regenerated dimension is connected under its father first, then its creation is dispatched with that father.
// A dimension of no system has the view for father.
TEST_F(ViewLegacyServicesOps, ARegeneratedDimensionIsConnectedUnderTheViewBeforeItsCreationIsDispatched) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    KyrDibVisuEventsToolbox::ClearRecords();
    ASSERT_EQ(S_OK, services->RegenerateDimension(dimension, Unknown(constraint.get())));
    KyrBaseUnknown* view = drawing.view->GetImpl();
    EXPECT_EQ((std::vector<VisuEvent>{{"Connect", dimension->GetImpl(), view}, {"Create", dimension->GetImpl(), view}}),
              KyrDibVisuEventsToolbox::Events());
}

// A dimension that belongs to a dimension system is connected under the system, and its creation dispatched with it.
TEST_F(ViewLegacyServicesOps, ARegeneratedDimensionOfASystemIsConnectedUnderTheSystem) {
    // The view keeps its annotations in a dress-up, which systems take their members from.
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, view->CreateDressUp());
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    ASSERT_TRUE(system);
    KyrBaseUnknown* created = nullptr;
    ASSERT_EQ(S_OK, KyrIDrwDimSystem_var(system.get())->CreateSystemDimensions(dimension.get(), &created, nullptr,
                                                                              false, 1));
    if (created) created->Release();
    KyrISpecObject_var father = KyrAdopt(KyrISpecObject_var(dimension.get())->GetFather());
    ASSERT_TRUE(father);
    ASSERT_EQ(system->GetImpl(), father->GetImpl());

    KyrDibVisuEventsToolbox::ClearRecords();
    ClearChecks();
    ASSERT_EQ(S_OK, services->RegenerateDimension(dimension, Unknown(constraint.get())));
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
    EXPECT_EQ((std::vector<VisuEvent>{{"Connect", dimension->GetImpl(), system->GetImpl()},
                                      {"Create", dimension->GetImpl(), system->GetImpl()}}),
              KyrDibVisuEventsToolbox::Events());
    EXPECT_EQ(1, dimension->GetViewMode());
}

// The direction of a dimensional constraint runs between the description's first two points: lines along it are
// taken at the end their record names (a point of the view's sketch on them), lines across it stay themselves.
TEST_F(ViewLegacyServicesOps, LinesAlongTheDescriptionsFirstTwoPointsAreTakenAtTheirEnds) {
    Line({0, 0}, {10, 0});
    Line({0, 4}, {10, 4});
    struct Case {
        const char* name;
        KyrMathPoint2D p1, p2;
        bool takenAtEnds;
    };
    const Case cases[] = {
        {"measured along the lines", {10, -5}, {0, -5}, true},
        {"measured along the lines, the other way", {0, -5}, {10, -5}, true},
        {"measured across the lines", {5, 0}, {5, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KyrAnnDescription description(0);
        description.SetPoint(1, c.p1);
        description.SetPoint(2, c.p2);
        // Points 4 and 5 lie across the lines, where a direction from them would keep both.
        description.SetPoint(4, KyrMathPoint2D(5, 0));
        description.SetPoint(5, KyrMathPoint2D(5, 4));
        KyrAnnAssociativity associativity[3];
        associativity[0].SetInt(2, 1);  // the end point of each line
        associativity[1].SetInt(2, 1);
        KyrBaseUnknown_var filled[3] = {elements[0], elements[1], nullptr};
        const size_t pointsBefore = KyrSkmRestrictedServices::MadePoints().size();
        KyrIDimCst_var made = services->CreateDimensionalConstraint(2, KyrDrwDimType(0), drawing.view.get(),
                                                                    selections, associativity, filled, description);
        ASSERT_TRUE(made);
        KyrBaseUnknown_var e1, e2, e3;
        made->GetDimCstElements(e1, e2, e3, nullptr);
        ASSERT_TRUE(e1 && e2);
        if (!c.takenAtEnds) {
            EXPECT_EQ(pointsBefore, KyrSkmRestrictedServices::MadePoints().size());
            EXPECT_EQ(elements[0]->GetImpl(), e1->GetImpl());
            EXPECT_EQ(elements[1]->GetImpl(), e2->GetImpl());
            continue;
        }
        ASSERT_EQ(pointsBefore + 2, KyrSkmRestrictedServices::MadePoints().size());
        for (int i = 0; i < 2; ++i) {
            const KyrSketchPointOnCurve& point = *KyrSkmRestrictedServices::MadePoints()[pointsBefore + i];
            EXPECT_EQ(elements[i]->GetImpl(), point.curve->GetImpl());
            EXPECT_EQ(drawing.view->GetImpl(), point.sketch);
            double start = 0.0, end = 0.0;
            ASSERT_EQ(S_OK, IDMCurve2D_var(elements[i].get())->GetParamExtremities(start, end));
            EXPECT_EQ(end, point.parameter);
            EXPECT_EQ(KyrSkmRestrictedServices::MadePoints()[pointsBefore + i]->GetImpl(),
                      (i == 0 ? e1 : e2)->GetImpl());
        }
    }
}

// The new constraint takes the selections' associativity: an offset distance between two lines is oriented the
// same way, on the positive side, or the negative one when both records designate the lines' second kind of
// point (code 8).
TEST_F(ViewLegacyServicesOps, TheNewConstraintTakesTheSelectionsAssociativity) {
    Line({0, 0}, {10, 0});
    Line({0, 4}, {10, 4});
    KyrAnnDescription description(1);
    description.SetPoint(1, KyrMathPoint2D(5, 0));
    description.SetPoint(2, KyrMathPoint2D(5, 4));
    struct Case {
        int first, second;
        const char* side;
    };
    for (const Case& c : {Case{0, 0, KyrCstVal_Side_Positive}, Case{8, 0, KyrCstVal_Side_Positive},
                          Case{8, 8, KyrCstVal_Side_Negative}}) {
        SCOPED_TRACE(::testing::Message() << c.first << " " << c.second);
        KyrAnnAssociativity associativity[3];
        associativity[0].SetInt(2, c.first);
        associativity[1].SetInt(2, c.second);
        KyrBaseUnknown_var filled[3] = {elements[0], elements[1], nullptr};
        KyrIDimCst_var made = services->CreateDimensionalConstraint(2, KyrDrwDimType(1), drawing.view.get(),
                                                                    selections, associativity, filled, description);
        ASSERT_TRUE(made);
        KyrICst_var cst(made.get());
        EXPECT_EQ(KyrUnicodeString(KyrCstVal_Orient_Same), cst->GetCstAttribute(KyrCstAttr_Orientation));
        EXPECT_EQ(KyrUnicodeString(c.side), cst->GetCstAttribute(KyrCstAttr_Side));
    }
}

// A drafting extension that names its class with the same text as the library's own, kept elsewhere: the search
// tells the class by the address of its name, so it is none of the library's.
class LookalikeExtension : public KyrDimMathDftDim {
public:
    using KyrDimMathDftDim::KyrDimMathDftDim;
    void Copy(KyrDimMathExt*& target) const override {
        if (!target) target = new LookalikeExtension(*this);
    }
    const char* IsA() const override { return name; }
    char name[sizeof("KyrDimMathDftDim")] = "KyrDimMathDftDim";
};

// Creation type 6 looks at math 0 alone, by its drafting extension, whether the view is a drafting view or not;
// with no drafting view it hands the context no extension. An extension of another class, even of the same name,
// finds nothing.
TEST_F(ViewLegacyServicesOps, CreationTypeSixLooksAtTheFirstMathOnlyWhateverTheView) {
    auto parameter = KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 5.0));
    KyrBaseUnknown_var application(static_cast<KyrSpecObject*>(parameter.get()));
    KyrDimMath applied = DistanceMath(5);
    KyrDimMathDftDim drafting(application.get(), KyrUnicodeString("Length"));
    applied.SetMathExtension(&drafting);
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));  // math 0
    body->extraMaths = {applied};                              // math 1
    auto notAView = KyrAdopt(new KyrBaseUnknown);
    auto find = [&](KyrBaseUnknown_var view, KyrBaseUnknown_var dimension, int creation) {
        int index = -7;
        services->FindDimensionRepresentation(view, KyrBaseUnknown_var(Body()), dimension, &index, 0, creation,
                                              nullptr, nullptr, nullptr);
        return std::make_pair(dimension, index);
    };
    for (KyrBaseUnknown_var view : {KyrBaseUnknown_var(notAView.get()), KyrBaseUnknown_var()}) {
        SCOPED_TRACE(view ? "no drafting view" : "no view");
        // The constraint is math 0 but carries no drafting extension; the application dimension is math 1.
        EXPECT_FALSE(find(view, Unknown(constraint.get()), 6).first);
        EXPECT_EQ(1, body->fillings);
        EXPECT_FALSE(body->contextExtensionSeen);
        EXPECT_FALSE(find(view, application, 6).first);
        body->fillings = 0;
    }
    // With the application dimension's math first, it is found at 0, with no context extension given.
    body->constraints.clear();
    auto [found, index] = find(KyrBaseUnknown_var(notAView.get()), application, 6);
    ASSERT_TRUE(found);
    EXPECT_TRUE(KyrIDimRepresentation_var(found.get()));
    EXPECT_EQ(0, index);
    EXPECT_FALSE(body->contextExtensionSeen);

    // The same math with a lookalike extension: not the library's class, nothing found.
    KyrDimMath lookalike = DistanceMath(5);
    LookalikeExtension other(application.get(), KyrUnicodeString("Length"));
    ASSERT_STREQ(KyrDimMathDftDim::ClassName(), other.IsA());
    ASSERT_NE(KyrDimMathDftDim::ClassName(), other.IsA());
    lookalike.SetMathExtension(&other);
    body->extraMaths = {lookalike};
    EXPECT_FALSE(find(KyrBaseUnknown_var(drawing.view.get()), application, 6).first);
    EXPECT_FALSE(find(KyrBaseUnknown_var(notAView.get()), application, 6).first);
}

// A description made from a representation lies where the representation shows the 3D dimension; given a position
// its dimension line is moved across itself to it; given a transformation the 3D geometry is taken through it.
TEST_F(ViewLegacyServicesOps, ADescriptionFromARepresentationIsMovedToThePositionGiven) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrBaseUnknown_var representation = Unknown(constraint.get());
    int index = -1;
    services->FindDimensionRepresentation(KyrBaseUnknown_var(drawing.view.get()), KyrBaseUnknown_var(Body()),
                                          representation, &index, 0, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(representation);
    ASSERT_EQ(0, index);
    struct Case {
        const char* name;
        bool positioned, transformed;
        KyrMathPoint2D p1, p2;
    };
    const Case cases[] = {
        {"as shown", false, false, {0, 10}, {40, 10}},
        {"moved to (20, 25)", true, false, {0, 25}, {40, 25}},
        {"translated by (7, -3)", false, true, {7, 7}, {47, 7}},
        {"translated, then moved to (20, 25)", true, true, {7, 25}, {47, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KyrMathPoint2D position(20, 25);
        KyrMathTransformation translation = Translation(7, -3, 0);
        std::unique_ptr<KyrAnnDescription> description(services->CreateDescriptionFromRepresentation(
            representation.get(), &index, KyrDrwDimType(0), c.positioned ? &position : nullptr,
            c.transformed ? &translation : nullptr));
        ASSERT_TRUE(description);
        EXPECT_EQ(0, description->GetMode());
        EXPECT_NEAR(40.0, description->GetValue(), kTol);
        ExpectNear(c.p1, description->GetPoint(1), "start");
        ExpectNear(c.p2, description->GetPoint(2), "end");
    }
    // Something that is no representation gives none.
    EXPECT_FALSE(services->CreateDescriptionFromRepresentation(Body(), &index, KyrDrwDimType(0), nullptr, nullptr));
}
}  // namespace
namespace {
// In a broken view mode 25 draws the description across the breaks: the end beyond a band is shown moved back by
// the band's shift, while the value stays the 3D length.
TEST_F(ViewLegacyServicesOps, ModeTwentyFiveShiftsTheDescriptionAcrossTheBreaks) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    SetValue(constraint.get(), 55.0);
    constraint->SetDimMath(DistanceMath(55));
    // A band from 45 to 50, the geometry beyond it drawn 8 to the left: the 3D end at x = 55 is shown at 47.
    GeneratedViews::BreakOfKind(drawing.view.get(), 5).AddBand(45.0, 50.0, 8.0);
    KyrAnnDescription description = Untouched();
    ClearChecks();
    EXPECT_EQ(S_OK, Compute(25, PartsOf(dimension), constraint.get(), KyrDrwDimType(0), nullptr, description));
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
    ExpectNear({0, 10}, description.GetPoint(1), "dimension line start");
    ExpectNear({55 - 8, 10}, description.GetPoint(2), "dimension line end");
    ExpectNear({0, 0}, description.GetPoint(4), "first anchor");
    ExpectNear({55 - 8, 0}, description.GetPoint(5), "second anchor");
    EXPECT_NEAR(55.0, description.GetValue(), kTol);
}
}  // namespace
