// The dimension factory's road from a type and selections: the dimension it makes (of the type the expert
// computed), the retries without associativity, the settings and switches it reads, and what a failed attempt
// leaves behind (nothing).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnApplicativeConnectorStandIn.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDrwView.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDirection.h"
#include "KyrDrwDimFactory.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrMathConstants.h"
#include "KyrNewDimActivation.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIEarlySpec.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"
#include "RecordedBuildModel.h"
#include "TestDrawing.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionalDataSet.h"
#include "ViewServicesJournal.h"
#include "GeneratedViews.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory";

// The factory with what its subclasses reach: its hooks, its startup texts and the definition in progress.
class Factory : public KyrDrwDimFactory {
public:
    using KyrDrwDimFactory::Aggregate;
    using KyrDrwDimFactory::ApplyStyle;
    using KyrDrwDimFactory::KyrDrwDimFactory;
    void SetStartup(const char* type, const char* catalogue) {
        _startupType = type;
        _catalogue = catalogue;
    }
    void SetDefinition(KyrDimensionDefinition* definition) { _definition = definition; }
};

// A model that raises a host error when given its direction.
class RaisingModel : public KyrDrwDimDimensionMdl {
public:
    using KyrDrwDimDimensionMdl::SetDirection;
    HRESULT SetDirection(int, int, KyrBaseUnknown_var, double) override {
        KyrError::ThrowSmartPtr(new KyrError("direction refused", "Direction", "KyrSystem"));
    }
};

// The elements a test puts in the connections the view makes, which then answer as dimensional data sets.
std::vector<KyrBaseUnknown_var>& Members() {
    static std::vector<KyrBaseUnknown_var> members;
    return members;
}
class MembersDataSet : public KyrIAnnDimensionalDataSet {
public:
    HRESULT ListComponents(KyrListValKyrBaseUnknown_var& components) override {
        for (const KyrBaseUnknown_var& member : Members()) components.Append(member);
        return S_OK;
    }
};

// An applicative connector that is a feature, counting the ends of creation it is told.
class FeatureApplicative : public KyrSpecObject, public KyrIAnnApplicativeConnector {
public:
    FeatureApplicative() : KyrSpecObject("TestApplicative", "Applicative") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnApplicativeConnector) return static_cast<KyrIAnnApplicativeConnector*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT EndOfCreation() override {
        ++ends;
        return S_OK;
    }
    int ends = 0;
};

// Dimensions take part in drafting updates.
class Listener : public KyrIDrwUpdateListener {};

