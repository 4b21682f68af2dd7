// The transfer of a dimension into another view of its drawing: refused for a view of another drawing or one
// that cannot show it, leaving it where it was; otherwise moved, given the points of the new view and rebuilt.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrAnnDescription.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrHostSession.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrInternalCheck.h"
#include "KyrIModelEvents.h"
#include "KyrIView.h"
#include "KyrIViewPlaneObservable.h"
#include "KyrDMGeometry2D.h"
#include "KyrEAnnViewLegacyServices.h"
#include "KyrICstFactory.h"
#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "contracts/TestDimensionFixture.h"
#include "DistanceDimension.h"
#include "KyrDictionary.h"
#include "KyrDrwDimDimensionFeat.h"
#include "KyrIBuild.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimValue.h"
#include "KyrMathPoint2D.h"

namespace {
constexpr const char* kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl";

struct TransferState : KyrSessionState {
    int status = 2;                         // the status the views answer
    KyrMathPoint2D points[7];               // the description they fill
    std::vector<KyrBaseUnknown*> askedFor;  // the objects they were asked about (not held)
    std::vector<int> descriptionModes;      // the type of the descriptions they were given
    std::vector<std::string> events;        // the model-event calls of the dimension, with their object
    std::vector<std::string> planes;        // the attaches and detaches of observers of a view's plane, with it
    std::vector<std::array<KyrMathPoint2D, 6>> startedFrom;  // the points each build of the dimension started from
};
TransferState& State() {
    return KyrHostSession::State<TransferState>();
}

// The views' own legacy services, but describing the dimension from what the test sets: the status of a
// generated dimension in a view comes from its 3D generation, which statuses 0 and 3 and these points need not.
class ViewServices : public KyrEAnnViewLegacyServices {
public:
    void GetGeneratedDimensionStatus(KyrBaseUnknown_var object, KyrDrwDimStatus* status,
                                     KyrAnnDescription& description) override {
        State().askedFor.push_back(object ? object->GetImpl() : nullptr);
        State().descriptionModes.push_back(description.GetMode());
        for (int k = 1; k <= 7; ++k) description.SetPoint(k, State().points[k - 1]);
        *status = static_cast<KyrDrwDimStatus>(State().status);
    }
};

// A real rebuild recomputes the points the view gave: the dimension's own build, recording the dimension-line
// and extension-line points it starts from, shows them.
class StartedBuild : public KyrDrwDimDimensionFeat {
public:
    HRESULT Build() override {
        KyrIDrwDimDimension_var dimension(GetImpl());
        std::array<KyrMathPoint2D, 6> points;
        if (dimension) {
            double p[6][2] = {};
            dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
            dimension->GetExtensionLine()->GetPoints(p[3], p[4], p[5]);
            for (size_t k = 0; k < 6; ++k) points[k] = KyrMathPoint2D(p[k][0], p[k][1]);
        }
        State().startedFrom.push_back(points);
        return KyrDrwDimDimensionFeat::Build();
    }
};

// The plane of a view, observed by the dimensions subscribed in it.
class ViewPlane : public KyrIViewPlaneObservable {
public:
    HRESULT AttachObserver(KyrIViewPlaneObserver*) override { return Record("attach "); }
    HRESULT DetachObserver(KyrIViewPlaneObserver*) override { return Record("detach "); }

private:
    HRESULT Record(const char* what) {
        State().planes.push_back(what + std::string(KyrISpecObject_var(GetImpl())->GetName().ConvertToChar()));
        return S_OK;
    }
};

class ModelEvents : public KyrIModelEvents {
public:
    HRESULT ConnectTo(KyrBaseUnknown* object) override {
        State().events.push_back(std::string("connect ") + KyrISpecObject_var(object)->GetName().ConvertToChar());
        return S_OK;
    }
    HRESULT DisconnectFrom(KyrBaseUnknown* object) override {
        State().events.push_back(std::string("disconnect ") + KyrISpecObject_var(object)->GetName().ConvertToChar());
        return S_OK;
    }
};

class TransferToViewTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        ccp::Attach<KyrIModelEvents, ModelEvents>("DrwDimension");
        ccp::Attach<KyrIAnnViewLegacyServices, ViewServices>("View", true);
        ccp::Attach<KyrIViewPlaneObservable, ViewPlane>("View");
        TestDimensionFixture::SetUp();
        KyrIDrwSubscriber_var(dimension.feature.get())->Subscribe();
        target = KyrAdopt(drawing.sheet->CreateView("Target"));
        for (int k = 1; k <= 7; ++k) State().points[k - 1] = KyrMathPoint2D(10.0 * k, k + 0.5);
        State().planes.clear();
    }

    KyrISpecObject_var Father() { return KyrAdopt(dimension.feature->GetFather()); }
    bool Subscribed() { return KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed() != 0; }
    // Nothing of the dimension changed: same father, subscribed, no event, no build.
    void ExpectUntouched(int buildsBefore) {
        EXPECT_TRUE(KyrOmxAreCOMEqual(Father().get(), drawing.view.get()));
        EXPECT_TRUE(Subscribed());
        EXPECT_TRUE(State().planes.empty());
        EXPECT_TRUE(State().events.empty());
        EXPECT_TRUE(KyrDibVisuEventsToolbox::Deleted().empty());
        EXPECT_EQ(buildsBefore, KyrSpecObject::FromComponent(dimension.feature.get())->BuildCount());
    }

    // A distance constraint the view makes on two of its lines.
    KyrBaseUnknown_var Constraint() {
        for (int i = 0; i < 2; ++i)
            lines[i] = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(
                new KyrDMLine2D(KyrMathPoint2D(0.0, 4.0 * i), KyrMathPoint2D(10.0, 4.0 * i)))));
        KyrICstFactory_var factory(drawing.view.get());
        return factory
                   ? factory->CreateConstraint(2, lines[0].get(), lines[1].get(), nullptr, KyrCstVal_Mode_Measured, 0.0)
                   : nullptr;
    }

    KyrIView_var target;
    KyrBaseUnknown_var lines[2];
};

