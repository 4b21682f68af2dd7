#include "KyrDrwLgcUndoRedo.h"

#include "KyrExtensionClass.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrError.h"
#include "KyrISpecObject.h"
#include "KyrvaModel.h"
#include "LifeCycleObject.h"

KyrImplementExtension(KyrDrwLgcUndoRedo, CacheExtension, KyrBaseUnknown, "DrwSimpleText", "DrwDatumTarget",
                      "DrwDatumFeature", "DrwBalloon", "DrwCoordDimension", "DrwGDT", "DrwRough");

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