class DimFactory : public VelmoraTest {
protected:
    DimFactory() {
        AttachDimensionContracts();
        ViewServicesJournal::Attach();
        TestDimensionalDataSet::Attach();
        ccp::Attach<KyrIDrwUpdateListener, Listener>("DrwDimension");
        ccp::Attach<KyrIAnnDimensionalDataSet, MembersDataSet>("ConstraintDYS");
        context = KyrIAnn2DPresentationContext_var(drawing.view.get());
    }
    // A segment of the view, selected at its middle.
    KyrAnnSelection* Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        elements.push_back(line);
        const KyrMathPoint2D pick = start + (end - start) * 0.5;
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), line.get(), &pick, 0));
        selections.Append(owned.back().get());
        return owned.back().get();
    }
    // A segment of the view selected, at its middle, as geometry seen in the view: as a 3D element (annotable
    // type 1) or as it is. The segment is answered.
    KyrBaseUnknown* SeenLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end, bool as3D) {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        elements.push_back(line);
        KyrAnnAnnotable::ScriptGeometry(line.get(), KyrAnn2DGeometry(2, {start, end}), {});
        const KyrMathPoint2D pick = start + (end - start) * 0.5;
        auto selection = std::make_unique<KyrAnn3D2DSelection>(context.get(), line.get(), &pick, 0,
                                                               KyrAnnConfiguration::Default);
        if (as3D) selection->SetType(1);
        selections.Append(selection.get());
        owned.push_back(std::move(selection));
        return line.get();
    }
    // A segment of the view seen through an applicative connector that wraps it, selected at its middle.
    KyrAnnApplicativeConnectorStandIn* ApplicativeLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        auto* connector = new KyrAnnApplicativeConnectorStandIn(line.get());
        elements.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(connector)));
        const KyrMathPoint2D pick = start + (end - start) * 0.5;
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), elements.back().get(), &pick, 0));
        selections.Append(owned.back().get());
        return connector;
    }
    // A point of the view, selected on itself.
    KyrAnnSelection* Point(const KyrMathPoint2D& at) {
        auto point = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMPoint2D*>(new KyrDMPoint2D(at))));
        elements.push_back(point);
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), point.get(), &at, 0));
        selections.Append(owned.back().get());
        return owned.back().get();
    }
    // An arc of the view, selected at its middle.
    KyrAnnSelection* Arc(const KyrMathPoint2D& centre, double radius, double start, double end) {
        auto arc = KyrAdopt(
            static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMCircle2D(centre, radius, start, end))));
        elements.push_back(arc);
        const double middle = (start + end) / 2.0;
        const KyrMathPoint2D pick = centre + KyrMathVector2D(radius * std::cos(middle), radius * std::sin(middle));
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), arc.get(), &pick, 0));
        selections.Append(owned.back().get());
        return owned.back().get();
    }
    KyrIDrwDimDimension_var Create(Factory& factory, int type, int measuringMode = 3, double* point = nullptr,
                                   int associativity = 1) {
        return factory.CreateDrwDimension(KyrDrwDimType(type), selections, point,
                                          KyrDrwDimMeasuringMode(measuringMode),
                                          KyrDrwDimRepresentationMode(measuringMode), nullptr, associativity, 0,
                                          false);
    }
    ~DimFactory() override { Members().clear(); }
    // Whether the view's constraint factory refuses every constraint.
    void Refuse(bool refuse) {
        dynamic_cast<KyrDrwView*>(KyrSpecObject::FromComponent(drawing.view.get()))->SetRefusingConstraints(refuse);
    }
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container)->FeatureCount(); }

    TestDrawing drawing;
    KyrIAnn2DPresentationContext_var context;
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
};

// Two parallel lines 4 apart give a distance: made in the view's container, aggregated in the view, dressed on
// the connection the view made, built, styled by its kind and put in context; the style is not the generic
// factory's.
TEST_F(DimFactory, ADistanceOnTwoLinesIsMadeInTheViewBuiltStyledAndPutInContext) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    Factory factory(drawing.view.get());
    KyrIDrwDimDimension_var dimension = Create(factory, 0);
    ASSERT_TRUE(dimension);
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(0, dimension->GetDimType());
    // Built through the connection's representation in the view: the lines' distance.
    ASSERT_TRUE(dimension->GetValue());
    EXPECT_NEAR(4.0, dimension->GetValue()->GetValue(), 1e-9);
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    // Two lines are linked through themselves: strength 3, kept as the creation type.
    EXPECT_EQ(3, model->GetCreationType());
    EXPECT_FALSE(model->HasImpossibleUpdateColor(nullptr));
    KyrIAnn2DPresentationContext_var where;
    ASSERT_EQ(S_OK, KyrAnnModelToolbox::Get2DPresentationContext(dimension.get(), where));
    EXPECT_EQ(drawing.view->GetImpl(), where->GetImpl());
    EXPECT_EQ((std::vector<std::string>{"CreateNewFeatInstance", "ManageModelEvents", "Aggregate", "SetInContext",
                                        "SetInContext"}),
              factory.GetHookRecord());
    ASSERT_EQ(1u, ViewServicesJournal::Requests().size());
    ASSERT_FALSE(KyrDftStyleToolbox::Applications().empty());
    EXPECT_EQ(dimension->GetImpl(), KyrDftStyleToolbox::Applications().back().element);
    EXPECT_EQ("DistanceLengthDimension", KyrDftStyleToolbox::Applications().back().family);
}

