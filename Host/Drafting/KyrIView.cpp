#include "KyrIView.h"

#include "KyrSpecObject.h"

const KyrIID IID_KyrIView = {0x6d1f0b03, 0x3c2e, 0x4b11, {0x9a, 0x20, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01}};
KyrImplementInterface(KyrIView, IID_KyrIView);

KyrIView_var KyrDrwGetViewOf(KyrBaseUnknown* object) {
    KyrSpecObject* feature = KyrSpecObject::FromComponent(object);
    for (KyrSpecObject* up = feature ? feature->Father() : nullptr; up; up = up->Father()) {
        KyrIView_var view(static_cast<KyrISpecObject*>(up));
        if (view) return view;
    }
    return nullptr;
}
