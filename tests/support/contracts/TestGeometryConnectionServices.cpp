/*
 * Keeps, per session, a record for each connection asked about and a list of provider calls, and
 * registers the two fakes that fill them. The services fake finds its record through the
 * implementation pointer, the same key a test reaches through Of, so both see the same counts,
 * statuses and targets. The proxy link is not in that record: it lives in the feature's own
 * attribute, where SetProxyLink writes it and the services read or unset it. The provider fake
 * logs each call and hands out the one connection set beforehand.
 */
#include "TestGeometryConnectionServices.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProvider.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrRegistration.h"
#include "KyrSpecKinds.h"
#include "PLMContextualLinkServices.h"

namespace {
const char* const kProxyRole = "IsAProxyOf";

// The map's keys are plain pointers, so a record keeps no connection alive, whereas the provided
// connection is held until another one is set or the state goes.
struct ServicesState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestConnectionServicesData> connections;
    std::vector<TestProviderCall> calls;
    KyrBaseUnknown_var provided;
    int flag = 1;
};

ServicesState& State() {
    return KyrHostSession::State<ServicesState>();
}

// Gives a raw key that the callers adopt. A null access gives a null key, so callers need to test
// only the key.
KyrISpecAttrKey* ProxyKey(KyrISpecAttrAccess* access) {
    return access ? access->GetAttrKey(kProxyRole) : nullptr;
}

class Services : public KyrIAnnGeometryConnectionServices {
public:
    // The target is recorded before the test's function runs, so one answered with E_FAIL is still
    // listed. Without a function, or when it answers null, the component is emptied. The record's
    // reference stays good even if the function makes records for other connections, since
    // std::map does not move its entries.
    HRESULT AddTarget(KyrAnnSelection* selection, const char* typeName, KyrBaseUnknown_var& component) override {
        TestConnectionServicesData& data = TestGeometryConnectionServices::Of(this);
        data.targets.push_back({selection, typeName ? typeName : ""});
        component = data.component ? data.component(selection) : nullptr;
        return component ? S_OK : E_FAIL;
    }
    // Counts and answers, but removes nothing. The link is compared with S_OK because S_FALSE is a
    // success code too and would pass a SUCCEEDED test.
    HRESULT RemoveGeometryConnectionDefinition() override {
        ++TestGeometryConnectionServices::Of(this).definitionRemovals;
        PLMIContextualLink_var link;
        return GetProxyLink(link) == S_OK ? S_OK : S_FALSE;
    }
    HRESULT RemoveProxyLink() override {
        TestConnectionServicesData& data = TestGeometryConnectionServices::Of(this);
        // Counted before the scripted status is looked at: with E_FAIL set, two calls leave the
        // count at 2 and the link in place.
        ++data.proxyLinkRemovals;
        if (FAILED(data.proxyLinkRemovalStatus)) return data.proxyLinkRemovalStatus;
        KyrISpecAttrAccess_var access(GetImpl());
        KyrSmartPtr<KyrISpecAttrKey> key = KyrAdopt(ProxyKey(access.get()));
        if (key) access->UnsetAttributeValue(key.get());
        return data.proxyLinkRemovalStatus;
    }
    // Two cases answer S_FALSE and leave the caller's link as it was: the feature has no such
    // attribute, or has it with nothing in it, as after RemoveProxyLink.
    HRESULT GetProxyLink(PLMIContextualLink_var& link) override {
        KyrISpecAttrAccess_var access(GetImpl());
        KyrSmartPtr<KyrISpecAttrKey> key = KyrAdopt(ProxyKey(access.get()));
        if (!key) return S_FALSE;
        KyrBaseUnknown_var value = KyrAdopt(access->GetLink(key.get()));
        if (!value) return S_FALSE;
        link = PLMIContextualLink_var(value.get());
        return S_OK;
    }
};

