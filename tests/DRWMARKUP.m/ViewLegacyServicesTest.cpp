// The legacy services of a view: dimensional constraints made on the view's 2D geometry from selections, the
// representation of a 3D dimension found among what its generating object shows, and generated dimensions
// (made through the view's legacy dimension factory) regenerated from their 3D source and reported.
#include "ViewLegacyScene.h"

namespace {
TEST_F(ViewLegacyServices, EveryDraftingViewKindAnswersThem) {
    ASSERT_TRUE(services);
    auto detail = KyrAdopt(new KyrDrwDetail("Detail"));
    EXPECT_TRUE(KyrIAnnViewLegacyServices_var(static_cast<KyrIView*>(detail.get())));
    KyrSmartPtr<KyrIDrwBagOfItems> bag;
    EXPECT_EQ(S_OK, services->GetBagOfItems(bag));
    EXPECT_TRUE(bag);
}

// Two parallel lines give a measured distance constraint of the view's factory on both, with no value; no
// selection or four make none, the four only after their elements were filled.
TEST_F(ViewLegacyServices, DimensionalConstraintsAreMadeFromOneToThreeSelections) {
    KyrAnnDescription description(0);
    description.SetPoint(1, KyrMathPoint2D(5, 0));
    description.SetPoint(2, KyrMathPoint2D(5, 4));
    KyrAnnAssociativity associativity[3];
    KyrBaseUnknown_var filled[3];
    // No selection: nothing, and the support is not even asked (a support without factory would be reported).
    auto notAView = KyrAdopt(new KyrBaseUnknown);
    EXPECT_FALSE(services->CreateDimensionalConstraint(2, KyrDrwDimType(0), notAView.get(), selections, associativity,
                                                       filled, description));
    EXPECT_TRUE(Checks().empty());

    Line({0, 0}, {10, 0});
    Line({0, 4}, {10, 4});
    // The elements the selections designate, as the view's connection provider hands them.
    filled[0] = elements[0];
    filled[1] = elements[1];
    KyrIDimCst_var made = services->CreateDimensionalConstraint(2, KyrDrwDimType(0), drawing.view.get(), selections,
                                                                associativity, filled, description);
    ASSERT_TRUE(made);
    EXPECT_TRUE(Checks().empty());
    KyrICst_var cst(made.get());
    ASSERT_TRUE(cst);
    EXPECT_EQ(KyrUnicodeString("Measured"), cst->GetCstMode());
    KyrBaseUnknown_var e1, e2, e3;
    made->GetDimCstElements(e1, e2, e3, nullptr);
    EXPECT_EQ(elements[0]->GetImpl(), e1->GetImpl());
    EXPECT_EQ(elements[1]->GetImpl(), e2->GetImpl());
    EXPECT_FALSE(e3);
    EXPECT_EQ(KyrUnicodeString(), cst->GetCstAttribute(KyrCstAttr_Orientation));

    // Four selections: the elements are filled, no constraint is made.
    Line({0, 8}, {10, 8});
    Line({0, 12}, {10, 12});
    KyrBaseUnknown_var four[3] = {elements[0], elements[1], elements[2]};
    auto* answer = drawing.view.get();
    EXPECT_FALSE(services->CreateDimensionalConstraint(2, KyrDrwDimType(0), answer, selections, associativity, four,
                                                       description));
    EXPECT_TRUE(four[0]);
    EXPECT_TRUE(Checks().empty());
}

// An angle constraint (type 7) gets the same orientation and the positive side; a distance gets neither.
TEST_F(ViewLegacyServices, AnAngleConstraintGetsItsOrientationAndSide) {
    Line({0, 0}, {10, 0});
    Line({0, 0}, {10, 10});
    KyrAnnDescription description(4);
    KyrAnnAssociativity associativity[3];
    KyrBaseUnknown_var filled[3] = {elements[0], elements[1], nullptr};
    KyrIDimCst_var made = services->CreateDimensionalConstraint(7, KyrDrwDimType(4), drawing.view.get(), selections,
                                                                associativity, filled, description);
    ASSERT_TRUE(made);
    KyrICst_var cst(made.get());
    EXPECT_EQ(KyrUnicodeString(KyrCstVal_Orient_Same), cst->GetCstAttribute(KyrCstAttr_Orientation));
    EXPECT_EQ(KyrUnicodeString(KyrCstVal_Side_Positive), cst->GetCstAttribute(KyrCstAttr_Side));
}

TEST_F(ViewLegacyServices, ConstraintsAreMadeInTheirTwoModesOnly) {
    Line({0, 0}, {10, 0});
    const KyrBaseUnknown_var& line = elements[0];
    struct Case {
        int mode;
        const char* made;  // the mode text, null when none is made
    };
    for (const Case& c : {Case{0, nullptr}, Case{1, "Measured"}, Case{2, "Constrained"}, Case{3, nullptr}}) {
        SCOPED_TRACE(c.mode);
        KyrBaseUnknown_var made = services->CreateConstraint(6, line, nullptr, nullptr, 10.0, c.mode);
        EXPECT_EQ(c.made != nullptr, made != nullptr);
        if (made) {
            EXPECT_EQ(KyrUnicodeString(c.made), KyrICst_var(made.get())->GetCstMode());
        }
        EXPECT_TRUE(Checks().empty());
    }
    EXPECT_FALSE(services->CreateConstraint(6, nullptr, nullptr, nullptr, 10.0, 1));
    EXPECT_EQ(1u, Checks().size());
}

TEST_F(ViewLegacyServices, APointIsMadeOnACurveOfTheViewsSketch) {
    Line({0, 0}, {10, 0});
    IDMCurve2D_var curve(elements[0].get());
    KyrISpecObject_var point = services->CreatePointOnCurve(curve.get(), 4.0);
    ASSERT_TRUE(point);
    ASSERT_EQ(1u, KyrSkmRestrictedServices::MadePoints().size());
    const KyrSketchPointOnCurve& made = *KyrSkmRestrictedServices::MadePoints()[0];
    EXPECT_EQ(drawing.view->GetImpl(), made.sketch);
    EXPECT_EQ(elements[0]->GetImpl(), made.curve->GetImpl());
    EXPECT_EQ(4.0, made.parameter);
    EXPECT_FALSE(services->CreatePointOnCurve(nullptr, 4.0));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", "Velmora\\DRWMARKUP.m\\src\\KyrEAnnViewLegacyServices"}}),
              Checks());
}

