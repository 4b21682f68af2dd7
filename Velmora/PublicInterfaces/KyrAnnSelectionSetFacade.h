// The selection-set facade: validates the selections of one annotation as a set, classifies it and makes its
// geometry connection through the connection provider it found. Only s_CreateInstance makes one.
#pragma once
#include "KyrAnnSelection.h"
#include "KyrIAnnGeometryConnectionProvider.h"
#include "KyrIAnnSelectionSetFacade.h"

class KyrAnnSelectionSetFacade : public KyrIAnnSelectionSetFacade {
    KyrDeclareClass;

public:
    // A new facade over the selections (one reference, the caller's), or null when they form no valid set or
    // anything needed is missing. The selections are not owned: the caller keeps them alive while the facade
    // is used. Selections of one view that designate nothing in a product (no target, no context) make a local
    // set whose provider is the view; any other set answers null.
    static KyrIAnnSelectionSetFacade* s_CreateInstance(const KyrListPtrKyrAnnSelection& selections);
    // The host cannot make a facade by class name.
    static KyrBaseUnknown* CreateItself() { return nullptr; }

    ~KyrAnnSelectionSetFacade() override;
    void* QueryOwnInterface(const KyrIID& iid) override;

    int GetSelectionSetType() override { return _setType; }
    HRESULT CreateGeometryConnection(const char* typeName, KyrIAnnGeometryConnection_var& connection) override;
    HRESULT CreateGeometryConnection(KyrDrwDimType type, const KyrIDrwConnector_var connectors[3],
                                     const KyrAnnDescription& description, int& flag,
                                     KyrIAnnGeometryConnection_var& connection) override;
    HRESULT ModifyGeometryConnection(const char* typeName, KyrIAnnGeometryConnection* connection) override;

private:
    KyrAnnSelectionSetFacade() = default;
    // The connection provider and the provider descriptor to pass on (null when the provider is the view).
    HRESULT ResolveProvider(KyrIAnnGeometryConnectionProvider_var& provider, KyrBaseUnknown_var& descriptor) const;

    KyrBaseUnknown_var _provider;
    KyrBaseUnknown_var _proxyProvider;
    KyrListPtrKyrAnnSelection _selections;
    KyrBaseUnknown_var _contextDescriptor;
    int _setType = 0;
};