class Provider : public KyrIAnnGeometryConnectionProvider {
public:
    HRESULT CreateConnection(const char* typeName, KyrListPtrKyrAnnSelection selections, KyrBaseUnknown* proxyProvider,
                             KyrBaseUnknown* context, KyrBaseUnknown* providerDescriptor,
                             KyrIAnnGeometryConnection_var& connection) override {
        // Logged before the answer is known, so a creation that fails for want of a provided
        // connection is in the list too.
        Record("Create", typeName, selections.Size(), proxyProvider, context, providerDescriptor, nullptr);
        connection = KyrIAnnGeometryConnection_var(State().provided.get());
        return connection ? S_OK : E_FAIL;
    }
    // Logs only the operation and the number of selections; the dimension type, connectors and
    // description leave no trace. The flag is -1 whenever no connection is given out.
    HRESULT CreateDimensionConnection(KyrDrwDimType, const KyrListPtrKyrAnnSelection& selections,
                                      const KyrIDrwConnector_var[3], const KyrAnnDescription&, int& flag,
                                      KyrIAnnGeometryConnection_var& connection) override {
        Record("CreateDimension", "", selections.Size(), nullptr, nullptr, nullptr, nullptr);
        connection = KyrIAnnGeometryConnection_var(State().provided.get());
        flag = connection ? State().flag : -1;
        return connection ? S_OK : E_FAIL;
    }
    HRESULT ModifyConnection(const char* typeName, KyrListPtrKyrAnnSelection selections, KyrBaseUnknown* proxyProvider,
                             KyrBaseUnknown* context, KyrBaseUnknown* providerDescriptor,
                             KyrBaseUnknown* connection) override {
        Record("Modify", typeName, selections.Size(), proxyProvider, context, providerDescriptor, connection);
        return S_OK;
    }

private:
    void Record(const char* operation, const char* typeName, int count, KyrBaseUnknown* proxyProvider,
                KyrBaseUnknown* context, KyrBaseUnknown* descriptor, KyrBaseUnknown* connection) {
        // The values follow the member order of TestProviderCall. The provider is stored as a bare
        // pointer, while the other objects are held by the call until the list lets it go.
        State().calls.push_back({operation, GetImpl(), typeName ? typeName : "", count, KyrBaseUnknown_var(proxyProvider),
                                 KyrBaseUnknown_var(context), KyrBaseUnknown_var(descriptor),
                                 KyrBaseUnknown_var(connection)});
    }
};
}  // namespace

namespace TestGeometryConnectionServices {
void Attach() {
    KyrDictionary::AttachFake(
        "AnnGeometryConnection", IID_KyrIAnnGeometryConnectionServices,
        [] { return static_cast<KyrBaseUnknown*>(new Services); },
        &KyrCastTo<KyrIAnnGeometryConnectionServices, Services>);
    KyrDictionary::AttachFake(
        "PCCMemPdmxReference", IID_KyrIAnnGeometryConnectionProvider,
        [] { return static_cast<KyrBaseUnknown*>(new Provider); },
        // In place of the library's provider of product references.
        &KyrCastTo<KyrIAnnGeometryConnectionProvider, Provider>, true);
}

TestConnectionServicesData& Of(KyrBaseUnknown* connection) {
    // Indexing makes the record on first use, and a null connection gets a record of its own under
    // the null key.
    return State().connections[connection ? connection->GetImpl() : nullptr];
}

PLMIContextualLink_var SetProxyLink(KyrBaseUnknown* connection, PLMIOmbVirtualObjectDescriptor* pointed,
                                    PLMIOmbVirtualObjectDescriptor* context) {
    KyrISpecObject_var feature(connection);
    if (!feature) return nullptr;
    KyrSmartPtr<KyrISpecAttribute> attribute = KyrAdopt(feature->GetAttribute(kProxyRole));
    if (!attribute) attribute = KyrAdopt(feature->AddAttribute(kProxyRole, KyrSpecKindLink));
    // A null pointed descriptor stops here, after the attribute was made: the feature then has an
    // empty attribute, which GetProxyLink answers with S_FALSE.
    if (!attribute || !pointed) return nullptr;
    PLMIContextualLink_var link = KyrAdopt(PLMContextualLinks::NewLink(pointed, context));
    KyrISpecAttrAccess_var access(connection);
    KyrSmartPtr<KyrISpecAttrKey> key = KyrAdopt(access->GetAttrKey(kProxyRole));
    access->SetLink(key.get(), link.get());
    return link;
}

std::vector<TestProviderCall>& ProviderCalls() {
    // This is the live list, so clearing it through the reference forgets the earlier calls.
    return State().calls;
}

void SetProvidedConnection(KyrBaseUnknown* connection, int flag) {
    State().provided = connection;
    State().flag = flag;
}
}  // namespace TestGeometryConnectionServices