// With any creation type but 6 the maths are scanned from the last: the matching math of highest index wins.
// Creation type 6 looks at math 0 alone, by its drafting extension's application dimension, and hands the
// context an extension of the dimension's code.
TEST_F(ViewLegacyServices, TheRepresentationIsFoundByCreationType) {
    auto a = Constraint3D(2, 40.0, DistanceMath(40));
    auto b = Constraint3D(2, 20.0, DistanceMath(20));
    body->constraints.push_back(Unknown(a.get()));  // a again, at index 2
    KyrBaseUnknown_var view(drawing.view.get());
    auto find = [&](KyrBaseUnknown_var dimension, int creation, int type = 0) {
        int index = -7;
        services->FindDimensionRepresentation(view, KyrBaseUnknown_var(Body()), dimension, &index, type, creation,
                                              nullptr, nullptr, nullptr);
        return std::make_pair(dimension, index);
    };
    auto [found, index] = find(Unknown(a.get()), 0);
    ASSERT_TRUE(found);
    EXPECT_EQ(2, index);
    KyrDimMath math;
    ASSERT_EQ(S_OK, KyrIDimRepresentation_var(found.get())->GetDimMath(index, math));
    EXPECT_NEAR(40.0, math.GetPoint(2).GetX(), kTol);
    EXPECT_EQ(KyrDimSolution::M_ELEMENTS + KyrDimSolution::M_DIMMATH, body->flagsSeen);
    EXPECT_FALSE(body->contextExtensionSeen);
    ASSERT_EQ(1u, body->supportsSeen.size());
    EXPECT_EQ(1, find(Unknown(b.get()), 10).second);
    // Creation type 6: math 0 is a's, whose constraint matches but carries no drafting extension.
    auto [none, untouched] = find(Unknown(a.get()), 6, 5);
    EXPECT_FALSE(none);
    EXPECT_EQ(-7, untouched);
    ASSERT_TRUE(body->contextExtensionSeen);
    auto* extension = dynamic_cast<KyrDimContextDftDim*>(body->contextExtensionSeen.get());
    ASSERT_TRUE(extension);
    EXPECT_EQ(13, extension->GetDimType());
    // A first math standing for an application dimension is found by it, at 0.
    auto parameter = KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 5.0));
    KyrDimMath applied = DistanceMath(5);
    KyrDimMathDftDim drafting(static_cast<KyrSpecObject*>(parameter.get()), KyrUnicodeString("Length"));
    applied.SetMathExtension(&drafting);
    body->constraints.clear();
    body->extraMaths = {applied};
    auto [byApplication, at] = find(KyrBaseUnknown_var(static_cast<KyrSpecObject*>(parameter.get())), 6);
    EXPECT_TRUE(byApplication);
    EXPECT_EQ(0, at);
    // Scanning for it finds nothing: its math has no constraint.
    EXPECT_FALSE(find(KyrBaseUnknown_var(static_cast<KyrSpecObject*>(parameter.get())), 0).first);
    // A generating object outside any container shows nothing.
    auto loose = KyrAdopt(new KyrDimVisualizationStandIn);
    loose->extraMaths = {applied};
    KyrBaseUnknown_var sought(static_cast<KyrSpecObject*>(parameter.get()));
    int kept = -7;
    services->FindDimensionRepresentation(view, KyrBaseUnknown_var(static_cast<KyrSpecObject*>(loose.get())), sought,
                                          &kept, 0, 6, nullptr, nullptr, nullptr);
    EXPECT_FALSE(sought);
    EXPECT_EQ(-7, kept);
    EXPECT_EQ(0, loose->fillings);
}

