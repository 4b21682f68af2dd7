#include "KyrAnnModelToolbox.h"

#include "KyrIDrwAccessContainer.h"

KyrBaseUnknown_var KyrAnnModelToolbox::GetStandard(KyrBaseUnknown* object) {
    KyrISpecObject_var feature(object);
    if (!feature) return nullptr;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    if (!access) return nullptr;
    KyrIDrawing_var drawing = KyrAdopt(access->GetDrawing());
    if (!drawing) return nullptr;
    KyrISpecObject_var standard = KyrAdopt(drawing->GetStandard());
    return KyrBaseUnknown_var(standard.get());
}
