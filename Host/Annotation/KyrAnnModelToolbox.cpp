#include "KyrAnnModelToolbox.h"

#include "KyrIDrawing.h"
#include "KyrIDrwAccessContainer.h"

namespace {
KyrIDrawing_var DrawingOf(KyrBaseUnknown* object) {
    KyrISpecObject_var feature(object);
    for (KyrISpecObject_var current = feature; current; current = KyrAdopt(current->GetFather()))
        if (KyrIDrawing_var drawing{current.get()}) return drawing;
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : KyrBaseUnknown_var(object);
    KyrIDrwAccessContainer_var access(container.get());
    return access ? KyrAdopt(access->GetDrawing()) : nullptr;
}
}  // namespace

HRESULT KyrAnnModelToolbox::GetStandard(KyrBaseUnknown* object, KyrISpecObject_var& standard) {
    standard = nullptr;
    if (!object) return E_INVALIDARG;
    KyrIDrawing_var drawing = DrawingOf(object);
    if (!drawing) return E_FAIL;
    standard = KyrAdopt(drawing->GetStandard());
    return S_OK;
}
