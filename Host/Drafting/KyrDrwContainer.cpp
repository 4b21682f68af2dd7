#include "KyrDrwContainer.h"

#include "KyrPnxParm.h"
#include "KyrSpecDocument.h"

KyrImplementClass(KyrDrwContainer, Implementation, KyrSpecContainer, KyrNull);

namespace {
HRESULT Answer(KyrBaseUnknown* container, const KyrIID& iid, void** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!container) return E_FAIL;
    return container->QueryInterface(iid, out);
}
}  // namespace

KyrDrwContainer::KyrDrwContainer(const char* name) : KyrSpecContainer("KyrDrwCont", name) {}

void* KyrDrwContainer::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwAccessContainer) return static_cast<KyrIDrwAccessContainer*>(this);
    if (iid == IID_KyrILinkableObject) return static_cast<KyrILinkableObject*>(this);
    if (iid == IID_KyrIPnxParmFactory) return static_cast<KyrIPnxParmFactory*>(this);
    return KyrSpecContainer::QueryOwnInterface(iid);
}

HRESULT KyrDrwContainer::GetDrawingContainer(const KyrIID& iid, void** out) {
    return Answer(static_cast<KyrIContainer*>(this), iid, out);
}

HRESULT KyrDrwContainer::GetAnnContainer(const KyrIID& iid, void** out) {
    return GetDrawingContainer(iid, out);
}

HRESULT KyrDrwContainer::GetLgcContainer(const KyrIID& iid, void** out) {
    KyrSpecDocument* document = Document();
    return Answer(document ? document->FindContainer("LgcAnndCont") : nullptr, iid, out);
}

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

KyrISpecObject* KyrDrwContainer::CreateBoolean(const char* name, bool value) {
    if (!name) return nullptr;
    auto parameter = KyrAdopt(new KyrPnxParm("BooleanParameter", name, value ? 1.0 : 0.0));
    AddFeature(parameter.get());
    return static_cast<KyrISpecObject*>(parameter.Detach());
}