// The feature of a context extension's selection, null when it has none.
KyrISpecObject_var SelectedFeature(const KyrDimContextDftDim& extension, int index) {
    KyrISpecObject* feature = nullptr;
    KyrMathPoint2D* point = nullptr;
    KyrCell* cell = nullptr;
    const HRESULT hr = extension.GetSelection(index, feature, point, cell);
    KyrISpecObject_var held = KyrAdopt(feature);
    KyrCell_var heldCell = KyrAdopt(cell);
    delete point;
    return SUCCEEDED(hr) ? held : nullptr;
}

// A body that tells when it is destroyed.
class CountedBody : public KyrDimVisualizationStandIn {
public:
    explicit CountedBody(bool& gone) : _gone(gone) {}
    ~CountedBody() override { _gone = true; }

private:
    bool& _gone;
};

// Asked with creation type 6, the body is the first selection of the context's extension, so the copy of that
// extension it keeps holds the body itself: closing the body's part still destroys it.
TEST_F(ViewLegacyServices, ABodyKeepingAContextThatNamesItIsDestroyedWithItsPart) {
    bool gone = false;
    {
        KyrSmartPtr<KyrSpecDocument> other = KyrSpecDocument::New("Part2", "KyrPart");
        KyrBaseUnknown_var container(static_cast<KyrIContainer*>(other->CreateContainer("KyrPrtCont", "KyrPrtCont")));
        auto counted = KyrAdopt(new CountedBody(gone));
        KyrSpecContainer::FromComponent(container.get())->AddFeature(counted.get());
        KyrBaseUnknown_var object(static_cast<KyrSpecObject*>(counted.get()));
        KyrBaseUnknown_var sought;
        int index = -7;
        services->FindDimensionRepresentation(KyrBaseUnknown_var(drawing.view.get()), object, sought, &index, 0, 6,
                                              nullptr, nullptr, nullptr);
        EXPECT_EQ(-7, index);
        auto* extension = dynamic_cast<KyrDimContextDftDim*>(counted->contextExtensionSeen.get());
        ASSERT_TRUE(extension);
        KyrISpecObject_var first = SelectedFeature(*extension, 1);
        ASSERT_TRUE(first);
        EXPECT_EQ(counted->GetImpl(), first->GetImpl());
        other->Close();
        EXPECT_FALSE(gone);  // still held here
    }
    EXPECT_TRUE(gone);
}

