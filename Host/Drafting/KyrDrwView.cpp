#include "KyrDrwView.h"

#include "KyrAnnDimFactory.h"
#include "KyrPathElement.h"

#include <cmath>
#include <cstring>

#include "ConstraintDRW.h"
#include "KyrDMGeometry2D.h"
#include "ConstraintDYS.h"
#include "KyrIDrwConnector.h"
#include "KyrCstModes.h"
#include "KyrSpecContainer.h"
#include "KyrDrwDressUp.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrDrwFactoryLine.h"
#include "KyrError.h"
#include "KyrDrwGenerationDataStandIn.h"
#include "KyrISpecAttrKey.h"

KyrMetaClass* KyrDrwView::MetaObject() {
    static KyrMetaClass* meta = KyrMetaClass::Create("KyrDrwView", Implementation, "KyrNull", KYR_FRAMEWORK,
                                                     KyrSpecObject::MetaObject(), sizeof(KyrDrwView));
    return meta;
}

// A plain view's own meta class is found by the name of its late type ("View"); views of other late types (a
// detail sheet) have theirs.
KyrMetaClass* KyrDrwView::PlainViewMeta() {
    static KyrMetaClass* meta =
        KyrMetaClass::Create("View", Implementation, "View", KYR_FRAMEWORK, MetaObject(), sizeof(KyrDrwView));
    return meta;
}

KyrMetaClass* KyrDrwView::GetMetaObject() const {
    return std::strcmp(GetLateType(), "View") == 0 ? PlainViewMeta() : MetaObject();
}

namespace {
const char* const kComponents = "Components";
}

KyrDrwView::KyrDrwView(const char* name) : KyrDrwView("View", name) { PlainViewMeta(); }

KyrDrwView::KyrDrwView(const char* lateType, const char* name) : KyrSpecObject(lateType, name) {
    DefineAttribute(kComponents, KyrSpecKindList, KyrSpecKindComponent);
    // The features aggregated under the view (connectors, say).
    DefineAttribute("_FtrList", KyrSpecKindList, KyrSpecKindComponent);
    // The dimensions transferred into the view.
    DefineAttribute("DimensionList", KyrSpecKindList, KyrSpecKindComponent);
}

KyrBaseUnknown* KyrDrwView::GetDimensionHolder() {
    KyrBaseUnknown* holder = static_cast<KyrISpecObject*>(this);
    holder->AddRef();
    return holder;
}

void* KyrDrwView::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIView) return static_cast<KyrIView*>(this);
    if (iid == IID_KyrISketch) return static_cast<KyrISketch*>(this);
    if (iid == IID_KyrI2DWFFactory) return static_cast<KyrI2DWFFactory*>(this);
    if (iid == IID_KyrI2DGeometricOperators && !_withoutOperators) return static_cast<KyrI2DGeometricOperators*>(this);
    if (iid == IID_KyrIDft3DViewContext && _has3DContext) return static_cast<KyrIDft3DViewContext*>(this);
    if (iid == IID_KyrI2DDetail && _detail) return static_cast<KyrI2DDetail*>(this);
    if (iid == IID_KyrIDrwResult && _result) return static_cast<KyrIDrwResult*>(this);
    if (iid == IID_KyrIDftView) return static_cast<KyrIDftView*>(this);
    if (iid == IID_KyrICstFactory) return static_cast<KyrICstFactory*>(this);
    if (iid == IID_KyrI2DConstraintFactory) return static_cast<KyrI2DConstraintFactory*>(this);
    if (iid == IID_KyrIAnnSet && !_withoutAnnSet) return static_cast<KyrIAnnSet*>(this);
    if (iid == IID_KyrISubSketch && _subSketch) return static_cast<KyrISubSketch*>(this);
    if (iid == IID_KyrIAnnDimensionFactory) return static_cast<KyrIAnnDimensionFactory*>(this);
    if (iid == IID_KyrIPathAccess) return static_cast<KyrIPathAccess*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrPathElement* KyrDrwView::GetPath() {
    std::vector<KyrISpecObject_var> chain{KyrISpecObject_var(static_cast<KyrISpecObject*>(this))};
    while (KyrISpecObject* father = chain.back()->GetFather()) chain.push_back(KyrAdopt(father));
    auto* path = new KyrPathElement;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) path->AddChildElement(at->get());
    return path;
}

HRESULT KyrDrwView::GetGenView(KyrBaseUnknown_var& genView) {
    genView = _genView;
    return _genView ? S_OK : E_FAIL;
}

KyrISheet* KyrDrwView::GetSheet() {
    return FatherAs<KyrISheet>();
}

HRESULT KyrDrwView::SetScale(double scale) {
    if (!std::isfinite(scale) || scale <= 0.0) return E_INVALIDARG;
    _scale = scale;
    return S_OK;
}

