#include "KyrDrwSheet.h"

#include "KyrDrwView.h"
#include "KyrSpecContainer.h"

KyrImplementClass(KyrDrwSheet, Implementation, KyrSpecObject, KyrNull);

namespace {
const char* const kViews = "Views";
}

KyrDrwSheet::KyrDrwSheet(const char* name) : KyrSpecObject("Sheet", name) {
    DefineAttribute(kViews, KyrSpecKindList, KyrSpecKindComponent);
}

void* KyrDrwSheet::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrISheet) return static_cast<KyrISheet*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrIDrawing* KyrDrwSheet::GetDrawing() {
    KyrSpecObject* father = Father();
    return father ? KyrIDrawing_var(static_cast<KyrISpecObject*>(father)).Detach() : nullptr;
}

int KyrDrwSheet::GetViewCount() {
    return GetListSize(KyrSpecInternKey(kViews));
}

KyrIView* KyrDrwSheet::GetView(int position) {
    if (position < 1) return nullptr;
    KyrISpecObject_var view = KyrAdopt(GetSpecObject(KyrSpecInternKey(kViews), position));
    return view ? KyrIView_var(view.get()).Detach() : nullptr;
}

KyrIView* KyrDrwSheet::CreateView(const char* name) {
    KyrSpecContainer* container = Container();
    if (!name || !container || IsRemoved()) return nullptr;
    auto* made = new KyrDrwView(name);
    KyrIView_var view = KyrAdopt(static_cast<KyrIView*>(made));
    container->AddFeature(made);
    if (FAILED(SetSpecObject(KyrSpecInternKey(kViews), made))) return nullptr;
    return view.Detach();
}