// A generated distance follows its 3D constraint: once its value and geometry changed, regeneration moves its
// dimension line to the new geometry, gives it a new legacy element and connects it under the view.
TEST_F(ViewLegacyServices, AGeneratedDistanceFollowsItsThreeDSource) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    const Drawn before = Read(dimension);
    EXPECT_NEAR(0.0, before.p2.DistanceTo({40, 10}), kTol);
    EXPECT_NEAR(40.0, before.value, kTol);

    SetValue(constraint.get(), 55.0);
    constraint->SetDimMath(DistanceMath(55));
    KyrDibVisuEventsToolbox::ClearRecords();
    ClearChecks();
    EXPECT_EQ(S_OK, services->RegenerateDimension(dimension, Unknown(constraint.get())));
    EXPECT_TRUE(Checks().empty());
    const Drawn after = Read(dimension);
    EXPECT_NEAR(0.0, after.p1.DistanceTo({0, 10}), kTol);
    EXPECT_NEAR(0.0, after.p2.DistanceTo({55, 10}), kTol);
    // The value shown stays the dimension's own until its build reads the constraint again; the description the
    // view gives of it has the new value.
    EXPECT_NEAR(40.0, after.value, kTol);
    std::unique_ptr<KyrAnnDescription> described(services->CreateGeneratedDimensionDescription(
        KyrDrwDimType(0), KyrISpecObject_var(dimension.get()), Unknown(constraint.get()),
        KyrBaseUnknown_var(drawing.view.get()), nullptr));
    ASSERT_TRUE(described);
    EXPECT_NEAR(55.0, described->GetValue(), kTol);
    EXPECT_NEAR(0.0, described->GetPoint(2).DistanceTo({55, 10}), kTol);
    EXPECT_NE(before.legacy, after.legacy);
    EXPECT_EQ(0, dimension->GetDimType());
    EXPECT_EQ(1, dimension->GetViewMode());
    ASSERT_EQ(1u, KyrDibVisuEventsToolbox::Connected().size());
    EXPECT_EQ(drawing.view->GetImpl(), KyrDibVisuEventsToolbox::Connected()[0].first->GetImpl());
    EXPECT_EQ(dimension->GetImpl(), KyrDibVisuEventsToolbox::Connected()[0].second->GetImpl());
    ASSERT_EQ(1u, KyrDibVisuEventsToolbox::Created().size());
    EXPECT_EQ(dimension->GetImpl(), KyrDibVisuEventsToolbox::Created()[0]->GetImpl());
}

// A radius whose cylinder is now seen from its side gives a cylinder radius: the dimension takes that type.
TEST_F(ViewLegacyServices, ARadiusTurnedCylinderRadiusIsRetyped) {
    auto constraint = Constraint3D(13, 8.0, RadiusMath(8, false));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(5), constraint.get());
    ASSERT_TRUE(dimension);
    ASSERT_EQ(5, dimension->GetDimType());
    constraint->SetDimMath(RadiusMath(8, true));
    EXPECT_EQ(S_OK, services->RegenerateDimension(dimension, Unknown(constraint.get())));
    EXPECT_EQ(7, dimension->GetDimType());
}

