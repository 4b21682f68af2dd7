// The host's associative position: a feature (late type "DrwAssociativePosition") held by the annotation or
// leader it places, keeping its references, behaviour, projecting mode, setting, parameter and signed value,
// with the local coordinates "DrwAssociativePositionXLocal" and "DrwAssociativePositionYLocal".
#pragma once
#include <utility>
#include <vector>
#include "KyrIDrwAssociativePosition.h"
#include "KyrIDrwAssociativeReference.h"
#include "KyrSpecObject.h"

class KyrDrwAssociativePosition : public KyrSpecObject,
                                  public KyrIDrwAssociativePosition,
                                  public KyrIDrwAssociativeReference {
    KyrDeclareClass;

public:
    KyrDrwAssociativePosition(KyrBaseUnknown* first, KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                              double value = 0.0);
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT GetReferences(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second) override;
    HRESULT GetPoint(KyrMathPoint2D& point) override;
    KyrAssPositioningBehavior GetPositioningBehavior() override { return _behavior; }
    KyrAssProjectingMode GetProjectingMode() override { return _mode; }
    int GetSetting() override { return _setting; }
    HRESULT SetSetting(int setting) override;
    int GetParameter() override { return _parameter; }
    double GetValue() override { return _value; }
    HRESULT SetValue(double value) override;
    int CanBeReleased() override { return _releasable; }
    int GetVersion() override { return version; }
    int version = 0;
    // KyrIDrwAssociativeReference: the level set (0 until then).
    HRESULT GetLevel(int& answered) override {
        answered = level;
        return S_OK;
    }
    int level = 0;

    // Test side.
    void SetSecond(KyrBaseUnknown* second) { _second = second; }
    void SetParameter(int parameter) { _parameter = parameter; }
    void SetReleasable(int releasable) { _releasable = releasable; }
    void SetLocal(double x, double y);
    void SetPoint(double x, double y) { _point = KyrMathPoint2D(x, y); }
    // The first reference becomes the element; the re-targetings are counted.
    HRESULT SetReference(KyrBaseUnknown* element, int, int) override {
        _first = element;
        ++retargetings;
        return S_OK;
    }
    int retargetings = 0;
    // Both references replaced, the point moved (each unless told to fail), destructions recorded.
    HRESULT SetReferences(KyrBaseUnknown* first, KyrBaseUnknown* second, int mode) override {
        referenceModes.push_back(mode);
        if (referencesFail) return E_FAIL;
        _first = first;
        _second = second;
        return S_OK;
    }
    HRESULT SetPositionPoint(const KyrMathPoint2D& point, int flag) override {
        pointFlags.push_back(flag);
        if (pointFails) return E_FAIL;
        _point = point;
        return S_OK;
    }
    HRESULT DestroyPosition(int first, int second) override {
        destructions.push_back({first, second});
        return S_OK;
    }
    bool referencesFail = false, pointFails = false;
    std::vector<int> referenceModes, pointFlags;
    std::vector<std::pair<int, int>> destructions;

private:
    KyrBaseUnknown_var _first, _second;
    KyrAssPositioningBehavior _behavior;
    KyrAssProjectingMode _mode;
    int _setting = 1, _parameter = 0, _releasable = 1;
    double _value;
    KyrMathPoint2D _point;
};
