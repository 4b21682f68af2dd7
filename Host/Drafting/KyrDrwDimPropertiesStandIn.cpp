/*
 * Adds a refresh of graphic properties to "DrwDimension" objects through an attached extension,
 * which builds the feature it extends.
 */
#include "KyrDrwDimPropertiesStandIn.h"

#include "KyrDictionary.h"
#include "KyrISpecObject.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwDimPropertiesStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrDrwDimPropertiesStandIn::Attach() {
    // Something already attached there is kept, so a second Attach changes nothing and still gives
    // S_OK.
    if (KyrDictionary::Find("DrwDimension", KyrIDrwProperties::ClassId())) return S_OK;
    return KyrDictionary::AttachFake(
        "DrwDimension", KyrIDrwProperties::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrDrwDimPropertiesStandIn); },
        &KyrCastTo<KyrIDrwProperties, KyrDrwDimPropertiesStandIn>);
}

HRESULT KyrDrwDimPropertiesStandIn::RefreshProperties(int&) {
    KyrISpecObject_var feature(GetImpl());
    return feature ? feature->Build() : E_FAIL;
}