// A distance whose source now gives an angle, or a description of status 0 even of the dimension's own type, is
// refused: the dimension keeps its points, value, legacy element and view mode, and nothing is connected.
TEST_F(ViewLegacyServices, RefusedRegenerationsChangeNothing) {
    auto distance = Constraint3D(2, 40.0, DistanceMath(40));
    auto angle = Constraint3D(7, 30.0, AngleMath());
    KyrDimMath hidden = DistanceMath(40);
    hidden.SetPoint(2, KyrMathPoint(std::nan(""), 0, 0));
    auto unshown = Constraint3D(2, 40.0, hidden);
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), distance.get());
    ASSERT_TRUE(dimension);
    const int viewMode = dimension->GetViewMode();
    const Drawn before = Read(dimension);
    for (KyrMfCst* source : {angle.get(), unshown.get()}) {
        KyrDibVisuEventsToolbox::ClearRecords();
        ClearChecks();
        EXPECT_EQ(E_FAIL, services->RegenerateDimension(dimension, Unknown(source)));
        EXPECT_TRUE(Checks().empty());
        const Drawn after = Read(dimension);
        EXPECT_EQ(0.0, after.p1.DistanceTo(before.p1));
        EXPECT_EQ(0.0, after.p2.DistanceTo(before.p2));
        EXPECT_EQ(before.value, after.value);
        EXPECT_EQ(before.legacy, after.legacy);
        EXPECT_EQ(0, dimension->GetDimType());
        EXPECT_EQ(viewMode, dimension->GetViewMode());
        EXPECT_TRUE(KyrDibVisuEventsToolbox::Connected().empty());
    }
    // Null arguments are reported.
    EXPECT_EQ(E_UNEXPECTED, services->RegenerateDimension(nullptr, Unknown(distance.get())));
    EXPECT_EQ(E_UNEXPECTED, services->RegenerateDimension(dimension, nullptr));
    EXPECT_EQ(2u, Checks().size());
}

// A 3D distance lying in the view's plane is shown truly (status 2); one leaving it is foreshortened (1).
TEST_F(ViewLegacyServices, TheGenerationStatusTellsWhetherTheDistanceLiesInTheView) {
    auto inView = Constraint3D(2, 40.0, DistanceMath(40));
    auto outOfView = Constraint3D(2, 40.0, DistanceMath(32, 24));
    KyrDrwDimStatus status = KyrDrwDimStatus(-1);
    KyrAnnDescription description;
    services->GetGeneratedDimensionStatus(Unknown(inView.get()), &status, description);
    EXPECT_EQ(2, static_cast<int>(status));
    EXPECT_EQ(0, description.GetMode());
    EXPECT_NEAR(40.0, description.GetValue(), kTol);
    services->GetGeneratedDimensionStatus(Unknown(outOfView.get()), &status, description);
    EXPECT_EQ(1, static_cast<int>(status));
}

// A dimension with no generation data gets no description.
TEST_F(ViewLegacyServices, WithoutGenerationDataThereIsNoDescription) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    EXPECT_FALSE(services->CreateGeneratedDimensionDescription(KyrDrwDimType(0), nullptr, Unknown(constraint.get()),
                                                               KyrBaseUnknown_var(drawing.view.get()), nullptr));
    // The record's first object gone: none either.
    KyrDftGenDimInfoStandIn::Made().back()->firstElement = nullptr;
    EXPECT_FALSE(services->CreateGeneratedDimensionDescription(KyrDrwDimType(0), KyrISpecObject_var(dimension.get()),
                                                               Unknown(constraint.get()),
                                                               KyrBaseUnknown_var(drawing.view.get()), nullptr));
}
}  // namespace

