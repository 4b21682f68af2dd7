#include "KyrDibAliasName.h"

#include "KyrIAlias.h"
#include "KyrISpecObject.h"

KyrUnicodeString KyrDibAliasName(KyrBaseUnknown* object) {
    if (!object) return KyrUnicodeString("NULL");
    if (KyrIAlias_var alias = KyrIAlias_var(object)) return alias->GetAlias();
    if (KyrISpecObject_var feature = KyrISpecObject_var(object)) return feature->GetName();
    const char* lateType = object->GetImpl() ? object->GetImpl()->GetLateType() : nullptr;
    return KyrUnicodeString(lateType ? lateType : "");
}
