// The geometry-connection provider of views: the connection of a new dimension on one to three selections of
// the view, made on drafting connectors from the selections either as a dimensional data set or, by the view's
// legacy services, as a dimensional constraint of a kind chosen from the dimension type. Connections of other
// annotations are not made by views.
#pragma once
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProvider.h"

class KyrEViewAnnGeometryConnectionProvider : public KyrIAnnGeometryConnectionProvider {
    KyrDeclareClass;

public:
    KyrEViewAnnGeometryConnectionProvider() = default;

    // E_NOTIMPL.
    HRESULT CreateConnection(const char* typeName, KyrListPtrKyrAnnSelection selections,
                             KyrBaseUnknown* proxyProvider, KyrBaseUnknown* context,
                             KyrBaseUnknown* providerDescriptor, KyrIAnnGeometryConnection_var& connection) override;
    // The flag receives the connector result (-1 until the connectors are made; kept when the operation fails
    // afterwards). E_UNEXPECTED for a wrong number of selections, a null selection or selections the view
    // refuses; the legacy road answers E_UNEXPECTED for a view without legacy services and E_FAIL when the
    // services make no connection.
    HRESULT CreateDimensionConnection(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                      const KyrIDrwConnector_var connectors[3], const KyrAnnDescription& description,
                                      int& flag, KyrIAnnGeometryConnection_var& connection) override;
    // E_NOTIMPL.
    HRESULT ModifyConnection(const char* typeName, KyrListPtrKyrAnnSelection selections,
                             KyrBaseUnknown* proxyProvider, KyrBaseUnknown* context,
                             KyrBaseUnknown* providerDescriptor, KyrBaseUnknown* connection) override;

    // The connection kind the legacy road asks for: from the dimension type, the connector result, the number
    // of selections and the surface type of the first selection.
    static int ConnectionKind(int type, int connectorResult, int count, int firstSurfaceType);
};
