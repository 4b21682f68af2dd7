/*
 * Removes an annotation in two steps, its geometry before the feature itself, because
 * RemoveGeometries still has to read the feature's link attribute.
 */
#include "KyrEAnnAssAnnotationLifeCycleObject.h"

#include "KyrIAnnAssAnnotation.h"

KyrImplementClass(KyrEAnnAssAnnotationLifeCycleObject, CacheExtension, KyrSpecLifeCycleObjectExt, AnnAssAnnotation);

void KyrEAnnAssAnnotationLifeCycleObject::remove(int closing) {
    // A document being closed keeps its annotations' elements.
    if (closing == 0)
        if (KyrIAnnAssAnnotation_var annotation{GetImpl()}) annotation->RemoveGeometries();
    KyrSpecLifeCycleObjectExt::remove(closing);
}