namespace {
// A generated distance pasted into another view of the sheet is regenerated there from its 3D constraint: it
// lies on the constraint's points as they are now, connected under that view.
TEST_F(ViewLegacyServices, AGeneratedDistancePastedIntoAnotherViewIsRegeneratedThere) {
    KyrSpecOwnerStandIn::Attach("DrwDimension");
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    KyrIView_var second = KyrAdopt(drawing.sheet->CreateView("second"));
    ASSERT_TRUE(second);
    constraint->SetDimMath(DistanceMath(60));
    KyrIDrwElement_var element(dimension.get());
    ASSERT_TRUE(element);
    KyrDibVisuEventsToolbox::ClearRecords();
    std::string raised;
    KyrISpecObject_var target(second.get());
    try {
        element->AdjustForPaste(target);
    } catch (KyrError* error) {
        raised = error->GetMessage();
        error->Release();
    }
    EXPECT_EQ("", raised);
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
    const Drawn after = Read(dimension);
    EXPECT_NEAR(0.0, after.p1.DistanceTo({0, 10}), kTol);
    EXPECT_NEAR(0.0, after.p2.DistanceTo({60, 10}), kTol);
    ASSERT_EQ(1u, KyrDibVisuEventsToolbox::Connected().size());
    EXPECT_EQ(second->GetImpl(), KyrDibVisuEventsToolbox::Connected()[0].first->GetImpl());
    EXPECT_EQ(dimension->GetImpl(), KyrDibVisuEventsToolbox::Connected()[0].second->GetImpl());
}
}  // namespace

namespace {
// A body hidden from drawings by its mechanical properties.
class HiddenBody : public KyrDimVisualizationStandIn, public KyrIMechanicalProperties {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIMechanicalProperties) return static_cast<KyrIMechanicalProperties*>(this);
        return KyrDimVisualizationStandIn::QueryOwnInterface(iid);
    }
    int IsHiddenInDrawings() override { return hidden; }
    int hidden = 1;
};

// The record decides the generating object: a body hidden from drawings gives no description, one shown does;
// with creation type 6 the record's identifier and second object reach the search's context extension.
TEST_F(ViewLegacyServices, TheGenerationRecordGivesTheGeneratingObjectAndTheIdentifier) {
    auto constraint = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    auto hidden = KyrAdopt(new HiddenBody);
    Container()->AddFeature(hidden.get());
    hidden->constraints.push_back(Unknown(constraint.get()));
    KyrDftGenDimInfoStandIn* info = KyrDftGenDimInfoStandIn::Made().back().get();
    info->firstElement = KyrBaseUnknown_var(static_cast<KyrSpecObject*>(hidden.get()));
    auto describe = [&] {
        return std::unique_ptr<KyrAnnDescription>(services->CreateGeneratedDimensionDescription(
            KyrDrwDimType(0), KyrISpecObject_var(dimension.get()), Unknown(constraint.get()),
            KyrBaseUnknown_var(drawing.view.get()), nullptr));
    };
    EXPECT_FALSE(describe());
    EXPECT_EQ(0, hidden->fillings);
    hidden->hidden = 0;
    EXPECT_TRUE(describe());
    EXPECT_EQ(1, hidden->fillings);

    KyrIDrwDimDimensionMdl_var(dimension.get())->SetCreationType(6);
    info->identifier = KyrUnicodeString("Generated.7");
    auto other = KyrAdopt(new KyrSpecObject("Other", "Other"));
    info->secondElement = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(other.get()));
    EXPECT_FALSE(describe());  // math 0 carries no drafting extension
    auto* extension = dynamic_cast<KyrDimContextDftDim*>(hidden->contextExtensionSeen.get());
    ASSERT_TRUE(extension);
    std::unique_ptr<KyrUnicodeString> identifier(extension->GetIdentifier());
    ASSERT_TRUE(identifier);
    EXPECT_EQ(KyrUnicodeString("Generated.7"), *identifier);
    KyrISpecObject_var second = SelectedFeature(*extension, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(other->GetImpl(), second->GetImpl());
}
}  // namespace

