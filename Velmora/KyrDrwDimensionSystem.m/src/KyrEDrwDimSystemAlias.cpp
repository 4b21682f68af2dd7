/*
 * Stores a dimension system's alias in its PersistentName property and reads it back from there,
 * with the base class answering when the property gives no text.
 */
#include "CORBAAny.h"
#include "KyrDrwDimSystemBehaviours.h"
#include "KyrExtensionClass.h"
#include "KyrIProperty.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrEDrwDimSystemAlias");

KyrImplementExtension(KyrEDrwDimSystemAlias, CacheExtension, KyrEOsmAlias, "DrwDimSystem");

namespace {
const char* const kPersistentName = "PersistentName";
}

KyrUnicodeString KyrEDrwDimSystemAlias::GetAlias() {
    KyrIProperty_var property(GetImpl());
    if (!KyrCheckPointer(property.get(), KYR_CHECK_NULL_HANDLER)) return KyrUnicodeString();
    CORBAAny value;
    KyrUnicodeString alias;
    // Both the read and the extraction as a string must succeed; an empty stored alias counts as
    // found and hides the base class's one.
    if (SUCCEEDED(property->GetProperty(kPersistentName, value)) && (value >>= alias)) return alias;
    return KyrEOsmAlias::GetAlias();
}

void KyrEDrwDimSystemAlias::SetAlias(const KyrUnicodeString& alias) {
    KyrIProperty_var property(GetImpl());
    if (!KyrCheckPointer(property.get(), KYR_CHECK_NULL_HANDLER)) return;
    CORBAAny value;
    value <<= alias;
    property->SetProperty(kPersistentName, value);
}
