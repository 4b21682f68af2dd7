/*
 * Makes annotation features whose meta class is created from the late type passed in, so one C++
 * class can serve many late types. Create checks the type, builds the feature and then adds it to
 * the container when one is given.
 */
#include "KyrDrwAnnotationFeature.h"

#include "KyrMetaClass.h"
#include "KyrSpecContainer.h"

KyrISpecObject_var KyrDrwAnnotationFeature::Create(const char* lateType, const char* name,
                                                   KyrSpecContainer* container) {
    if (!lateType || !*lateType) return nullptr;
    // A null or empty name is replaced by the late type, so the feature is not left unnamed.
    auto made = KyrAdopt(new KyrDrwAnnotationFeature(lateType, name && *name ? name : lateType));
    if (container) container->AddFeature(made.get());
    return KyrISpecObject_var(static_cast<KyrISpecObject*>(made.get()));
}

// GetMetaObject answers the _meta made here, with KyrSpecObject's meta object handed over as its
// parent, and so tells features of different late types apart.
KyrDrwAnnotationFeature::KyrDrwAnnotationFeature(const char* lateType, const char* name)
    : KyrSpecObject(lateType, name),
      _meta(KyrMetaClass::Create(lateType, Implementation, lateType, KYR_FRAMEWORK, KyrSpecObject::MetaObject(),
                                 sizeof(KyrDrwAnnotationFeature))) {}