namespace {
// What a dimension's main value part carries as tolerance.
struct Tol {
    double upper, lower;
};
Tol MainToleranceOf(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimTolerance_var tolerance = dimension->GetValue()->GetMainComponent()->GetTolerance();
    return {tolerance->GetUpperValue(), tolerance->GetLowerValue()};
}
// The dual part's, null values when the dimension has no dual value.
Tol DualToleranceOf(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimValueComponent_var dual = dimension->GetValue()->GetDualComponent();
    if (!dual) return {0.0, 0.0};
    KyrIDrwDimTolerance_var tolerance = dual->GetTolerance();
    return {tolerance->GetUpperValue(), tolerance->GetLowerValue()};
}

// The 3D side as a part holds it: dimensional constraints ("ConstraintDYS") whose length parameter may carry a
// tolerance. Each new constraint is the only one the body shows, so that it is its representation 0.
class GeneratedTolerances : public ViewLegacyServices {
protected:
    KyrSmartPtr<ConstraintDYS> PartConstraint(int code, const KyrDimMath& math, bool radius, const char* parameterType,
                                              int toleranceSet) {
        body->constraints.clear();
        auto constraint = KyrAdopt(new ConstraintDYS("Constraint", code));
        constraint->SetRadius(radius);
        Container()->AddFeature(constraint.get());
        auto parameter = KyrAdopt(new KyrPnxParm(parameterType, "Value", 40.0));
        if (KyrIParmTolerance_var tolerance(static_cast<KyrIPnxParm*>(parameter.get())); tolerance)
            tolerance->SetTolerance(toleranceSet, -0.05, 0.1);
        constraint->SetCstValueParameter(1, KyrIPnxParm_var(static_cast<KyrIPnxParm*>(parameter.get())));
        constraint->SetDimMath(math);
        constraint->SetDimensionStyle(KyrIDimDimensionStyle_var(KyrAdopt(new Style(math)).get()));
        body->constraints.push_back(Unknown(constraint.get()));
        return constraint;
    }
    std::unique_ptr<KyrAnnDescription> Describe(KyrDrwDimType type, const KyrIDrwDimDimension_var& dimension,
                                                KyrMfCst* source) {
        return std::unique_ptr<KyrAnnDescription>(services->CreateGeneratedDimensionDescription(
            type, KyrISpecObject_var(dimension.get()), Unknown(source), KyrBaseUnknown_var(drawing.view.get()),
            nullptr));
    }
};

// A generated distance regenerated from a part's constraint whose length carries a tolerance shows that
// tolerance: upper and lower value as set, numeric, in the main part's first mode.
TEST_F(GeneratedTolerances, ARegeneratedDistanceCarriesItsThreeDParametersTolerance) {
    auto constraint = PartConstraint(2, DistanceMath(40), false, "LengthParameter", 1);
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), constraint.get());
    ASSERT_TRUE(dimension);
    const Tol before = MainToleranceOf(dimension);
    EXPECT_EQ(0.0, before.upper);
    EXPECT_EQ(0.0, before.lower);
    EXPECT_EQ(0.0, DualToleranceOf(dimension).upper);
    ClearChecks();
    EXPECT_EQ(S_OK, services->RegenerateDimension(dimension, Unknown(constraint.get())));
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
    const Tol after = MainToleranceOf(dimension);
    EXPECT_EQ(0.1, after.upper);
    EXPECT_EQ(-0.05, after.lower);
    // Added in the main part's mode 1 and the dual part's mode 0: the dual value is made and carries it too.
    const Tol dual = DualToleranceOf(dimension);
    EXPECT_EQ(0.1, dual.upper);
    EXPECT_EQ(-0.05, dual.lower);
}