// With the new dimensions on, the view ties the dimension to a dimensional data set over the selected points: built
// through the data set's representation in the view, the dimension measures the points' distance.
TEST_F(DimFactory, OnTheDataSetRoadTheDimensionIsBuiltWithTheValueOfItsGeometry) {
    KyrNewDimActivation::SetNewDimActivated(true);
    const KyrMathPoint2D first(10.0, 0.0), second(60.0, 0.0);
    Point(first);
    Point(second);
    Factory factory(drawing.view.get());
    KyrIDrwDimDimension_var dimension = Create(factory, 0);
    ASSERT_TRUE(dimension);
    EXPECT_EQ(0, dimension->GetDimType());
    // Tied to the data set the view made, holding the two points.
    KyrBaseUnknown* held = nullptr;
    ASSERT_EQ(S_OK, dimension->GetConstraintOrParameter(held));
    KyrBaseUnknown_var holder = KyrAdopt(held);
    KyrIAnnDimensionalDataSet_var dataSet(holder.get());
    ASSERT_TRUE(dataSet);
    KyrListValKyrBaseUnknown_var components;
    ASSERT_EQ(S_OK, dataSet->ListComponents(components));
    ASSERT_EQ(2, components.Size());
    EXPECT_EQ(elements[0].get(), components[1].get());
    EXPECT_EQ(elements[1].get(), components[2].get());
    ASSERT_TRUE(dimension->GetValue());
    EXPECT_NEAR(first.DistanceTo(second), dimension->GetValue()->GetValue(), 1e-9);
    EXPECT_FALSE(KyrIDrwDimDimensionMdl_var(dimension.get())->HasImpossibleUpdateColor(nullptr));
}

// The hook the generic factory would style a new feature through is never the road of a dimension.
TEST_F(DimFactory, ItsStyleHookOnlyReportsThatItShouldNeverRun) {
    Factory factory(drawing.view.get());
    EXPECT_EQ(S_OK, factory.ApplyStyle(drawing.view.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "This point shall never be reached", kSource}}), Checks());
    EXPECT_TRUE(factory.GetHookRecord().empty());
}

// A feature already presented in the target is left where it is; any other is put in the view.
TEST_F(DimFactory, AggregatingPutsInTheViewOnlyWhatIsNotThereYet) {
    Factory factory(drawing.view.get());
    KyrISpecObject_var inView = drawing.Instanciate("DrwLeader", "InView", true);
    KyrISpecObject_var outside = drawing.Instanciate("DrwLeader", "Outside", false);
    ASSERT_TRUE(inView && outside);
    EXPECT_EQ(S_OK, factory.Aggregate(inView.get()));
    EXPECT_TRUE(factory.GetHookRecord().empty());
    EXPECT_EQ(S_OK, factory.Aggregate(outside.get()));
    EXPECT_EQ((std::vector<std::string>{"Aggregate", "SetInContext"}), factory.GetHookRecord());
    KyrIAnn2DPresentationContext_var where;
    ASSERT_EQ(S_OK, KyrAnnModelToolbox::Get2DPresentationContext(outside.get(), where));
    EXPECT_EQ(drawing.view->GetImpl(), where->GetImpl());
}

