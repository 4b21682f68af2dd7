#include "KyrEOsmAlias.h"

#include "KyrISpecObject.h"

KyrImplementClass(KyrEOsmAlias, CacheExtension, KyrBaseUnknown, KyrNull);

KyrUnicodeString KyrEOsmAlias::GetAlias() {
    KyrBaseUnknown* object = GetImpl();
    KyrISpecObject_var feature(object);
    if (feature) {
        KyrUnicodeString name = feature->GetName();
        if (name.GetLengthInChar() > 0) return name;
    }
    const char* lateType = object ? object->GetLateType() : nullptr;
    if (lateType && *lateType) return KyrUnicodeString(lateType);
    return KyrUnicodeString(object ? object->ClassName() : "");
}
