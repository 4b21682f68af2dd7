/*
 * Stores and reads the annotation's name through the property interface of the same feature,
 * wrapping the text in a CORBAAny both ways.
 */
#include "KyrEAnnAssAnnotationAlias.h"

#include "CORBAAny.h"
#include "KyrIProperty.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEAnnAssAnnotationAlias, CacheExtension, KyrEOsmAlias, AnnAssAnnotation);
KyrCheckSource("Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotationAlias");

void KyrEAnnAssAnnotationAlias::SetAlias(const KyrUnicodeString& alias) {
    KyrIProperty_var property(GetImpl());
    if (!KyrCheckPointer(property, KYR_CHECK_NULL_HANDLER)) return;
    CORBAAny value;
    value <<= alias;
    property->SetProperty("Alias", value);
}

KyrUnicodeString KyrEAnnAssAnnotationAlias::GetAlias() {
    KyrIProperty_var property(GetImpl());
    if (!KyrCheckPointer(property, KYR_CHECK_NULL_HANDLER)) return KyrUnicodeString();
    CORBAAny value;
    // Zero means the property was read. An empty alias that was read is returned as empty; only a
    // failed read falls through to the base class.
    if (property->GetProperty("Alias", value) == 0) {
        KyrUnicodeString alias;
        value >>= alias;
        return alias;
    }
    return KyrEOsmAlias::GetAlias();
}
