#include "KyrIPnxParmFactory.h"

const KyrIID IID_KyrIPnxParmFactory = {0x5014ce91, 0x8a7c, 0x4c24, {0x93, 0x6d, 0x75, 0x69, 0xb6, 0x97, 0xfb, 0xa5}};
KyrImplementInterface(KyrIPnxParmFactory, IID_KyrIPnxParmFactory);

KyrISpecObject* KyrIPnxParmFactory::CreateLength(const char*, double) {
    return nullptr;
}

KyrISpecObject* KyrIPnxParmFactory::CreateAngle(const char*, double) {
    return nullptr;
}

KyrISpecObject* KyrIPnxParmFactory::CreateString(const char*, const KyrUnicodeString&) {
    return nullptr;
}
