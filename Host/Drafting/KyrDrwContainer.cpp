/*
 * Serves as the hub of a drawing's data: from this container a caller reaches the geometry
 * factory, the legacy container, the drawing, its document and its standard, and makes parameters
 * and dimension information. Requests by interface go through Answer, which lets the target
 * container decide. The geometry container is made at the first demand, kept in _geometry and
 * closed by the destructor. The drawing is known only after SetDrawing; until then GetDrawing
 * gives null and GetStandard fails.
 */
#include "KyrDrwContainer.h"

#include "KyrDftGenDimInfoStandIn.h"

#include "KyrGeoFactory.h"
#include "KyrIDftStandard.h"
#include "KyrPnxParm.h"
#include "KyrSpecDocument.h"
#include "KyrvaModel.h"

KyrImplementClass(KyrDrwContainer, Implementation, KyrSpecContainer, KyrNull);

namespace {
// A null container gives E_FAIL and a null output, so callers can pass the result of a lookup
// without testing it first.
HRESULT Answer(KyrBaseUnknown* container, const KyrIID& iid, void** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!container) return E_FAIL;
    return container->QueryInterface(iid, out);
}
}  // namespace

KyrDrwContainer::KyrDrwContainer(const char* name) : KyrSpecContainer("KyrDrwCont", name) {}

KyrDrwContainer::~KyrDrwContainer() {
    if (_geometry) _geometry->Close();
}

// The legacy entity is looked up again at each call, not only when the geometry container is made.
// A legacy model bound later is therefore seen by the next request, and without one the factory's
// entity is set back to null.
KyrGeoFactory* KyrDrwContainer::GeometryFactory() {
    if (!_geometry) _geometry = GkxCreateRootContainer("KyrGeoFactory", 0.001);
    KyrGeoFactory* factory = _geometry->GetProtectedFactory();
    // The drawing's legacy model stands for the geometry in the legacy model, when the drawing has one now.
    KyrvaEntity* entity = nullptr;
    void* raw = nullptr;
    if (SUCCEEDED(GetLgcContainer(IID_KyrBaseUnknown, &raw))) {
        // The pointer comes from QueryInterface with a reference; adopting it gives that reference
        // back at the end of the block.
        KyrBaseUnknown_var legacy = KyrAdopt(static_cast<KyrBaseUnknown*>(raw));
        if (KyrvaModel* model = KyrvaModel::OfContainer(legacy.get())) entity = model->RootEntity();
    }
    factory->SetLgcEntity(entity);
    return factory;
}

void* KyrDrwContainer::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwAccessContainer) return static_cast<KyrIDrwAccessContainer*>(this);
    if (iid == IID_KyrILinkableObject) return static_cast<KyrILinkableObject*>(this);
    if (iid == IID_KyrIDftElementWithStandard) return static_cast<KyrIDftElementWithStandard*>(this);
    if (iid == IID_KyrIPnxParmFactory) return static_cast<KyrIPnxParmFactory*>(this);
    // The session can hide this interface. The answer is then null at once, without asking the
    // base class.
    if (iid == IID_KyrIDrwFactory)
        return KyrDftGenDimInfoStandIn::DraftingFactoryHidden() ? nullptr : static_cast<KyrIDrwFactory*>(this);
    return KyrSpecContainer::QueryOwnInterface(iid);
}

HRESULT KyrDrwContainer::GetDrawingContainer(const KyrIID& iid, void** out) {
    if (iid == IID_KyrGeoFactory) {
        if (!out) return E_INVALIDARG;
        *out = GeometryFactory();
        return S_OK;
    }
    return Answer(static_cast<KyrIContainer*>(this), iid, out);
}

HRESULT KyrDrwContainer::GetAnnContainer(const KyrIID& iid, void** out) {
    return GetDrawingContainer(iid, out);
}

HRESULT KyrDrwContainer::GetLgcContainer(const KyrIID& iid, void** out) {
    KyrSpecDocument* document = Document();
    return Answer(document ? document->FindContainer("LgcAnndCont") : nullptr, iid, out);
}

HRESULT KyrDrwContainer::GetLgcModelContainer(KyrvaEntity* entity, KyrBaseUnknown_var& container) {
    container = nullptr;
    KyrvaModel* model = entity ? entity->GetModel() : nullptr;
    if (!model) return E_INVALIDARG;
    container = model->GetContainer();
    return container ? S_OK : E_FAIL;
}

// The caller owns the reference that Detach hands over and must release it, as GetStandard does by
// adopting the result.
KyrIDrawing* KyrDrwContainer::GetDrawing() {
    KyrBaseUnknown* drawing = _drawing.Raw();
    return drawing ? KyrIDrawing_var(drawing).Detach() : nullptr;
}

KyrBaseUnknown* KyrDrwContainer::GetDocument() {
    KyrSpecDocument* document = Document();
    if (!document) return nullptr;
    document->AddRef();
    return document;
}

HRESULT KyrDrwContainer::GetStandard(KyrIDftStandard** standard) {
    if (!standard) return E_INVALIDARG;
    *standard = nullptr;
    KyrIDrawing_var drawing = KyrAdopt(GetDrawing());
    if (!drawing) return E_FAIL;
    KyrISpecObject_var feature = KyrAdopt(drawing->GetStandard());
    // A drawing without a standard feature is not a failure: the status is S_OK and the standard
    // null, so callers must test the pointer as well as the status.
    if (!feature) return S_OK;
    KyrIDftStandard_var current(feature.get());
    *standard = current.Detach();
    return S_OK;
}

KyrISpecObject* KyrDrwContainer::CreateBoolean(const char* name, bool value) {
    if (!name) return nullptr;
    // The truth value is stored as a number, 1.0 for true and 0.0 for false.
    auto parameter = KyrAdopt(new KyrPnxParm("BooleanParameter", name, value ? 1.0 : 0.0));
    AddFeature(parameter.get());
    return static_cast<KyrISpecObject*>(parameter.Detach());
}

HRESULT KyrDrwContainer::CreateDrwObject(const KyrIID& iid, KyrBaseUnknown_var& object) {
    object = nullptr;
    if (iid != IID_KyrIDftGenDimInfo) return E_NOINTERFACE;
    KyrSmartPtr<KyrDftGenDimInfoStandIn> made = KyrDftGenDimInfoStandIn::Make(this);
    if (!made) return E_FAIL;
    object = static_cast<KyrIDftGenDimInfo*>(made.get());
    return S_OK;
}
