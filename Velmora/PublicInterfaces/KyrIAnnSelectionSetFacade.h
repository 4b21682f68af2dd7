// A validated set of the selections of one annotation, through which its geometry connection is made.
#pragma once
#include "KyrAnnDescription.h"
#include "KyrDrwDimType.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwConnector.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnSelectionSetFacade;

// The kind of a whole set of selections.
enum SelectionSetType : int { SelectionSetLocal = 1, SelectionSetExternal = 2, SelectionSetHybrid = 3 };

class KyrIAnnSelectionSetFacade : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetSelectionSetType() = 0;
    // The connection of an annotation of the type name.
    virtual HRESULT CreateGeometryConnection(const char* typeName, KyrIAnnGeometryConnection_var& connection) = 0;
    // The connection of a dimension of the type, with the connectors the caller has for the selections and the
    // dimension's description; the flag receives the kind of connection made (-1 when none).
    virtual HRESULT CreateGeometryConnection(KyrDrwDimType type, const KyrIDrwConnector_var connectors[3],
                                             const KyrAnnDescription& description, int& flag,
                                             KyrIAnnGeometryConnection_var& connection) = 0;
    virtual HRESULT ModifyGeometryConnection(const char* typeName, KyrIAnnGeometryConnection* connection) = 0;
};
typedef KyrSmartPtr<KyrIAnnSelectionSetFacade> KyrIAnnSelectionSetFacade_var;
