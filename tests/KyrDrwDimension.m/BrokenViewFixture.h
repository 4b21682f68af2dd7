// A dimension in the drawing's view, through the library's own dimension object and model, tied to a 2D sketch
// constraint of the drawing ("ConstraintDRW", also its geometry connection) whose parents a test sets, in a view
// the KyrIAnnViewSpec double answers for: a test breaks it with vertical bands.
#pragma once
#include <vector>

#include "DimensionObjectFixture.h"
#include "IDMCurve2D.h"
#include "KyrAnnDescription.h"
#include "KyrAnnServices.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwConnector.h"
#include "KyrI2DDirection.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwAnnotation.h"
#include "KyrSpecObject.h"
#include "SketchConstraint.h"
#include "TestElements.h"
#include "GeneratedViews.h"

// An element of the legacy 2D modeler; made a direction too when asked.
class TestLegacyCurve : public IDMCurve2D, public KyrI2DDirection {
public:
    explicit TestLegacyCurve(bool direction) : _direction(direction) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
        if (iid == IID_KyrI2DDirection && _direction) return static_cast<KyrI2DDirection*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetParamExtremities(double& start, double& end) override {
        start = 0.0;
        end = 1.0;
        return S_OK;
    }

private:
    bool _direction;
};

// A 2D curve that is a feature (so it may be kept in a connector's "_LinkStack"), from start to end.
class TestLinkedCurve : public KyrSpecObject, public IDMCurve2D {
public:
    TestLinkedCurve(const KyrMathPoint2D& start, const KyrMathPoint2D& end)
        : KyrSpecObject("DMLine2D", "Curve"), _start(start), _end(end) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT GetParamExtremities(double& start, double& end) override {
        start = 0.0;
        end = 1.0;
        return S_OK;
    }
    HRESULT GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) override {
        start = _start;
        end = _end;
        return S_OK;
    }

private:
    KyrMathPoint2D _start, _end;
};

// A drafting connector of kind 3 that is a feature, its first linked curve kept in "_LinkStack".
class TestLinkedConnector : public KyrSpecObject, public KyrIDrwConnector {
public:
    TestLinkedConnector() : KyrSpecObject("DrwConnector", "Connector") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwConnector) return static_cast<KyrIDrwConnector*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    using KyrSpecObject::GetType;
    HRESULT GetType(int& type) override {
        type = 3;
        return S_OK;
    }
    HRESULT GetElements(KyrOmxBaseVector&) override { return S_OK; }
    void Link(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        KyrAdopt(AddAttribute("_LinkStack", KyrSpecKindList, 0, KyrSpecKindLink));
        KyrISpecAttrKey* key = GetAttrKey("_LinkStack");
        _curve = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new TestLinkedCurve(start, end))));
        SetSpecObject(key, KyrISpecObject_var(_curve.get()).get());
    }
    void ReleaseContents() override {
        _curve = nullptr;
        KyrSpecObject::ReleaseContents();
    }

private:
    KyrBaseUnknown_var _curve;
};

class BrokenViewFixture : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        constraint = MakeUnplacedSketchConstraint(drawing, 0);
        ASSERT_TRUE(constraint);
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        ASSERT_TRUE(attributes && SUCCEEDED(attributes->SetConstraint(constraint.get())));
        model->SetCreationType(1);
        SetDimType(0);
        view = drawing.view.get();
    }
    void TearDown() override {
        constraint = nullptr;
        DimensionObjectFixture::TearDown();
    }

    // Breaks the view with one band [x1, x2] whose far side is drawn moved back by shift.
    KyrDrwBreakViewStandIn& BreakView(double x1, double x2, double shift, int kind = 5) {
        KyrDrwBreakViewStandIn& breaks = GeneratedViews::BreakOfKind(view, kind);
        breaks.AddBand(x1, x2, shift);
        return breaks;
    }
    // The parents of the dimension's constraint, 1 to 3 in order.
    void SetParents(const std::vector<KyrBaseUnknown_var>& parents) {
        ASSERT_TRUE(SetSketchConstraintElements(constraint.get(), parents));
    }
    static KyrBaseUnknown_var DrawItem() { return KyrAdopt(static_cast<KyrBaseUnknown*>(new TestDrawItem)); }
    static KyrBaseUnknown_var LegacyCurve(bool direction = false) {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new TestLegacyCurve(direction))));
    }
    // A connector of a technological link of that kind.
    static KyrBaseUnknown_var TechnoLinkConnector(int kind) {
        KyrBaseUnknown_var connector =
            KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))));
        KyrAnnServices::SetTechnoLinkCntr(connector.get(), 1, kind);
        return connector;
    }
    // A connector of a technological link of kind 1 that keeps a linked curve from start to end.
    static KyrBaseUnknown_var LinkedConnector(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        auto* connector = new TestLinkedConnector;
        connector->Link(start, end);
        KyrBaseUnknown_var handle = KyrAdopt(&static_cast<KyrBaseUnknown&>(static_cast<KyrIDrwConnector&>(*connector)));
        KyrAnnServices::SetTechnoLinkCntr(handle.get(), 1, 1);
        return handle;
    }
    // The position of the dimension as a drafting annotation.
    void SetPosition(double x, double y) {
        KyrIDrwAnnotation_var annotation(dimension.feature.get());
        ASSERT_TRUE(annotation);
        annotation->SetPosition(x, y);
    }
    // A description of the type with its seven points (D1, D2, D3, E1, E2, EC, P7) and value.
    static KyrAnnDescription Description(int type, std::vector<KyrMathPoint2D> points, double value) {
        KyrAnnDescription description(type);
        KyrMathPoint2D all[7];
        for (size_t k = 0; k < points.size() && k < 7; ++k) all[k] = points[k];
        description.SetPoints(all);
        description.SetValue(value);
        return description;
    }
    HRESULT Adjust(KyrAnnDescription& description) {
        return KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(view, object.get(), description);
    }

    KyrISpecObject_var constraint;
    KyrBaseUnknown* view = nullptr;
};
