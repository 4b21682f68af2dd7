// What makes the geometry connection of an annotation from its selections: a view, or a product reference.
// Connections of annotations by type name and their modification answer E_NOTIMPL unless the provider makes
// them.
#pragma once
#include "KyrAnnDescription.h"
#include "KyrDrwDimType.h"
#include "KyrIDrwConnector.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

class KyrAnnSelection;
class KyrIAnnGeometryConnection;
typedef KyrSmartPtr<KyrIAnnGeometryConnection> KyrIAnnGeometryConnection_var;
typedef KyrListVal<KyrAnnSelection*> KyrListPtrKyrAnnSelection;

extern const KyrIID IID_KyrIAnnGeometryConnectionProvider;

class KyrIAnnGeometryConnectionProvider : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The connection of an annotation of the type name on the selections (given by value), with the proxy
    // provider, the context descriptor and the provider descriptor (each may be null).
    virtual HRESULT CreateConnection(const char* /*typeName*/, KyrListPtrKyrAnnSelection /*selections*/,
                                     KyrBaseUnknown* /*proxyProvider*/, KyrBaseUnknown* /*context*/,
                                     KyrBaseUnknown* /*providerDescriptor*/,
                                     KyrIAnnGeometryConnection_var& /*connection*/) {
        return E_NOTIMPL;
    }
    // The connection of a dimension of the type on one to three selections, with the connectors the caller
    // already has for them (by position, null for none) and its description; the flag receives the kind of
    // connection made (-1 when none).
    virtual HRESULT CreateDimensionConnection(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                              const KyrIDrwConnector_var connectors[3],
                                              const KyrAnnDescription& description, int& flag,
                                              KyrIAnnGeometryConnection_var& connection) = 0;
    virtual HRESULT ModifyConnection(const char* /*typeName*/, KyrListPtrKyrAnnSelection /*selections*/,
                                     KyrBaseUnknown* /*proxyProvider*/, KyrBaseUnknown* /*context*/,
                                     KyrBaseUnknown* /*providerDescriptor*/, KyrBaseUnknown* /*connection*/) {
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIAnnGeometryConnectionProvider> KyrIAnnGeometryConnectionProvider_var;
