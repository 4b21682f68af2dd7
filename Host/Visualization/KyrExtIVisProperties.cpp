#include "KyrExtIVisProperties.h"

KyrImplementClass(KyrExtIVisProperties, DataExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrExtIVisProperties::IsGeomTypeDefined(int&) {
    return S_OK;
}
