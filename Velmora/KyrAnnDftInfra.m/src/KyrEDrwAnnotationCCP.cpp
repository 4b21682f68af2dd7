#include "KyrEDrwAnnotationCCP.h"

KyrMetaClass* KyrEDrwAnnotationCCP::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made = KyrMetaClass::Create("KyrEDrwAnnotationCCP", CacheExtension, "DrwAnnotation",
                                                  KYR_FRAMEWORK, ObjectCCP_SPEC::MetaObject(),
                                                  sizeof(KyrEDrwAnnotationCCP));
        made->SetExtensionOf("DrwLeader");
        made->SetExtensionOf("Ann3DLeader");
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrEDrwAnnotationCCP::GetMetaObject() const {
    return MetaObject();
}
