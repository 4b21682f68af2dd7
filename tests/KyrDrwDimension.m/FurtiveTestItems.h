// A draw item of a view for the temporary-geometry tests: a segment presented in a context (each part may be
// taken away), its origin readable or not.
#pragma once
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "KyrIAnnPresentation.h"
#include "KyrIDrawItem.h"

// A draw item of a view: a segment that is presented in a context.
class CurveItem : public KyrIDrawItem, public KyrIAnnPresentation, public IDMLine2D, public IDMCurve2D {
public:
    CurveItem(KyrIAnn2DPresentationContext* context, const KyrMathPoint2D& start, const KyrMathPoint2D& end,
              bool presented = true, bool curve = true)
        : _context(context), _start(start), _end(end), _presented(presented), _curve(curve) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrawItem) return static_cast<KyrIDrawItem*>(this);
        if (iid == IID_KyrIAnnPresentation && _presented) return static_cast<KyrIAnnPresentation*>(this);
        if (iid == IID_IDMCurve2D && _curve) return static_cast<IDMCurve2D*>(this);
        if (iid == IID_IDMLine2D && _curve) return static_cast<IDMLine2D*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) override {
        linkable = nullptr;
        return linkableStatus;
    }
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        context = _context;
        return _context ? S_OK : E_FAIL;
    }
    HRESULT GetParamExtremities(double& start, double& end) override {
        start = 0;
        end = 1;
        return S_OK;
    }
    HRESULT GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) override {
        start = _start;
        end = _end;
        return S_OK;
    }

    HRESULT linkableStatus = S_OK;

private:
    KyrIAnn2DPresentationContext_var _context;
    KyrMathPoint2D _start, _end;
    bool _presented, _curve;
};

