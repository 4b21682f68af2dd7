/*
 * Clears the annotation standard of a feature's container when the feature is removed with mode 0,
 * then runs the base removal in each mode.
 */
#include "KyrEDrwMappingTableLifeCycleObject.h"

#include "KyrAnnotationStandardToolbox.h"
#include "KyrIAnnotationStandard.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDrwMappingTableLifeCycleObject, CacheExtension, KyrSpecLifeCycleObjectExt, DrwMappingTable);
KyrCheckSource("KyrAnnLgcContainer.m/src/KyrEDrwMappingTableLifeCycleObject.cpp");

void KyrEDrwMappingTableLifeCycleObject::remove(int mode) {
    if (mode == 0) {
        KyrISpecObject_var feature(GetImpl(0));
        KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
        KyrIAnnotationStandard_var standard(container.get());
        if (KyrCheckPointer(feature && standard, KYR_CHECK_NULL_HANDLER))
            KyrCheckBool(!FAILED(KyrAnnotationStandardToolbox::ResetAnnotationStandard(standard, false, false)), "");
    }
    // Comes last because the container is reached through the feature, and runs even when no
    // standard was found.
    KyrSpecLifeCycleObjectExt::remove(mode);
}
