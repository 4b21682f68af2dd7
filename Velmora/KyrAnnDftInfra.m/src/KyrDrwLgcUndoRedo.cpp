#include "KyrDrwLgcUndoRedo.h"

#include "KyrDrwAnnComponentServices.h"
#include "KyrError.h"
#include "KyrISpecObject.h"
#include "KyrvaModel.h"
#include "LifeCycleObject.h"

KyrMetaClass* KyrDrwLgcUndoRedo::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made = KyrMetaClass::Create("KyrDrwLgcUndoRedo", CacheExtension, "DrwSimpleText", KYR_FRAMEWORK,
                                                  KyrBaseUnknown::MetaObject(), sizeof(KyrDrwLgcUndoRedo));
        for (const char* type :
             {"DrwDatumTarget", "DrwDatumFeature", "DrwBalloon", "DrwCoordDimension", "DrwGDT", "DrwRough"})
            made->SetExtensionOf(type);
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrDrwLgcUndoRedo::GetMetaObject() const {
    return MetaObject();
}

namespace {
// Removes a legacy element no component links to any more, and validates its model.
void Destroy(KyrBaseUnknown* element) {
    LifeCycleObject_var life(element);
    if (!life) return;
    KyrvaModel* model = GetKyrvaModel(element);
    life->remove(1);
    if (model) model->Validate();
}
}  // namespace

void KyrDrwLgcUndoRedo::UndoRedo() {
    KyrBaseUnknown* object = GetImpl();
    KyrIDrwAnnotationComponent_var component(object);
    // The element the component drops is kept aside: it must neither stay alive unlinked nor leave the
    // annotation without any element when the build links none.
    KyrILinkableObject_var former;
    if (component) KyrDrwAnnComponentServices::GetLgcObject(component, former);
    // A host error raised by the unlink or the build ends them and goes no further.
    KyrGuarded([&] {
        KyrDrwAnnComponentServices::UnsetLinkToLgcObject(component);
        KyrISpecObject_var feature(object);
        if (feature) feature->Build();
    });
    if (!former || !component) return;
    KyrILinkableObject_var current;
    if (SUCCEEDED(KyrDrwAnnComponentServices::GetLgcObject(component, current)) && current) {
        if (!KyrOmxAreCOMEqual(current, former)) Destroy(former);
    } else {
        KyrDrwAnnComponentServices::SetLgcObject(component, former);
    }
}
