#include "KyrEDrwParmLinkForLocalRef.h"

KyrMetaClass* KyrEDrwParmIntLinkForLocalRef::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made = KyrMetaClass::Create("KyrEDrwParmIntLinkForLocalRef", CacheExtension, "DrwParmIntLink", KYR_FRAMEWORK,
                                                  KyrBaseUnknown::MetaObject(), sizeof(KyrEDrwParmIntLinkForLocalRef));
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrEDrwParmIntLinkForLocalRef::GetMetaObject() const {
    return MetaObject();
}
