/*
 * Makes a connector for each object it is given and logs every request in order. Two public fields
 * steer it: answer can refuse the making, and attributeAccess can hide one interface.
 */
#include "KyrAnnBaseConnectorFactoryStandIn.h"

#include <new>

KyrImplementClass(KyrAnnBaseConnectorStandIn, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrAnnBaseConnectorFactoryStandIn, Implementation, KyrSpecObject, KyrNull);

KyrAnnBaseConnectorFactoryStandIn::KyrAnnBaseConnectorFactoryStandIn(const char* name)
    : KyrSpecObject("AnnBaseConnectorFactory", name) {}

void* KyrAnnBaseConnectorFactoryStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIAnnBaseConnectorFactory) return static_cast<KyrIAnnBaseConnectorFactory*>(this);
    // Returns null at once, because falling through would leave the question to the base feature.
    if (iid == IID_KyrISpecAttrAccess && !attributeAccess) return nullptr;
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrAnnBaseConnectorFactoryStandIn::CreateBaseConnector(KyrBaseUnknown* objectInContext,
                                                               KyrBaseUnknown_var& connector) {
    // Cleared first, so that both failure returns below leave the caller with null.
    connector = nullptr;
    // Logged before the status is tested, so refused requests appear in the list too.
    given.emplace_back(objectInContext);
    if (FAILED(answer)) return answer;
    auto* made = new (std::nothrow) KyrAnnBaseConnectorStandIn(objectInContext);
    if (!made) return E_OUTOFMEMORY;
    connector = KyrAdopt(static_cast<KyrBaseUnknown*>(made));
    return S_OK;
}
