#include "KyrAnnBrokenExtIVisProperties.h"

KyrMetaClass* KyrAnnBrokenExtIVisProperties::MetaObject() {
    static KyrMetaClass* meta =
        KyrMetaClass::Create("KyrAnnBrokenExtIVisProperties", DataExtension, "DrwAnnBroken", KYR_FRAMEWORK,
                             KyrExtIVisProperties::MetaObject(), sizeof(KyrAnnBrokenExtIVisProperties));
    return meta;
}
KyrMetaClass* KyrAnnBrokenExtIVisProperties::GetMetaObject() const {
    return MetaObject();
}

HRESULT KyrAnnBrokenExtIVisProperties::IsGeomTypeDefined(int& type) {
    return type == 0 ? S_OK : E_FAIL;
}