void KyrDrwView::GetAxis(double& originX, double& originY, double& angle) {
    originX = _x;
    originY = _y;
    angle = _angle;
}

HRESULT KyrDrwView::SetAxis(double originX, double originY, double angle) {
    if (!std::isfinite(originX) || !std::isfinite(originY) || !std::isfinite(angle)) return E_INVALIDARG;
    _x = originX;
    _y = originY;
    _angle = angle;
    return S_OK;
}

KyrSpecObject* KyrDrwView::GetDressUp() const {
    KyrSpecObject* self = const_cast<KyrDrwView*>(this);
    KyrISpecAttrKey* key = KyrSpecInternKey("_FtrList");
    for (int i = 1, n = self->GetListSize(key); i <= n; ++i) {
        KyrISpecObject_var component = KyrAdopt(self->GetSpecObject(key, i));
        KyrSpecObject* held = FromComponent(component.get());
        if (held && held->GetMetaObject()->IsAKindOf(KyrDrwDressUp::MetaObject())) return held;
    }
    return nullptr;
}

KyrSpecObject* KyrDrwView::CreateDressUp(const char* lateType) {
    if (KyrSpecObject* existing = GetDressUp()) return existing;
    auto dressUp = KyrAdopt(new KyrDrwDressUp("DressUp", lateType));
    if (FAILED(AddNewComponent("_FtrList", dressUp.get()))) return nullptr;
    return dressUp.get();
}

KyrSpecObject* KyrDrwView::AnnotationHolder() {
    if (KyrSpecObject* dressUp = GetDressUp()) return dressUp;
    return this;
}

HRESULT KyrDrwView::AddComponent(KyrBaseUnknown* feature) {
    KyrSpecObject* member = FromComponent(feature);
    if (!member) return E_INVALIDARG;
    KyrSpecObject* holder = AnnotationHolder();
    const char* list = holder == this ? AnnotationList() : "DimensionList";
    return holder->SetSpecObject(KyrSpecInternKey(list), static_cast<KyrISpecObject*>(member));
}

HRESULT KyrDrwView::AddElement(KyrBaseUnknown* element) {
    if (_addFails) return E_FAIL;
    return AddComponent(element);
}

HRESULT KyrDrwView::GetMembers(KyrListValKyrBaseUnknown_var& members) {
    ListComponents(nullptr, members);
    return S_OK;
}

HRESULT KyrDrwView::RemoveComponent(KyrBaseUnknown* feature) {
    if (!IsComponent(feature)) return E_INVALIDARG;
    KyrSpecObject* member = FromComponent(feature);
    return member->Father()->Remove(static_cast<KyrISpecObject*>(member));
}

int KyrDrwView::ListComponents(const KyrIID* iid, KyrListValKyrBaseUnknown_var& components) {
    KyrSpecObject* holder = AnnotationHolder();
    KyrISpecAttrKey* key = KyrSpecInternKey(holder == this ? AnnotationList() : "DimensionList");
    int count = 0;
    for (int i = 1, n = holder->GetListSize(key); i <= n; ++i) {
        KyrISpecObject_var component = KyrAdopt(holder->GetSpecObject(key, i));
        if (!component) continue;
        if (iid) {
            void* answer = nullptr;
            if (FAILED(component->QueryInterface(*iid, &answer)) || !answer) continue;
            component->Release();
        }
        components.Append(KyrBaseUnknown_var(component.get()));
        ++count;
    }
    return count;
}

int KyrDrwView::IsComponent(KyrBaseUnknown* feature) {
    KyrSpecObject* member = FromComponent(feature);
    return member && member->Father() && member->Father() == AnnotationHolder() ? 1 : 0;
}

KyrIDftViewMakeUp_var KyrDrwView::MakeUp() {
    if (_withoutMakeUp) return nullptr;
    KyrISheet_var sheet = KyrAdopt(GetSheet());
    return sheet ? KyrIDftViewMakeUp_var(static_cast<KyrIDftViewMakeUp*>(this)) : nullptr;
}

void KyrDrwView::LeaveSheet() {
    KyrSpecObject* sheet = Father();
    if (!sheet || !KyrISheet_var(static_cast<KyrISpecObject*>(sheet))) return;
    _leftSheet = static_cast<KyrISpecObject*>(sheet);
    LeaveFather();
}

void KyrDrwView::ReturnToSheet() {
    KyrBaseUnknown_var left = _leftSheet;
    _leftSheet = nullptr;
    auto* sheet = left ? dynamic_cast<KyrSpecObject*>(left->GetImpl()) : nullptr;
    if (sheet && !Father()) sheet->SetSpecObject(KyrSpecInternKey("Views"), static_cast<KyrISpecObject*>(this));
}

