#include "KyrEAnnGeometryConnectionLifeCycleObject.h"

#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEAnnGeometryConnectionLifeCycleObject, CacheExtension, KyrSpecLifeCycleObjectExt,
                  AnnGeometryConnection);
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionLifeCycleObject");

void KyrEAnnGeometryConnectionLifeCycleObject::remove(int forCloseContext) {
    // The document is being closed: nothing is cut.
    if (forCloseContext != 0) {
        KyrSpecLifeCycleObjectExt::remove(forCloseContext);
        return;
    }
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return;
    KyrSmartPtr<KyrISpecObject> father = KyrAdopt(feature->GetFather());
    if (father) {
        // Expected: the connection leaves its father first. Removed anyway, its link left as it is.
        KyrReportInternalCheck("", "Invalid Remove sequence", kyrCheckSource, __LINE__);
        KyrSpecLifeCycleObjectExt::remove(0);
        return;
    }
    // A connection whose services are not answered keeps no link to cut: reported, then removed.
    KyrIAnnGeometryConnectionServices_var services(feature.get());
    if (!KyrCheckPointer(services, KYR_CHECK_NULL_HANDLER)) {
        KyrSpecLifeCycleObjectExt::remove(0);
        return;
    }
    if (!KyrCheckBool(!FAILED(services->RemoveProxyLink()), "")) return;
    KyrSpecLifeCycleObjectExt::remove(0);
}
