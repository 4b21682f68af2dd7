// The geometry-connection provider of product references ("PCCMemPdmxReference"): the selected geometry becomes
// the linked geometry of a new 3D annotation in the reference's link object and annotation set; the drawing gets
// a proxy of it from the view's proxy provider, or an existing proxy is pointed at it. The dimension form answers
// the 3D annotation's own connection.
#pragma once
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProvider.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrEAnnGeometryConnectionProvider : public KyrIAnnGeometryConnectionProvider {
    KyrDeclareClass;

public:
    // The proxy connection of a new 3D annotation of the type name: S_OK, or E_UNEXPECTED with a null output.
    HRESULT CreateConnection(const char* typeName, KyrListPtrKyrAnnSelection selections,
                             KyrBaseUnknown* proxyProvider, KyrBaseUnknown* context,
                             KyrBaseUnknown* providerDescriptor, KyrIAnnGeometryConnection_var& connection) override;
    // The connection of a new dimension 3D annotation of the extended reference (type, connectors and
    // description are not used): S_OK with the flag 1, or E_UNEXPECTED with the flag -1.
    HRESULT CreateDimensionConnection(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                      const KyrIDrwConnector_var connectors[3], const KyrAnnDescription& description,
                                      int& flag, KyrIAnnGeometryConnection_var& connection) override;
    // Points the existing proxy connection at a new 3D annotation of the type name: S_OK or E_UNEXPECTED.
    HRESULT ModifyConnection(const char* typeName, KyrListPtrKyrAnnSelection selections,
                             KyrBaseUnknown* proxyProvider, KyrBaseUnknown* context,
                             KyrBaseUnknown* providerDescriptor, KyrBaseUnknown* connection) override;

    // The new 3D annotation of the type name on the selections' targets, in the link object and annotation set
    // of the reference the provider descriptor leads to, answered as a copy of the provider descriptor whose leaf
    // is the annotation. S_OK; E_INVALIDARG without context, proxy provider or reference; E_UNEXPECTED.
    static HRESULT CreateConnection(const char* typeName, KyrListPtrKyrAnnSelection selections,
                                    KyrBaseUnknown_var proxyProvider, PLMIOmbVirtualObjectDescriptor_var context,
                                    PLMIOmbVirtualObjectDescriptor_var providerDescriptor,
                                    PLMIOmbVirtualObjectDescriptor_var& annotationDescriptor);
};