// Input the road cannot use makes nothing: no dimension, no feature, no connection asked of the view, no
// applicative connector left open.
TEST_F(DimFactory, UnusableInputMakesNothingAndLeavesNothingBehind) {
    struct Case {
        const char* what;
        int lines;        // selections of parallel lines
        int type;
        bool view;        // the factory has the view as its target
        const char* startup;
        const char* catalogue;
        std::vector<CheckReport> checks;
        size_t requests;  // connections the view was asked for
    };
    const CheckReport noHandler{"ON POINTER ", "NULL handler", kSource};
    const Case cases[] = {
        {"no selection", 0, 0, true, "DrwDimension", "DraftCatalog.feat", {}, 0},
        // The expert factory takes three selections at most, and says so.
        {"four selections", 4, 0, true, "DrwDimension", "DraftCatalog.feat",
         {{"ON POINTER ", "", "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpertFactory"}}, 0},
        {"no view", 2, 0, false, "DrwDimension", "DraftCatalog.feat", {noHandler}, 0},
        {"a torus radius without its switch", 2, 24, true, "DrwDimension", "DraftCatalog.feat", {}, 0},
        {"a torus diameter without its switch", 2, 25, true, "DrwDimension", "DraftCatalog.feat", {}, 0},
        {"a diameter of two lines", 2, 9, true, "DrwDimension", "DraftCatalog.feat", {}, 0},
        {"an empty startup", 2, 0, true, "", "DraftCatalog.feat", {noHandler}, 1},
        {"an empty catalogue", 2, 0, true, "DrwDimension", "", {noHandler}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        for (int i = 0; i < c.lines; ++i) Line({0.0, 4.0 * i}, {10.0, 4.0 * i});
        ViewServicesJournal::Requests().clear();
        ClearChecks();
        const int before = Features();
        Factory factory(c.view ? static_cast<KyrBaseUnknown*>(drawing.view.get()) : nullptr);
        factory.SetStartup(c.startup, c.catalogue);
        EXPECT_FALSE(Create(factory, c.type));
        EXPECT_EQ(before, Features());
        EXPECT_EQ(c.checks, Checks());
        EXPECT_EQ(c.requests, ViewServicesJournal::Requests().size());
        EXPECT_EQ(0, KyrAnnApplicativeConnectorStandIn::Open());
    }
}
// A curvilinear length asked of an arc is an arc length: the dimension is of the type made, in its early object
// and in the style it is given, not of the type asked.
TEST_F(DimFactory, TheDimensionGetsTheTypeTheExpertMade) {
    Arc({0.0, 0.0}, 10.0, 0.0, 1.5);
    Factory factory(drawing.view.get());
    KyrIDrwDimDimension_var dimension = Create(factory, 3);
    ASSERT_TRUE(dimension);
    EXPECT_EQ(22, dimension->GetDimType());
    ASSERT_FALSE(KyrDftStyleToolbox::Applications().empty());
    EXPECT_EQ("DistanceLengthDimension", KyrDftStyleToolbox::Applications().back().family);
}

// Along a direction (measuring mode 4) the direction goes to the dimension line with its reference angle, and
// its associativity is the creation's: lowered in a view that shows approximated geometry unless the setting
// allows association there.
TEST_F(DimFactory, OnApproximatedGeometryTheSettingDecidesTheAssociativity) {
    struct Case {
        int approximated;
        int setting;  // -1: absent
        int associative;
    };
    const Case cases[] = {{0, -1, 1}, {0, 0, 1}, {1, -1, 0}, {1, 0, 0}, {1, 1, 1}};
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.approximated) + "/" + std::to_string(c.setting));
        GeneratedViews::ShowApproximatedGeometry(drawing.view.get(), c.approximated);
        std::unique_ptr<ScopedSetting> setting;
        if (c.setting >= 0)
            setting = std::make_unique<ScopedSetting>("DraftingOptions", "KyrDrwAssocDimOnApproximate", c.setting);
        KyrDrwDimDirection direction(90.0, 1, KyrAnnConfiguration::Default);
        Factory factory(drawing.view.get());
        KyrIDrwDimDimension_var dimension = factory.CreateDrwDimension(
            KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(4), KyrDrwDimRepresentationMode(4),
            &direction, 1, 0, false);
        ASSERT_TRUE(dimension);
        EXPECT_EQ(c.associative, direction.IsDirectionAssociative());
        int measuringMode = 0, representationMode = 0;
        KyrBaseUnknown_var element;
        double angle = 0.0;
        KyrIDrwDimDimensionMdl_var model(dimension.get());
        ASSERT_EQ(S_OK, model->GetDirection(measuringMode, representationMode, element, angle));
        EXPECT_EQ(4, measuringMode);
        EXPECT_EQ(4, representationMode);
        EXPECT_DOUBLE_EQ(90.0, angle);
    }
}

