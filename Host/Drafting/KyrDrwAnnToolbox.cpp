/*
 * Looks up a single scale and writes it to both axes, so sx and sy come back equal; a null
 * annotation leaves both unwritten.
 */
#include "KyrDrwAnnToolbox.h"

#include "KyrDibTolerances.h"
#include "KyrIView.h"

HRESULT KyrDrwAnnToolbox::GetScaleForAnnotation(KyrBaseUnknown* annotation, double& sx, double& sy) {
    if (!annotation) return E_INVALIDARG;
    KyrIView_var view = KyrDrwGetViewOf(annotation);
    sx = sy = KyrDibTolerances::GetScaleFromObject(view ? static_cast<KyrBaseUnknown*>(view.get()) : annotation);
    return S_OK;
}
