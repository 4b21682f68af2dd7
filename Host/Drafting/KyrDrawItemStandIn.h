// The host's 2D draw items of a drawing: an object of one of the draw-item late types ("KyrDrwItemCurve",
// "KyrDrwItemEllipse", "KyrDrwItemCircle", "KyrDrwItemLine", "KyrDrwItemPoint", "KyrEarlyGenItem",
// "KyrEarlyGenPoint", "KyrEarlyHRVStabilizer", "HlrViewFeat", "KyrEarlyGenShape", "KyrDrwBagOfItems",
// "DrwGenHybridItem") answering KyrIDrawItem. What it answers is set by the test: whether it
// was drawn, its linkable object and the status of that read (the flags asked with are kept), the segment its
// geometry covers (a point item: both ends equal) and the items generated from it, which the generative toolbox
// searches. An item given a 2D geometry of the legacy modeler (a line, circle, ellipse or point of the sketch
// stand-in) answers that geometry's curve, line, circle and point interfaces for it (a test may make its curve
// give no projection parameter and its circle any period); its box is then the geometry's, and it is a point
// item (type 1) when the geometry is a point. An item given a presentation context answers KyrIAnnEltInContext
// with it; its generated cells, body and target are those given (a target of none answers E_FAIL), and so is its
// instance path.
#pragma once
#include <optional>
#include <vector>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwEltInView.h"
#include "KyrMathPoint2D.h"