// A curvilinear or an arc length asked in measuring mode 1 or 2 is measured in mode 3 and represented in the
// mode asked; in another measuring mode it keeps both modes asked. Any other type is represented in its
// measuring mode whatever was asked.
TEST_F(DimFactory, LengthsAlongADirectionKeepItAsTheirRepresentation) {
    struct Case {
        const char* what;
        bool arc;
        int type, measuringMode, representationMode;
        int measured, represented;
    };
    const Case cases[] = {
        {"a curvilinear length in mode 1", false, 3, 1, 7, 3, 1},
        {"a curvilinear length in mode 2", false, 3, 2, 7, 3, 2},
        {"an arc length in mode 1", true, 22, 1, 7, 3, 1},
        {"an arc length in mode 2", true, 22, 2, 7, 3, 2},
        {"a curvilinear length in mode 3", false, 3, 3, 1, 3, 1},
        {"a distance in mode 2", false, 0, 2, 7, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        if (c.arc) {
            Arc({0.0, 0.0}, 10.0, 0.0, 1.5);
        } else {
            Line({0.0, 0.0}, {10.0, 3.0});
            if (c.type == 0) Line({0.0, 5.0}, {10.0, 8.0});
        }
        Factory factory(drawing.view.get());
        KyrIDrwDimDimension_var dimension = factory.CreateDrwDimension(
            KyrDrwDimType(c.type), selections, nullptr, KyrDrwDimMeasuringMode(c.measuringMode),
            KyrDrwDimRepresentationMode(c.representationMode), nullptr, 1, 0, false);
        ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
        int measured = 0, represented = 0;
        ASSERT_EQ(S_OK,
                  KyrIDrwDimDimensionMdl_var(dimension.get())->GetMeasuringRepresentationModes(measured, represented));
        EXPECT_EQ(c.measured, measured);
        EXPECT_EQ(c.represented, represented);
    }
}

// With "Kyr_AngleComputation_LA" a new angle takes the geometric angle mode of its value: 3 within [0, pi], 2
// beyond; without it the mode stays as the dressing wrote it (0). The angles: 1 rad from the x axis to a line at
// 1 rad, and from a line at 2 pi - 4 rad round to the x axis the long way, 4 rad.
TEST_F(DimFactory, AnAngleTakesTheGeometricModeOfItsValueUnderTheSwitch) {
    struct Case {
        double first, second;  // directions of the two lines from the vertex
        double value;
        bool angleSwitch;
        int mode;
    };
    const double reflexSide = 2.0 * KyrPI - 4.0;
    const Case cases[] = {{0.0, 1.0, 1.0, true, 3}, {reflexSide, 0.0, 4.0, true, 2}, {0.0, 1.0, 1.0, false, 0},
                          {reflexSide, 0.0, 4.0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.angleSwitch ? " with the switch" : " without"));
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        const KyrMathPoint2D vertex(0.0, 0.0);
        Line(vertex, {10.0 * std::cos(c.first), 10.0 * std::sin(c.first)});
        Line(vertex, {10.0 * std::cos(c.second), 10.0 * std::sin(c.second)});
        // On the bisector of the angle between the lines that is below pi.
        const double bisector = (c.first + c.second) / 2.0;
        double point[2] = {6.0 * std::cos(bisector), 6.0 * std::sin(bisector)};
        std::unique_ptr<ScopedEnv> angleSwitch;
        if (c.angleSwitch) angleSwitch = std::make_unique<ScopedEnv>("Kyr_AngleComputation_LA");
        Factory factory(drawing.view.get());
        KyrIDrwDimDimension_var dimension = Create(factory, 4, 3, point);
        ASSERT_TRUE(dimension);
        EXPECT_EQ(4, dimension->GetDimType());
        EXPECT_EQ(c.mode, KyrIDrwDimDimensionMdl_var(dimension.get())->GetGeometricAngleMode());
        ASSERT_FALSE(KyrDftStyleToolbox::Applications().empty());
        EXPECT_EQ("AngleDimension", KyrDftStyleToolbox::Applications().back().family);
    }
}

// The dimension line shift of the definition in progress goes to the expert in place of 5; the positioning
// shift it gives back goes to the dimension line.
TEST_F(DimFactory, TheDefinitionInProgressGivesTheShift) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    struct Case {
        bool definition;
        double shift;
    };
    // The build then recomputes the dimension through the representation of the view's constraint, which keeps
    // the move data the build gives it: the shift stays the one the expert was given, 5 without the definition,
    // 8.5 with it.
    for (const Case& c : {Case{false, 5.0}, Case{true, 8.5}}) {
        SCOPED_TRACE(c.shift);
        KyrDimensionDefinition definition(0);
        definition.SetDimLineShift(8.5);
        Factory factory(drawing.view.get());
        if (c.definition) factory.SetDefinition(&definition);
        KyrIDrwDimDimension_var dimension = Create(factory, 0);
        factory.SetDefinition(nullptr);
        ASSERT_TRUE(dimension);
        double shift = 0.0;
        KyrDimPositioningDomain domain{};
        dimension->GetDimensionLine()->GetPositioningInformations(shift, domain);
        EXPECT_DOUBLE_EQ(c.shift, shift);
        EXPECT_EQ(1, int(domain));
    }
}

