// The dimension factory's road from a type and selections: the dimension it makes (of the type the expert
// computed), the retries without associativity, the settings and switches it reads, and what a failed attempt
// leaves behind (nothing).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrAnnApplicativeConnectorStandIn.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDrwDimFactory.h"
#include "KyrError.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionalDataSet.h"
#include "contracts/TestViewLegacyServices.h"
#include "contracts/TestViewPresentationContext.h"
#include "contracts/TestViewSpec.h"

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

// Dimensions take part in drafting updates.
class Listener : public KyrIDrwUpdateListener {};

class DimFactory : public VelmoraTest {
protected:
    DimFactory() {
        AttachDimensionContracts();
        TestViewPresentationContext::Attach();
        TestViewLegacyServices::Attach();
        TestDimensionalDataSet::Attach();
        TestViewSpec::Attach();
        ccp::Attach<KyrIDrwUpdateListener, Listener>("DrwDimension");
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
    KyrIDrwDimDimension_var Create(Factory& factory, int type, int measuringMode = 3, double* point = nullptr,
                                   int associativity = 1) {
        return factory.CreateDrwDimension(KyrDrwDimType(type), selections, point,
                                          KyrDrwDimMeasuringMode(measuringMode),
                                          KyrDrwDimRepresentationMode(measuringMode), nullptr, associativity, 0,
                                          false);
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
    ASSERT_EQ(1u, TestViewLegacyServices::ConstraintRequests().size());
    ASSERT_FALSE(KyrDftStyleToolbox::Applications().empty());
    EXPECT_EQ(dimension->GetImpl(), KyrDftStyleToolbox::Applications().back().element);
    EXPECT_EQ("DistanceLengthDimension", KyrDftStyleToolbox::Applications().back().family);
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
        TestViewLegacyServices::ConstraintRequests().clear();
        ClearChecks();
        const int before = Features();
        Factory factory(c.view ? static_cast<KyrBaseUnknown*>(drawing.view.get()) : nullptr);
        factory.SetStartup(c.startup, c.catalogue);
        EXPECT_FALSE(Create(factory, c.type));
        EXPECT_EQ(before, Features());
        EXPECT_EQ(c.checks, Checks());
        EXPECT_EQ(c.requests, TestViewLegacyServices::ConstraintRequests().size());
        EXPECT_EQ(0, KyrAnnApplicativeConnectorStandIn::Open());
    }
}
}  // namespace