class KyrDrawItemStandIn : public KyrIDrawItem,
                           public KyrIAnnEltInContext,
                           public KyrIDrwEltInView,
                           public IDMCurve2D,
                           public IDMLine2D,
                           public IDMCircle2D,
                           public IDMPoint2D {
    KyrDeclareClass;

public:
    explicit KyrDrawItemStandIn(const char* lateType);
    void* QueryOwnInterface(const KyrIID& iid) override;
    const char* GetLateType() const override { return _lateType; }

    // KyrIDrawItem
    HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) override;
    int IsDrawn() override;
    HRESULT GetLinkableObjectWithFlag(KyrIDftLinkableObject_var& linkable, unsigned char flag) override;
    // The elements given (S_OK, null ones included as given).
    HRESULT GetElements(KyrListValKyrBaseUnknown_var& answer) override;

    // The cells given (S_OK, emptied first), the body (S_OK, null when none) and the target (E_FAIL without).
    HRESULT GetGeneratedCells(KyrListValKyrBaseUnknown_var& answer) override;
    HRESULT GetGeneratedBody(KyrBaseUnknown_var& answer) override;
    HRESULT GetTarget(PLMIOmbVirtualObjectDescriptor_var& answer) override;
    // The kind letter, product and generating element given; the geometry is the segment (a point when both
    // ends are equal).
    char GetItemKind() override { return kind; }
    KyrBaseUnknown_var GetProduct() override { return product; }
    KyrBaseUnknown_var GetGeneratingElement() override { return generatingElement; }
    // The unfold source given (E_FAIL, null, without one).
    HRESULT GetUnfoldSource(int, KyrBaseUnknown_var& source) override {
        source = unfoldSource;
        return source ? S_OK : E_FAIL;
    }
    // The feature given with its context (E_FAIL, nothing written, without a feature).
    HRESULT GetFeatureWithContext(KyrBaseUnknown_var& featureOut, KyrBaseUnknown_var& contextOut, KyrString& keyOut,
                                  KyrMathTransformation& transformationOut) override {
        if (!feature) return E_FAIL;
        featureOut = feature;
        contextOut = contextElement;
        keyOut = contextKey;
        transformationOut = contextTransformation;
        return S_OK;
    }
    HRESULT GetAnn2DGeometry(KyrAnn2DGeometry& geometry) override;
    // The p-curve given (null when none).
    KyrPCurve* GetCurve() override { return curve; }
    // The section element given; new lists of the generating cells and edges given (null for none given).
    HRESULT GetSectionElement(KyrBaseUnknown_var& element) override {
        element = sectionElement;
        return S_OK;
    }
    KyrListValKyrBaseUnknown_var* GetGeneratingCells(unsigned char, unsigned char) override {
        return generatingCells ? new KyrListValKyrBaseUnknown_var(*generatingCells) : nullptr;
    }
    KyrListValKyrBaseUnknown_var* GetGeneratingEdges(unsigned char, unsigned char) override {
        return generatingEdges ? new KyrListValKyrBaseUnknown_var(*generatingEdges) : nullptr;
    }
    // The instance path given with the status given (a failing status writes null).
    HRESULT GetInstancePath(KyrPrdInstancePath_var& path) override {
        path = SUCCEEDED(instancePathStatus) ? instancePath : nullptr;
        return instancePathStatus;
    }
    // KyrIAnnEltInContext, once a context is given: S_OK with it.
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
    // KyrIDrwEltInView, once a view is given.
    KyrIView_var GetView() override { return view; }

    // The geometry's box (a circle's includes its extreme points within its range); without a geometry, the
    // segment's.
    KyrMathBox2D GetBox2D() override;
    // 1 for a point geometry; without a geometry, the type given (0 unless set).
    int GetItemType() override;

    // The legacy 2D geometry's answers (E_FAIL when it gives none).
    HRESULT GetParamExtremities(double& first, double& last) override;
    HRESULT GetEndPoints(KyrMathPoint2D& first, KyrMathPoint2D& last) override;
    HRESULT EvalPoint(double parameter, KyrMathPoint2D& point) override;
    HRESULT GetParamOnCurve(const KyrMathPoint2D& point, double& parameter, int a, int b, int c) override;
    HRESULT EvalFirstDeriv(double parameter, KyrMathVector2D& tangent) override;
    HRESULT GetCurvePeriod(double& value) override;
    HRESULT GetDirection(KyrMathDirection2D& direction) override;
    HRESULT GetOrigin(KyrMathPoint2D& origin) override;
    HRESULT GetCenter(KyrMathPoint2D& center) override;
    HRESULT GetRadius(double& radius) override;
    HRESULT GetCoordinates(KyrMathPoint2D& point) override;

    // Whether the geometry passes within the distance of the point.
    bool IsNear(const KyrMathPoint2D& point, double distance) const;

    int drawn = 0;
    KyrIDftLinkableObject_var linkable;
    HRESULT linkableStatus = S_OK;
    std::vector<unsigned char> flagsAsked;
    KyrMathPoint2D start, end;
    std::vector<KyrIDrawItem_var> generated;
    // The 3D elements the item was generated from.
    KyrListValKyrBaseUnknown_var elements;
    // The presentation context (none: the item answers no KyrIAnnEltInContext), cells, body and target.
    KyrIAnn2DPresentationContext_var context;
    KyrListValKyrBaseUnknown_var cells;
    KyrBaseUnknown_var body;
    PLMIOmbVirtualObjectDescriptor_var target;
    char kind = 0;
    KyrPCurve* curve = nullptr;
    KyrBaseUnknown_var sectionElement;
    std::optional<KyrListValKyrBaseUnknown_var> generatingCells, generatingEdges;
    KyrBaseUnknown_var product, generatingElement;
    KyrBaseUnknown_var feature, contextElement, unfoldSource;
    KyrString contextKey;
    KyrMathTransformation contextTransformation;
    KyrPrdInstancePath_var instancePath;
    HRESULT instancePathStatus = S_OK;
    // The view the item belongs to (none: the item answers no KyrIDrwEltInView).
    KyrIView_var view;
    // The legacy 2D geometry (none: the item answers no 2D geometry interface); with noProjection its curve gives
    // no projection parameter (E_FAIL); a period set replaces its circle's.
    KyrBaseUnknown_var geometry;
    bool noProjection = false;
    std::optional<double> period;
    int itemType = 0;

private:
    const char* _lateType;
};
