// The host's associative orientation feature: the element an annotation's direction follows and the link's
// integer value.
#pragma once
#include <vector>
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrSpecObject.h"

class KyrDrwAssociativeOrientation : public KyrSpecObject, public KyrIDrwAssociativeOrientation {
    KyrDeclareClass;

public:
    KyrDrwAssociativeOrientation(KyrBaseUnknown* reference, int parameter);
    void* QueryOwnInterface(const KyrIID& iid) override;

    // The feature's own reference (KyrISpecObject) stays reachable beside the orientation's.
    using KyrSpecObject::GetReference;
    HRESULT GetReference(KyrBaseUnknown_var& element) override;
    int GetParameter() override { return _parameter; }
    int GetVersion() override { return version; }
    int version = 0;
    // The reference becomes the element; the re-targetings are counted.
    HRESULT SetReference(KyrBaseUnknown* element, int, int, int) override {
        _reference = element;
        ++retargetings;
        return S_OK;
    }
    int retargetings = 0;

    // The link's mode (with its read's status) and state, the state after a refresh, and what it was asked.
    HRESULT GetOrientationMode(int& mode) override;
    bool GetOrientationState() override { return state; }
    HRESULT EvaluateParameter(const KyrMathPoint2D& point, double& parameter) override;
    HRESULT RefreshOrientation() override;
    HRESULT GetOrientationGeometry(KyrIDrwOrientationGeometry_var& geometry) override;
    HRESULT ReverseOrientation() override;
    int mode = 0;
    HRESULT modeStatus = S_OK;
    bool state = false, stateAfterRefresh = false;
    int refreshes = 0, reversals = 0;
    // A refresh on a reference takes it as the reference, unless told to fail; a destruction is recorded.
    HRESULT RefreshOnReference(KyrBaseUnknown* reference, KyrBaseUnknown*, KyrBaseUnknown*, int flag) override {
        refreshFlags.push_back(flag);
        if (refreshFails) return E_FAIL;
        _reference = reference;
        return S_OK;
    }
    HRESULT DestroyOrientation(int destroyMode) override {
        destructions.push_back(destroyMode);
        return S_OK;
    }
    bool refreshFails = false;
    std::vector<int> refreshFlags, destructions;
    // The geometry followed: a line along a direction or a circle about a centre; none when unset.
    KyrIDrwOrientationGeometry_var geometry;

private:
    KyrBaseUnknown_var _reference;
    int _parameter;
};

// The geometry an orientation follows: a line's direction everywhere, or a circle's tangent at the point
// (counterclockwise about its centre).
class KyrDrwOrientationCurve : public KyrIDrwOrientationGeometry {
public:
    static KyrIDrwOrientationGeometry_var Line(double dx, double dy);
    static KyrIDrwOrientationGeometry_var Circle(double cx, double cy);
    void* QueryOwnInterface(const KyrIID& iid) override;
    int Evaluate(const KyrMathPoint2D& point, double parameter, int count, KyrListPtrKyrMathPoint2D& points,
                 KyrListPtrKyrMathDirection2D& directions) override;

private:
    bool _circle = false;
    double _x = 1.0, _y = 0.0;
};