// A null dimension asked for carries its flag.
TEST_F(DimFactory, ANullActivationGivesANullDimension) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    for (bool nullActivation : {false, true}) {
        Factory factory(drawing.view.get());
        KyrIDrwDimDimension_var dimension =
            factory.CreateDrwDimension(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                       KyrDrwDimRepresentationMode(3), nullptr, 1, 0, nullActivation);
        ASSERT_TRUE(dimension);
        EXPECT_EQ(nullActivation ? 1 : 0, KyrIDrwDimDimensionMdl_var(dimension.get())->IsDimensionNull());
    }
}

// Selections the expert cannot use: the applicative connectors they are tell that the creation is over, and
// nothing is made. A torus type without its switch is refused before the expert runs, and closes them too.
TEST_F(DimFactory, ARefusedCreationClosesTheApplicativeConnectorsOfItsSelections) {
    struct Case {
        const char* what;
        int type;
    };
    for (const Case& c : {Case{"an expert that finds no geometry", 0}, Case{"a torus without its switch", 24}}) {
        SCOPED_TRACE(c.what);
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        auto* connector = new KyrAnnApplicativeConnectorStandIn(nullptr);
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(connector));
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), held.get(), nullptr, 0));
        selections.Append(owned.back().get());
        Line({0.0, 4.0}, {10.0, 4.0});
        const int before = Features();
        Factory factory(drawing.view.get());
        EXPECT_FALSE(Create(factory, c.type));
        EXPECT_EQ(1, connector->EndOfCreationCalls());
        EXPECT_EQ(before, Features());
    }
}

// A new feature that is no dimension (here a leader's startup) is reported and deleted, and so is the
// connection the view made for it.
TEST_F(DimFactory, ANewFeatureThatIsNoDimensionIsDeletedWithItsConnection) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    const int before = Features();
    Factory factory(drawing.view.get());
    factory.SetStartup("DrwLeader", "DraftCatalog.feat");
    EXPECT_FALSE(Create(factory, 0));
    // The generic factory styles any startup but a dimension's, through the hook that says it should not run.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "This point shall never be reached", kSource},
                                        {"ON POINTER ", "NULL handler", kSource}}),
              Checks());
    EXPECT_EQ(1u, ViewServicesJournal::Requests().size());
    EXPECT_EQ(before, Features());
}

// A dimension whose first build leaves it in the impossible-update state is deleted, with its connection.
TEST_F(DimFactory, AFailedBuildDeletesTheDimensionAndItsConnection) {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimensionMdl, [] { return static_cast<KyrBaseUnknown*>(new ImpossibleBuildModel); },
        &KyrCastTo<KyrIDrwDimDimensionMdl, ImpossibleBuildModel>, true);
    RecordedBuildModel::Modes().clear();
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    const int before = Features();
    Factory factory(drawing.view.get());
    EXPECT_FALSE(Create(factory, 0));
    EXPECT_FALSE(RecordedBuildModel::Modes().empty());
    EXPECT_EQ(1u, ViewServicesJournal::Requests().size());
    EXPECT_EQ(before, Features());
}

// A host error raised once the feature exists reaches the caller (nothing forgives it on 2D selections), and
// the attempt leaves neither the feature nor its connection.
TEST_F(DimFactory, AnErrorAfterTheFeatureIsMadeLeavesNothingAndGoesOn) {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimensionMdl, [] { return static_cast<KyrBaseUnknown*>(new RaisingModel); },
        &KyrCastTo<KyrIDrwDimDimensionMdl, RaisingModel>, true);
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    const int before = Features();
    Factory factory(drawing.view.get());
    bool raised = false;
    try {
        Create(factory, 0);
    } catch (KyrError* error) {
        raised = true;
        EXPECT_EQ("direction refused", error->GetMessage());
        error->Release();
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(1u, ViewServicesJournal::Requests().size());
    EXPECT_EQ(before, Features());
}