TEST_F(TransferToViewTest, ADimensionMovesIntoTheViewWithItsPoints) {
    // A distance on the view's sketch distance of two points 50 apart at y = -10, standing at (25, 20).
    const DistanceLayout layout;
    KyrISpecObject_var connection = MakeDistanceDimension(drawing, dimension, model.get(), asDimension.get(), layout);
    ASSERT_TRUE(connection);
    ASSERT_EQ(S_OK, KyrIDrwAnnotation_var(dimension.feature.get())->SetPosition(25.0, 20.0));
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwDimension", IID_KyrIBuild, [] { return static_cast<KyrBaseUnknown*>(new StartedBuild); },
                        [](KyrBaseUnknown* object) -> void* {
                            auto* typed = dynamic_cast<StartedBuild*>(object);
                            return typed ? static_cast<KyrIBuild*>(typed) : nullptr;
                        },
                        true));
    const int builds = KyrSpecObject::FromComponent(dimension.feature.get())->BuildCount();

    ASSERT_EQ(S_OK, drwModel->TransferToView(target.get())) << ::testing::PrintToString(Checks());

    EXPECT_TRUE(KyrOmxAreCOMEqual(Father().get(), target.get()));
    EXPECT_FALSE(drawing.view->IsComponent(dimension.feature.get()));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{connection->GetImpl()}), State().askedFor);
    EXPECT_EQ((std::vector<int>{20}), State().descriptionModes);
    // Rebuilt once, from the points the view gave.
    EXPECT_EQ(builds + 1, KyrSpecObject::FromComponent(dimension.feature.get())->BuildCount());
    ASSERT_EQ(1u, State().startedFrom.size());
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(10.0 * (k + 1), State().startedFrom[0][size_t(k)].GetX()) << k;
        EXPECT_DOUBLE_EQ(k + 1.5, State().startedFrom[0][size_t(k)].GetY()) << k;
    }
    // The rebuild measured the points again: 50 apart, the dimension line's ends above them and the extension
    // lines' anchors on them.
    EXPECT_NEAR(std::hypot(layout.second.GetX() - layout.first.GetX(), layout.second.GetY() - layout.first.GetY()),
                asDimension->GetValue()->GetValue(), 1e-9);
    double p[6][2] = {};
    asDimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    asDimension->GetExtensionLine()->GetPoints(p[3], p[4], p[5]);
    EXPECT_NEAR(layout.first.GetX(), p[0][0], 1e-9);
    EXPECT_NEAR(layout.second.GetX(), p[1][0], 1e-9);
    EXPECT_NEAR(0.0, KyrMathPoint2D(p[3][0], p[3][1]).DistanceTo(layout.first), 1e-9);
    EXPECT_NEAR(0.0, KyrMathPoint2D(p[4][0], p[4][1]).DistanceTo(layout.second), 1e-9);
    // Unsubscribed in its view, subscribed again in the target.
    const std::string viewName = KyrISpecObject_var(drawing.view.get())->GetName().ConvertToChar();
    const std::string targetName = KyrISpecObject_var(target.get())->GetName().ConvertToChar();
    EXPECT_EQ((std::vector<std::string>{"detach " + viewName, "attach " + targetName}), State().planes);
    EXPECT_TRUE(Subscribed());
    EXPECT_EQ((std::vector<std::string>{"disconnect " + viewName}), State().events);
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{dimension.feature->GetImpl()}), KyrDibVisuEventsToolbox::Deleted());
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{dimension.feature->GetImpl()}), KyrDibVisuEventsToolbox::Created());
    const std::pair<KyrBaseUnknown*, KyrBaseUnknown*> connected{target->GetImpl(), dimension.feature->GetImpl()};
    EXPECT_EQ((std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>{connected}),
              KyrDibVisuEventsToolbox::Connected());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TransferToViewTest, AViewOfAnotherDrawingIsRefused) {
    TestDrawing other("Drawing2");
    const int builds = KyrSpecObject::FromComponent(dimension.feature.get())->BuildCount();
    EXPECT_EQ(E_INVALIDARG, drwModel->TransferToView(other.view.get()));
    ExpectUntouched(builds);
    EXPECT_TRUE(State().askedFor.empty());
    const std::vector<CheckReport> expected{{KYR_CHECK_BOOL_IS_FALSE, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

TEST_F(TransferToViewTest, AViewThatCannotShowTheDimensionIsRefused) {
    const int builds = KyrSpecObject::FromComponent(dimension.feature.get())->BuildCount();
    for (int status : {0, 1, 3}) {
        State().status = status;
        EXPECT_EQ(E_FAIL, drwModel->TransferToView(target.get())) << status;
        ExpectUntouched(builds);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TransferToViewTest, WhatIsNoViewIsRefused) {
    KyrBaseUnknown_var connection = Constraint();
    ASSERT_TRUE(connection);
    const int builds = KyrSpecObject::FromComponent(dimension.feature.get())->BuildCount();
    EXPECT_EQ(E_INVALIDARG, drwModel->TransferToView(nullptr));
    EXPECT_EQ(E_INVALIDARG, drwModel->TransferToView(connection.get()));
    ExpectUntouched(builds);
    EXPECT_EQ(2u, Checks().size());
}

// A dimension that lost its lines is refused before anything moves: it stays subscribed under its view.
TEST_F(TransferToViewTest, ADimensionWithoutLinesStaysWhereItWas) {
    // A new dimension that never reached its lines, subscribed once they are gone.
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    dimension.linesEarly = nullptr;
    ASSERT_EQ(S_OK, access->UnsetAttributeValue(KyrAdopt(access->GetAttrKey("DrwDimensionDimensionEarly")).get()));
    KyrIDrwSubscriber_var(dimension.feature.get())->Subscribe();
    State().planes.clear();
    ClearChecks();
    const int builds = KyrSpecObject::FromComponent(dimension.feature.get())->BuildCount();
    EXPECT_EQ(E_UNEXPECTED, drwModel->TransferToView(target.get()));
    ExpectUntouched(builds);
    EXPECT_FALSE(Checks().empty());
}
}  // namespace
