#include "KyrAnnModelToolbox.h"

#include "KyrIDrwAccessContainer.h"

KyrBaseUnknown_var KyrAnnModelToolbox::GetStandard(KyrBaseUnknown* object) {
    // A drawing container leads to its drawing itself; a feature through its container.
    KyrIDrwAccessContainer_var access(object);
    if (!access) {
        KyrISpecObject_var feature(object);
        if (!feature) return nullptr;
        KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
        access = container.get();
    }
    if (!access) return nullptr;
    KyrIDrawing_var drawing = KyrAdopt(access->GetDrawing());
    if (!drawing) return nullptr;
    KyrISpecObject_var standard = KyrAdopt(drawing->GetStandard());
    return KyrBaseUnknown_var(standard.get());
}