// With "DimForce2D" at 1, an associative creation on a 3D selection that failed is run once more on the
// selections made 2D and without associativity; in measuring mode 5 only when the failure was a raised error.
// There are never more than two runs. The runs that fail here fail at the view, which refuses connections: each
// asks it once. A retry the view accepts gives a distance in the view, tied to a connection on a connector of the
// line made 2D and on the other line itself; a creation that gives nothing leaves nothing behind.
TEST_F(DimFactory, AFailedCreationOnThreeDSelectionsIsRetriedOnceInTwoD) {
    struct Case {
        const char* what;
        int measuringMode;
        int force;      // "DimForce2D"; -1: absent
        bool raise;     // the first run raises a host error before it asks the view
        bool refuse;    // the view refuses every connection
        size_t asked;   // the times the view was asked for a connection
        // The formats of the 3D selection (the conversion's in the measuring mode; the connector services', on
        // the way to the view, in mode 3), and the mode of the first; -1: not told apart here.
        int formats, firstFormatMode;
        // Whether a dimension came out.
        bool made;
        bool reachesCaller;
    };
    const Case cases[] = {
        {"a failure, retried", 3, 1, false, true, 2, -1, -1, false, false},
        {"a failure without the setting", 3, -1, false, true, 1, -1, -1, false, false},
        {"a failure with the setting at 0", 3, 0, false, true, 1, -1, -1, false, false},
        // Only the connector services format the selection: the conversion is not tried.
        {"a failure in true 3D", 5, 1, false, true, 1, 1, 3, false, false},
        {"a raised error, retried in 2D", 3, 1, true, false, 1, -1, 3, true, false},
        // The retry makes a true-3D dimension on the line made 2D: its build recomputes it through its connection
        // in the view, whose expert measures in true 3D only on 3D parents, and fails: nothing stays.
        {"a raised error in true 3D, retried", 5, 1, true, false, 1, -1, 5, false, false},
        {"a raised error without the setting", 3, -1, true, false, 0, 0, -1, false, true},
        {"a raised error whose retry fails", 3, 1, true, true, 1, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        KyrBaseUnknown* threeD = SeenLine({0.0, 0.0}, {10.0, 0.0}, true);
        KyrBaseUnknown* twoD = SeenLine({0.0, 4.0}, {10.0, 4.0}, false);
        ViewServicesJournal::Requests().clear();
        ClearChecks();
        const int before = Features();
        Refuse(c.refuse);
        std::unique_ptr<ScopedSetting> setting;
        if (c.force >= 0) setting = std::make_unique<ScopedSetting>("DraftingOptions", "DimForce2D", c.force);
        if (c.raise) GkxTkCompatCtx::RaiseOnOpen(1);
        Factory factory(drawing.view.get());
        KyrIDrwDimDimension_var dimension;
        bool raised = false;
        try {
            dimension = Create(factory, 0, c.measuringMode);
        } catch (KyrError* error) {
            raised = true;
            error->Release();
        }
        GkxTkCompatCtx::RaiseOnOpen(0);
        EXPECT_EQ(c.reachesCaller, raised);
        EXPECT_EQ(c.made, bool(dimension));
        EXPECT_EQ(c.asked, ViewServicesJournal::Requests().size());
        EXPECT_EQ(0, KyrAnnApplicativeConnectorStandIn::Open());
        // The connector made on the line made 2D is a feature: nothing is reported.
        EXPECT_EQ(std::vector<CheckReport>{}, Checks());
        const std::vector<KyrAnn3D2DSelection::FormatRequest> formats =
            KyrAnn3D2DSelection::GetFormatRequests(threeD);
        if (c.formats >= 0) {
            EXPECT_EQ(size_t(c.formats), formats.size());
        }
        if (c.firstFormatMode >= 0) {
            ASSERT_FALSE(formats.empty());
            EXPECT_EQ(c.firstFormatMode, formats.front().measuringMode);
            EXPECT_EQ(1, formats.front().secondPass);
        }
        if (!c.made) {
            // Neither a dimension nor a connection stays.
            EXPECT_EQ(before, Features());
            continue;
        }
        ASSERT_TRUE(dimension);
        // A distance of the two lines in the view, with its early objects and connection.
        EXPECT_EQ(0, dimension->GetDimType());
        EXPECT_EQ(before + 5, Features());
        KyrIAnn2DPresentationContext_var where;
        ASSERT_EQ(S_OK, KyrAnnModelToolbox::Get2DPresentationContext(dimension.get(), where));
        EXPECT_EQ(drawing.view->GetImpl(), where->GetImpl());
        KyrIDrwDimDimensionMdl_var model(dimension.get());
        ASSERT_TRUE(model);
        EXPECT_FALSE(model->HasImpossibleUpdateColor(nullptr));
        // Its connection is the one the view made for this run, on the elements in selection order: a connector
        // on the line made 2D, then the other line as it is.
        const ViewServicesRequest& request = ViewServicesJournal::Requests().back();
        EXPECT_EQ(2, request.kind);
        EXPECT_EQ(0, request.descriptionMode);
        KyrBaseUnknown* holder = nullptr;
        ASSERT_EQ(S_OK, dimension->GetConstraintOrParameter(holder));
        KyrBaseUnknown_var constraint = KyrAdopt(holder);
        ASSERT_TRUE(constraint);
        EXPECT_EQ(request.made, constraint->GetImpl());
        ASSERT_EQ(3u, request.elements.size());
        KyrIDrwConnector_var connector(request.elements[0]);
        ASSERT_TRUE(connector);
        KyrOmxBaseVector on;
        ASSERT_EQ(S_OK, connector->GetElements(on));
        ASSERT_EQ(1, on.Size());
        EXPECT_EQ(threeD->GetImpl(), on[0]->GetImpl());
        ASSERT_TRUE(request.elements[1]);
        EXPECT_EQ(twoD->GetImpl(), request.elements[1]->GetImpl());
        EXPECT_EQ(nullptr, request.elements[2]);
    }
    Refuse(false);
}

// The applicative connectors among the elements of the connection a dimension is tied to are told that the
// creation is over, once, whether it succeeded or its build failed.
TEST_F(DimFactory, TheApplicativeConnectorsOfTheConnectionAreClosedOnceWhateverTheBuild) {
    for (bool buildFails : {false, true}) {
        SCOPED_TRACE(buildFails ? "a failed build" : "a creation");
        if (buildFails)
            KyrDictionary::AttachFake(
                "DrwDimension", IID_KyrIDrwDimDimensionMdl,
                [] { return static_cast<KyrBaseUnknown*>(new ImpossibleBuildModel); },
                &KyrCastTo<KyrIDrwDimDimensionMdl, ImpossibleBuildModel>, true);
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        Line({0.0, 0.0}, {10.0, 0.0});
        Line({0.0, 4.0}, {10.0, 4.0});
        auto connector = KyrAdopt(new FeatureApplicative);
        KyrSpecContainer::FromComponent(drawing.container)->AddFeature(connector.get());
        Members().assign(1, KyrBaseUnknown_var(static_cast<KyrISpecObject*>(connector.get())));
        const int before = Features();
        Factory factory(drawing.view.get());
        KyrIDrwDimDimension_var dimension = Create(factory, 0);
        EXPECT_EQ(!buildFails, bool(dimension));
        EXPECT_EQ(1, connector->ends);
        // A creation adds the dimension, its three early objects and its connection.
        EXPECT_EQ(buildFails ? before : before + 5, Features());
        Members().clear();
    }
}

// An applicative connector that is no feature cannot be tied to the dimension: the dressing fails, the
// connector is closed, and neither the dimension nor the connection stays.
TEST_F(DimFactory, AFailedDressingClosesTheConnectorsAndDeletesTheDimension) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    auto* connector = new KyrAnnApplicativeConnectorStandIn(nullptr);
    Members().assign(1, KyrAdopt(static_cast<KyrBaseUnknown*>(connector)));
    const int before = Features();
    Factory factory(drawing.view.get());
    EXPECT_FALSE(Create(factory, 0));
    EXPECT_EQ(1, connector->EndOfCreationCalls());
    EXPECT_EQ(before, Features());
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimLocalServices", Checks().front().source);
    Members().clear();
}

// A cumulated dimension asked for gets its cumulation block; the others have none.
TEST_F(DimFactory, TheCumulateFlagGivesTheCumulationBlock) {
    Line({0.0, 0.0}, {10.0, 0.0});
    Line({0.0, 4.0}, {10.0, 4.0});
    for (int cumulate : {0, 1}) {
        SCOPED_TRACE(cumulate);
        Factory factory(drawing.view.get());
        KyrIDrwDimDimension_var dimension =
            factory.CreateDrwDimension(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                       KyrDrwDimRepresentationMode(3), nullptr, 1, cumulate, false);
        ASSERT_TRUE(dimension);
        KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(dimension.get());
        ASSERT_TRUE(early);
        EXPECT_EQ(cumulate, early->HasBlock("DimCumul") ? 1 : 0);
    }
}

}  // namespace
