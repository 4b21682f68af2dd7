// A view feature ("View") of a sheet: scale, axis system, and the features put in it as its components.
#pragma once
#include "KyrICstFactory.h"
#include <vector>

#include "KyrI2DDetail.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrIDftView.h"
#include "KyrIDrwResult.h"
#include "KyrIView.h"
#include "KyrMathPlane.h"
#include "KyrSpecObject.h"

class KyrDrwView : public KyrSpecObject,
                   public KyrIView,
                   public KyrIAnn2DPresentationContext,
                   public KyrIAnnDraftingContext,
                   public KyrI2DDetail,
                   public KyrIDrwResult,
                   public KyrIDftView,
                   public KyrICstFactory {
    KyrDeclareClass;

  public:
    // KyrICstFactory: a hybrid "ConstraintDYS" in the view's container; none while refusing.
    KyrBaseUnknown_var CreateConstraint(int type, KyrBaseUnknown* e1, KyrBaseUnknown* e2, KyrBaseUnknown* e3,
                                        const KyrUnicodeString& mode, double value) override;
    void SetRefusingConstraints(bool refusing) { _refusingConstraints = refusing; }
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

    // As a drafting context: the volatile representations a test gives the view's elements (generated: the
    // generated-dimension road, else the feature road). An element given none answers E_FAIL with null. Each
    // request is recorded: the element, the road and the version asked with (0 on the generated road).
    HRESULT CreateVolatileFeatureDimRep(const KyrBaseUnknown_var& element, int version,
                                        KyrSmartPtr<KyrIDrwDimRepresentation>& representation) override;
    HRESULT CreateVolatileGenDimRep(const KyrBaseUnknown_var& element,
                                    KyrSmartPtr<KyrIDrwDimRepresentation>& representation) override;
    void SetVolatileRepresentation(KyrBaseUnknown* element, bool generated, KyrBaseUnknown* representation);
    struct VolatileRequest {
        KyrBaseUnknown* element;  // no reference
        bool generated;
        int version;
    };
    const std::vector<VolatileRequest>& VolatileRequests() const { return _volatileRequests; }
    void ReleaseContents() override;
    // As a drafting context: the constraint or parameter of the view's generated dimensions, the object a test
    // gives (SetGenDimData), whatever information is asked for; E_NOTIMPL with null until one is given. The
    // versions asked with are recorded.
    HRESULT GetGenDimData(KyrSmartPtr<KyrIDftGenDimInfo>& info, int version, KyrBaseUnknown_var& object) override;
    void SetGenDimData(KyrBaseUnknown* object) { _genDimData = object; }
    const std::vector<int>& GenDimDataVersions() const { return _genDimDataVersions; }

    // Generation: the data a test gives (none: a view drawn by hand) and the integer mode.
    KyrIDrwGenerationData_var GetGenerationData() override { return _generation; }
    void SetGenerationData(KyrIDrwGenerationData* generation) { _generation = generation; }
    int GetViewMode() override { return _viewMode; }
    void SetViewMode(int mode) { _viewMode = mode; }
    // The computed result (answered once set) and its hidden-line-removal view (null until set).
    KyrIHlrView_var GetHlrView() override { return _hlrView; }
    void SetResult(bool computed) { _result = computed; }
    void SetHlrView(KyrIHlrView* hlrView) {
        _hlrView = hlrView;
        _result = true;
    }
    // The generative view (its links analyzer); E_FAIL with null until set.
    HRESULT GetGenView(KyrBaseUnknown_var& genView) override;
    void SetGenView(KyrBaseUnknown* genView) { _genView = genView; }

    // The view's dress-up ("DrwDressUp", a component of the view): made on first call (of the late type given,
    // one derived from "DrwDressUp", or the plain one); from then on the view aggregates the annotations put in it
    // in the dress-up's "DimensionList". No reference added.
    KyrSpecObject* CreateDressUp(const char* lateType = nullptr);
    KyrSpecObject* GetDressUp() const;

protected:
    // A view of another late type (a detail sheet).
    KyrDrwView(const char* lateType, const char* name);
    // The list the view aggregates its annotations in, and its holder.
    virtual const char* AnnotationList() const { return "Components"; }
    KyrSpecObject* AnnotationHolder();

private:
    KyrIDrwGenerationData_var _generation;
    int _viewMode = 0;
    bool _result = false;
    KyrIHlrView_var _hlrView;
    KyrBaseUnknown_var _genView;
    KyrBaseUnknown_var _genDimData;
    std::vector<int> _genDimDataVersions;
    HRESULT VolatileRepresentation(const KyrBaseUnknown_var& element, bool generated, int version,
                                   KyrSmartPtr<KyrIDrwDimRepresentation>& representation);
    struct Volatile {
        KyrBaseUnknown_var element;
        bool generated;
        KyrBaseUnknown_var representation;
    };
    std::vector<Volatile> _volatiles;
    std::vector<VolatileRequest> _volatileRequests;
    int _type = 0;
    int _contextKind = 0;
    int _dataRefreshes = 0;
    bool _detail = false;
    double _scale = 1.0;
    double _x = 0.0, _y = 0.0, _angle = 0.0;
    KyrMathPlane _plane;
    bool _refusingConstraints = false;
};
