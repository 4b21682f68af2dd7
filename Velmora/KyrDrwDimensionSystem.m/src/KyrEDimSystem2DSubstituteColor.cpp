/*
 * Hands a substitute colour given to a dimension system on to each of its members, passing the
 * eight numbers through unchanged. The answer is S_OK in every case, even when the system cannot
 * be reached.
 */
#include "KyrDrwDimSystemBehaviours.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrEDimSystem2DSubstituteColor");

KyrImplementExtension(KyrEDimSystem2DSubstituteColor, CacheExtension, KyrAnnSubstituteColorAdapter, "DrwDimSystem");

HRESULT KyrEDimSystem2DSubstituteColor::SetSubstituteColor(unsigned int v1, unsigned int v2, unsigned int v3,
                                                           unsigned int v4, unsigned int v5, unsigned int v6,
                                                           unsigned int v7, unsigned int v8) {
    KyrIDrwDimSystem_var system(GetImpl());
    if (!system) return S_OK;
    KyrListValKyrBaseUnknown_var members;
    system->GetDimensions(members);
    for (const KyrBaseUnknown_var& member : members) {
        KyrI2DSubstituteColor_var colour(member.get());
        // A member lacking the interface is reported to the log and skipped, so the members after
        // it still get the colour.
        if (KyrCheckPointer(colour.get(), "It doesn't implement KyrI2DSubstituteColor interface?"))
            colour->SetSubstituteColor(v1, v2, v3, v4, v5, v6, v7, v8);
    }
    return S_OK;
}