HRESULT KyrDrwView::CreateLine(const KyrMathPoint2D& start, const KyrMathPoint2D& end, KyrBaseUnknown_var& line) {
    if (_lineRaises) KyrError::ThrowSmartPtr(new KyrError("line not drawn", "DrwLineRaise", "KyrDrafting"));
    line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDrwFactoryLine(start, end))));
    _factoryLines.push_back(line);
    return S_OK;
}

HRESULT KyrDrwView::CreatePoint(const KyrMathPoint2D& at, KyrBaseUnknown_var& point) {
    auto made = KyrAdopt(new KyrDMPoint2D(at));
    made->SetView(static_cast<KyrISpecObject*>(this));
    point = KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(made.get()));
    return S_OK;
}

void KyrDrwView::ReleaseContents() {
    // What a test gave may hold the view.
    _leftSheet = nullptr;
    _factoryLines.clear();
    _generation = nullptr;
    _hlrView = nullptr;
    _genView = nullptr;
    KyrSpecObject::ReleaseContents();
}

KyrBaseUnknown_var KyrDrwView::CreateConstraint(int type, KyrBaseUnknown* e1, KyrBaseUnknown* e2, KyrBaseUnknown* e3,
                                                const KyrUnicodeString& mode, double value) {
    KyrSpecContainer* container = KyrSpecContainer::FromComponent(KyrAdopt(GetFeatContainer()).get());
    if (_refusingConstraints || !e1 || !std::isfinite(value) || !container) return nullptr;
    auto made = KyrAdopt(new ConstraintDYS("Constraint", type));
    // Hybrid only when it ties the view's 2D geometry to a drafting connector; a constraint on the view's own
    // 2D elements alone is a plain 2D constraint of its sketch.
    made->SetHybrid(KyrIDrwConnector_var(e1) || KyrIDrwConnector_var(e2) || KyrIDrwConnector_var(e3));
    made->SetCstElement(1, e1);
    made->SetCstElement(2, e2);
    made->SetCstElement(3, e3);
    made->SetCstValue(1, value);
    made->SetCstMode(mode);
    // The view's constraints are aggregated under it: the view is their father.
    if (FAILED(AddNewComponent("_FtrList", made.get()))) return nullptr;
    return KyrBaseUnknown_var(static_cast<KyrSpecObject*>(made.get()));
}

KyrBaseUnknown_var KyrDrwView::CreateConstraint(KyrBaseUnknown* e1, KyrBaseUnknown*, KyrBaseUnknown* e2,
                                                KyrBaseUnknown*, KyrBaseUnknown* e3, KyrBaseUnknown*,
                                                KyrBaseUnknown* direction, int type, int, int driving) {
    KyrSpecContainer* container = KyrSpecContainer::FromComponent(KyrAdopt(GetFeatContainer()).get());
    if (_refusingConstraints || !e1 || !container) return nullptr;
    auto made = KyrAdopt(new ConstraintDRW("Constraint", type));
    made->SetCstElement(1, e1);
    made->SetCstElement(2, e2);
    made->SetCstElement(3, e3 ? e3 : direction);
    if (driving == 1) made->SetCstMode(KyrCstVal_Mode_Constrained);
    if (FAILED(AddNewComponent("_FtrList", made.get()))) return nullptr;
    return KyrBaseUnknown_var(static_cast<KyrSpecObject*>(made.get()));
}

KyrMathPlane KyrDrwView::GetViewPlane() const {
    return _generation ? _generation->GetPlane() : _plane;
}

void KyrDrwView::SetViewPlane(const KyrMathPlane& plane) {
    _plane = plane;
    if (auto* generation = _generation ? dynamic_cast<KyrDrwGenerationDataStandIn*>(_generation->GetImpl()) : nullptr)
        generation->SetPlane(plane);
}

HRESULT KyrDrwView::GetAbsolutAxisData(double origin[3], double first[3], double second[3]) {
    const KyrMathPlane& plane = _plane;
    const KyrMathPoint& o = plane.GetOrigin();
    const KyrMathDirection& u = plane.GetFirstDirection();
    const KyrMathDirection& v = plane.GetSecondDirection();
    const double values[3][3] = {{o.GetX(), o.GetY(), o.GetZ()}, {u.GetX(), u.GetY(), u.GetZ()},
                                 {v.GetX(), v.GetY(), v.GetZ()}};
    double* outputs[3] = {origin, first, second};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c) outputs[i][c] = values[i][c];
    return S_OK;
}

HRESULT KyrDrwView::CreateDimension(const KyrDimensionDefinition& definition, KyrBaseUnknown_var& dimension) {
    dimension = KyrAnnDimFactory::CreateFromDefinition(static_cast<KyrIView*>(this), definition);
    return dimension ? S_OK : E_FAIL;
}
