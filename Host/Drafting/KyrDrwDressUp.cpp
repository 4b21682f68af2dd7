/*
 * Builds view dress-ups and pairs each instance with the meta class of its type name, the plain
 * one being shared and a late type's one deriving from it.
 */
#include "KyrDrwDressUp.h"

#include <string>

#include "KyrDictionary.h"

namespace {
const char* const kDressUp = "DrwDressUp";
}

KyrMetaClass* KyrDrwDressUp::MetaObject() {
    static KyrMetaClass* meta = KyrMetaClass::Create(kDressUp, Implementation, kDressUp, KYR_FRAMEWORK,
                                                     KyrSpecObject::MetaObject(), sizeof(KyrDrwDressUp));
    return meta;
}

KyrDrwDressUp::KyrDrwDressUp(const char* name, const char* lateType)
    : KyrSpecObject(lateType && *lateType ? lateType : kDressUp, name), _meta(MetaObject()) {
    // A late type equal to "DrwDressUp" keeps the plain meta class. The initialiser list has
    // already called MetaObject(), so the parent exists before a derived class is made.
    if (lateType && *lateType && std::string(lateType) != kDressUp) {
        _meta = KyrMetaClass::Create(lateType, Implementation, lateType, KYR_FRAMEWORK, MetaObject(),
                                     sizeof(KyrDrwDressUp));
        KyrDictionary::SetLateTypeParent(lateType, kDressUp);
    }
    DefineAttribute("DimensionList", KyrSpecKindList, KyrSpecKindComponent);
}

void* KyrDrwDressUp::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwDressUpComponents) return static_cast<KyrIDrwDressUpComponents*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}
