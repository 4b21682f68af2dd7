// A view feature ("View") of a sheet: scale, axis system, and the features put in it as its components.
#pragma once
#include "KyrI2DDetail.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrIView.h"
#include "KyrMathPlane.h"
#include "KyrSpecObject.h"

class KyrDrwView : public KyrSpecObject,
                   public KyrIView,
                   public KyrIAnn2DPresentationContext,
                   public KyrIAnnDraftingContext,
                   public KyrI2DDetail {
    KyrDeclareClass;

  public:
    explicit KyrDrwView(const char* name);
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrUnicodeString GetViewName() override { return KyrUnicodeString(Name()); }
    KyrISheet* GetSheet() override;
    double GetScale() override { return _scale; }
    HRESULT SetScale(double scale) override;
    void GetAxis(double& originX, double& originY, double& angle) override;
    HRESULT SetAxis(double originX, double originY, double angle) override;
    HRESULT AddComponent(KyrBaseUnknown* feature) override;
    HRESULT RemoveComponent(KyrBaseUnknown* feature) override;
    int ListComponents(const KyrIID* iid, KyrListValKyrBaseUnknown_var& components) override;
    int IsComponent(KyrBaseUnknown* feature) override;
    int GetViewType() override { return _type; }
    // As a presentation context: the view's scale (second factor 1) and its axis angle.
    HRESULT GetScale(double& scale, double& second) override {
        scale = _scale;
        second = 1.0;
        return S_OK;
    }
    HRESULT GetAngle(double& angle) override {
        angle = _angle;
        return S_OK;
    }
    // The view holds the dimensions transferred into it, in its list "DimensionList".
    KyrBaseUnknown* GetDimensionHolder() override;
    void SetViewType(int type) { _type = type; }
    // Counted: the view keeps no data of its own to refresh.
    HRESULT RefreshViewData() override {
        ++_dataRefreshes;
        return S_OK;
    }
    int ViewDataRefreshes() const { return _dataRefreshes; }
    // The plane the view projects the model onto (the XY plane until set).
    const KyrMathPlane& GetViewPlane() const { return _plane; }
    void SetViewPlane(const KyrMathPlane& plane) { _plane = plane; }
    // The context kind: the one set, else 2 in a sheet and 3 outside any.
    HRESULT GetContextKind(int& kind) override;
    void SetContextKind(int kind) { _contextKind = kind; }
    // A 2D detail answers KyrI2DDetail (an ordinary view until set).
    void SetDetail(bool detail) { _detail = detail; }
    HRESULT GetViewType(int& type) override {
        type = _type;
        return S_OK;
    }

  private:
    int _type = 0;
    int _contextKind = 0;
    int _dataRefreshes = 0;
    bool _detail = false;
    double _scale = 1.0;
    double _x = 0.0, _y = 0.0, _angle = 0.0;
    KyrMathPlane _plane;
};