// The doubling rules by the constraint's type, radius flag, count of values and internal feature type.
TEST_F(GeneratedTolerances, TheToleranceIsDoubledWhereTheConstraintMeasuresHalfOfWhatIsShown) {
    struct Case {
        const char* name;
        int code;
        bool radius;
        int count;
        bool cylinderRadius;
        KyrDrwDimType type;
        double factor;
    };
    const Case cases[] = {
        {"distance", 2, false, 1, false, KyrDrwDimType(0), 1.0},
        {"radius constraint without radius flag, one value", 13, false, 1, false, KyrDrwDimType(5), 2.0},
        {"radius constraint without radius flag, no value counted", 13, false, 0, false, KyrDrwDimType(5), 2.0},
        {"radius constraint without radius flag, two values", 13, false, 2, false, KyrDrwDimType(5), 1.0},
        {"plain radius", 13, true, 1, false, KyrDrwDimType(5), 1.0},
        {"cylinder radius (length) shown as a radius", 6, false, 1, true, KyrDrwDimType(5), 2.0},
        {"cylinder radius (distance) shown as a radius", 2, false, 1, true, KyrDrwDimType(5), 2.0},
        {"cylinder radius with radius flag", 6, true, 1, true, KyrDrwDimType(5), 1.0},
        {"length of another internal type", 6, false, 1, false, KyrDrwDimType(2), 1.0},
        {"angle", 7, false, 1, false, KyrDrwDimType(4), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KyrDimMath math = c.code == 13 ? RadiusMath(8, false) : c.code == 7 ? AngleMath() : DistanceMath(40);
        auto constraint = PartConstraint(c.code, math, c.radius, c.code == 7 ? "AngleParameter" : "LengthParameter", 1);
        constraint->SetCount(c.count);
        if (c.cylinderRadius) constraint->SetInternalFeatureType(KyrCstVal_Type_CylinderRadius);
        KyrIDrwDimDimension_var dimension = Generate(c.type, constraint.get());
        ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
        ClearChecks();
        EXPECT_TRUE(Describe(c.type, dimension, constraint.get()));
        EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
        const Tol tolerance = MainToleranceOf(dimension);
        EXPECT_DOUBLE_EQ(0.1 * c.factor, tolerance.upper);
        EXPECT_DOUBLE_EQ(-0.05 * c.factor, tolerance.lower);
    }
}

// No tolerance reaches the dimension when the parameter's flag is not set, when the parameter carries none (a
// real parameter), when the constraint answers no constraint-geometry handler, or when the type adjustment fails
// (a diameter of a body that is no thread).
TEST_F(GeneratedTolerances, WithoutASetToleranceOrAfterAFailedAdjustmentNoneIsAdded) {
    struct Case {
        const char* name;
        const char* parameterType;
        int set;
        KyrDrwDimType type;
    };
    const Case cases[] = {
        {"flag not set", "LengthParameter", 0, KyrDrwDimType(5)},
        {"a parameter without tolerance", "RealParameter", 1, KyrDrwDimType(5)},
        {"a diameter of no thread", "LengthParameter", 1, KyrDrwDimType(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto constraint = PartConstraint(13, RadiusMath(8, false), true, c.parameterType, c.set);
        KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(5), constraint.get());
        ASSERT_TRUE(dimension);
        EXPECT_TRUE(Describe(c.type, dimension, constraint.get()));
        const Tol tolerance = MainToleranceOf(dimension);
        EXPECT_EQ(0.0, tolerance.upper);
        EXPECT_EQ(0.0, tolerance.lower);
        // The same dimension described as the radius it is takes the tolerance once it is set.
        if (KyrIParmTolerance_var set{constraint->GetValueParameter().get()}; set) {
            set->SetTolerance(1, -0.05, 0.1);
            EXPECT_TRUE(Describe(KyrDrwDimType(5), dimension, constraint.get()));
            EXPECT_EQ(0.1, MainToleranceOf(dimension).upper);
        }
    }
    // A constraint of no late type the handler extends.
    body->constraints.clear();
    auto plain = Constraint3D(2, 40.0, DistanceMath(40));
    KyrIParmTolerance_var(plain->GetValueParameter().get())->SetTolerance(1, -0.05, 0.1);
    KyrIDrwDimDimension_var dimension = Generate(KyrDrwDimType(0), plain.get());
    ASSERT_TRUE(dimension);
    EXPECT_TRUE(Describe(KyrDrwDimType(0), dimension, plain.get()));
    EXPECT_EQ(0.0, MainToleranceOf(dimension).upper);
}
}  // namespace
