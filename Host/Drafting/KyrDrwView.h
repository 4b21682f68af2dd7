// A view feature ("View") of a sheet: scale, axis system, and the features put in it as its components.
#pragma once
#include "KyrI2DConstraintFactory.h"
#include "KyrICstFactory.h"
#include <vector>

#include "KyrI2DDetail.h"
#include "KyrIAnnSet.h"
#include "KyrI2DGeometricOperators.h"
#include "KyrI2DWFFactory.h"
#include "KyrIAnnDimensionFactory.h"
#include "KyrIDft3DViewContext.h"
#include "KyrIDftView.h"
#include "KyrIDftViewMakeUp.h"
#include "KyrIDrwResult.h"
#include "KyrIPathAccess.h"
#include "KyrISketch.h"
#include "KyrISubSketch.h"
#include "KyrIView.h"
#include "KyrMathPlane.h"
#include "KyrSpecObject.h"

class KyrDrwView : public KyrSpecObject,
                   public KyrIView,
                   public KyrIDftViewMakeUp,
                   public KyrIDft3DViewContext,
                   public KyrI2DDetail,
                   public KyrISketch,
                   public KyrI2DGeometricOperators,
                   public KyrI2DWFFactory,
                   public KyrIDrwResult,
                   public KyrIDftView,
                   public KyrICstFactory,
                   public KyrI2DConstraintFactory,
                   public KyrIAnnSet,
                   public KyrISubSketch,
                   public KyrIPathAccess,
                   public KyrIAnnDimensionFactory {
    KyrDeclareClass;

public:
    // KyrICstFactory: a hybrid "ConstraintDYS" in the view's container; none while refusing.
    KyrBaseUnknown_var CreateConstraint(int type, KyrBaseUnknown* e1, KyrBaseUnknown* e2, KyrBaseUnknown* e3,
                                        const KyrUnicodeString& mode, double value) override;
    // KyrI2DConstraintFactory: a "ConstraintDRW" of the view's container on the elements (the direction element
    // as the third when there is no third element); none without a first element or while refusing.
    KyrBaseUnknown_var CreateConstraint(KyrBaseUnknown* e1, KyrBaseUnknown* p1, KyrBaseUnknown* e2, KyrBaseUnknown* p2,
                                        KyrBaseUnknown* e3, KyrBaseUnknown* p3, KyrBaseUnknown* direction, int type,
                                        int option, int driving) override;
    void SetRefusingConstraints(bool refusing) { _refusingConstraints = refusing; }
    // KyrIAnnSet: the view's components; adding puts the element in the view (AddComponent). A test makes the view
    // answer no KyrIAnnSet, or every addition fail (E_FAIL, nothing added).
    HRESULT AddElement(KyrBaseUnknown* element) override;
    HRESULT GetMembers(KyrListValKyrBaseUnknown_var& members) override;
    void SetWithoutAnnSet(bool without) { _withoutAnnSet = without; }
    void SetAddFails(bool fails) { _addFails = fails; }
    // A view used as a sub-sketch answers KyrISubSketch (an ordinary view until set).
    void SetSubSketch(bool subSketch) { _subSketch = subSketch; }
    // KyrIAnnDimensionFactory: an annotation dimension in the view, made by KyrAnnDimFactory::CreateFromDefinition.
    HRESULT CreateDimension(const KyrDimensionDefinition& definition, KyrBaseUnknown_var& dimension) override;
    // KyrIPathAccess: the view's fathers (drawing, sheet), then the view.
    KyrPathElement* GetPath() override;
    explicit KyrDrwView(const char* name);
    // The meta class of plain views, named "View" (made with the first view).
    static KyrMetaClass* PlainViewMeta();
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
    // The make-up of a view of a sheet (KyrDftModelToolbox::FindMakeup), unless the view is made one without make-up;
    // it lays the view out at the view's scale. Null outside any sheet.
    KyrIDftViewMakeUp_var MakeUp();
    void SetWithoutMakeUp(bool without) { _withoutMakeUp = without; }
    HRESULT GetScale(double& scale) override {
        scale = _scale;
        return S_OK;
    }
    // The make-up relates the view to the object a test gives (null until then; S_OK either way) and gives the
    // origin of the view's axis as its coordinates.
    HRESULT GetRelatedObject(KyrBaseUnknown_var& object) override {
        object = _makeUpObject;
        return S_OK;
    }
    void SetMakeUpObject(KyrBaseUnknown* object) { _makeUpObject = object; }
    HRESULT GetCoordinates(double& x, double& y) override {
        x = _x;
        y = _y;
        return S_OK;
    }
    // The 3D context: answered once a test gives the view one (its context value 1, a direct view, and the scale
    // factor given).
    void Set3DContext(double scaleFactor) {
        _has3DContext = true;
        _scaleFactor = scaleFactor;
    }
    HRESULT Get3DContext(int& value) override {
        value = 1;
        return S_OK;
    }
    HRESULT GetScaleFactor(double& factor) override {
        factor = _scaleFactor;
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
    // The plane the view projects the model onto (the XY plane until set): the plane of its generation data when
    // it has some, the one set otherwise. Setting it writes the generation data's plane too (the host's own
    // generation data).
    KyrMathPlane GetViewPlane() const;
    void SetViewPlane(const KyrMathPlane& plane);
    // A 2D detail answers KyrI2DDetail (an ordinary view until set).
    void SetDetail(bool detail) { _detail = detail; }
    // Takes the view out of its sheet (it stays in its document, held by the caller) or puts it back in the sheet
    // it was taken from.
    void LeaveSheet();
    void ReturnToSheet();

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
    void ReleaseContents() override;

    // As a sketch: its edit mode, opened and closed as asked (counted); it answers the 2D geometric operators
    // (the host's intersections of lines, circles and other curves) unless made one without before it is first
    // asked (answers are kept once given).
    int IsInEditMode() override { return _editing ? 1 : 0; }
    HRESULT OpenEdition(int) override {
        ++_editOpenings;
        _editing = true;
        return S_OK;
    }
    HRESULT CloseEdition(int, int) override {
        ++_editClosings;
        _editing = false;
        return S_OK;
    }
    // The sketch's own axis: the plane last set on the view (SetViewPlane; the XY plane until then).
    HRESULT GetAbsolutAxisData(double origin[3], double first[3], double second[3]) override;
    int EditOpenings() const { return _editOpenings; }
    int EditClosings() const { return _editClosings; }
    HRESULT Intersect(IDMCurve2D* first, IDMCurve2D* second, const KyrMathPoint2D& reference, int& status,
                      double& parameterOnSecond) override {
        return Kyr2DIntersect(first, second, reference, status, parameterOnSecond);
    }
    void SetWithoutOperators(bool without) { _withoutOperators = without; }
    // As the sketch's 2D wireframe factory: lines with recorded visual properties (KyrDrwFactoryLine), kept in
    // the order drawn; once made to raise, drawing a line raises a host error (KyrError) and draws nothing.
    HRESULT CreateLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end, KyrBaseUnknown_var& line) override;
    // A 2D point of the view's sketch (it lies in the view).
    HRESULT CreatePoint(const KyrMathPoint2D& at, KyrBaseUnknown_var& point) override;
    const std::vector<KyrBaseUnknown_var>& FactoryLines() const { return _factoryLines; }
    void SetLineRaises(bool raises) { _lineRaises = raises; }

    // The view's dress-up ("DrwDressUp", a component of the view): made on first call (of the late type given,
    // one derived from "DrwDressUp", or the plain one); from then on the view aggregates the annotations put in it
    // in the dress-up's "DimensionList". No reference added.
    KyrSpecObject* CreateDressUp(const char* lateType = nullptr);
    KyrSpecObject* GetDressUp() const;
    HRESULT GetDressUp(KyrBaseUnknown_var& dressUp) override {
        dressUp = GetDressUp();
        return dressUp ? S_OK : E_FAIL;
    }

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
    KyrBaseUnknown_var _leftSheet;
    int _type = 0;
    bool _withoutMakeUp = false;
    KyrBaseUnknown_var _makeUpObject;
    bool _editing = false, _withoutOperators = false, _lineRaises = false;
    int _editOpenings = 0, _editClosings = 0;
    std::vector<KyrBaseUnknown_var> _factoryLines;
    bool _has3DContext = false;
    double _scaleFactor = 1.0;
    int _dataRefreshes = 0;
    bool _detail = false;
    double _scale = 1.0;
    double _x = 0.0, _y = 0.0, _angle = 0.0;
    KyrMathPlane _plane;
    bool _refusingConstraints = false;
    bool _withoutAnnSet = false, _addFails = false, _subSketch = false;
};
