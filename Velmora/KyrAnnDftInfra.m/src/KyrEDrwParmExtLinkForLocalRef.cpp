#include "KyrEDrwParmLinkForLocalRef.h"

KyrMetaClass* KyrEDrwParmExtLinkForLocalRef::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made = KyrMetaClass::Create("KyrEDrwParmExtLinkForLocalRef", CacheExtension, "DrwParmExtLink", KYR_FRAMEWORK,
                                                  KyrBaseUnknown::MetaObject(), sizeof(KyrEDrwParmExtLinkForLocalRef));
        made->SetExtensionOf("DrwParmSelfLink");
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrEDrwParmExtLinkForLocalRef::GetMetaObject() const {
    return MetaObject();
}
