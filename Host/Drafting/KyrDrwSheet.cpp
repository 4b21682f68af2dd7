/*
 * Keeps a sheet's views as components in one "Views" list and hands them out through the sheet
 * interfaces. The Create methods share one path: build the view, add it to the list, pass the
 * reference to the caller. Positions count from 1, and the first view serves as the current one
 * until another is set.
 */
#include "KyrDrwSheet.h"

#include "KyrDrwDetail.h"
#include "KyrDrwLayoutView.h"
#include "KyrDrwView.h"

KyrImplementClass(KyrDrwSheet, Implementation, KyrSpecObject, KyrNull);

namespace {
const char* const kViews = "Views";
}

KyrDrwSheet::KyrDrwSheet(const char* name) : KyrSpecObject("Sheet", name) {
    DefineAttribute(kViews, KyrSpecKindList, KyrSpecKindComponent);
}

void* KyrDrwSheet::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrISheet) return static_cast<KyrISheet*>(this);
    // While _layout is false the query falls through to the base class, as for an interface the
    // sheet does not implement.
    if (iid == IID_KyrITlvSheet && _layout) return static_cast<KyrITlvSheet*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrIDrawing* KyrDrwSheet::GetDrawing() {
    return FatherAs<KyrIDrawing>();
}

int KyrDrwSheet::GetViewCount() {
    return GetListSize(KyrSpecInternKey(kViews));
}

KyrIView* KyrDrwSheet::GetView(int position) {
    return ComponentAt<KyrIView>(kViews, position);
}

KyrIView* KyrDrwSheet::GetCurrentView() {
    KyrIView_var current(_current.get());
    // Also taken when the object set as current does not answer KyrIView.
    if (!current) return GetView(1);
    // The _var gives up its own reference on return, so the caller needs a separate one.
    current->AddRef();
    return current.get();
}

KyrIView* KyrDrwSheet::CreateDetail(const char* name) {
    if (!name) return nullptr;
    auto detail = KyrAdopt(new KyrDrwDetail(name));
    // On failure the smart pointer still owns the new object and releases it; Detach is reached
    // only after a successful add.
    if (FAILED(AddNewComponent(kViews, detail.get()))) return nullptr;
    return static_cast<KyrIView*>(detail.Detach());
}

KyrIView* KyrDrwSheet::CreateLayoutView(const char* name) {
    if (!name) return nullptr;
    auto view = KyrAdopt(new KyrDrwLayoutView(name));
    if (FAILED(AddNewComponent(kViews, view.get()))) return nullptr;
    return static_cast<KyrIView*>(view.Detach());
}

KyrIView* KyrDrwSheet::CreateView(const char* name) {
    if (!name) return nullptr;
    auto view = KyrAdopt(new KyrDrwView(name));
    if (FAILED(AddNewComponent(kViews, view.get()))) return nullptr;
    return static_cast<KyrIView*>(view.Detach());
}

HRESULT KyrDrwSheet::IsDetailSheet(unsigned char& detail) {
    if (_detailQueryFails) return E_FAIL;
    detail = _detailSheet ? 1 : 0;
    return S_OK;
}
