#include "TestGeometryConnection.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIBuild.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrPnxParm.h"
#include "KyrRegistration.h"
#include "KyrSpecCopyEngine.h"
#include "KyrSpecKinds.h"
#include "PLMContextualLinkServices.h"
#include "TestNeutralConstraintHandler.h"

namespace {
struct ConnectionState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestConnectionData> connections;
};

const char* const kProxyRole = "IsAProxyOf";

// The contextual link the connection keeps: S_OK; S_FALSE when its attribute holds none; E_UNEXPECTED when the
// connection has no such attribute.
HRESULT ProxyLinkOf(KyrBaseUnknown* connection, PLMIContextualLink_var& link) {
    KyrISpecAttrAccess_var access(connection);
    KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey(kProxyRole)) : nullptr;
    if (!key) return E_UNEXPECTED;
    KyrBaseUnknown_var value = KyrAdopt(access->GetLink(key));
    if (!value) return S_FALSE;
    link = PLMIContextualLink_var(value.get());
    return link ? S_OK : E_UNEXPECTED;
}

bool IsProxy(KyrBaseUnknown* connection) {
    KyrISpecAttrAccess_var access(connection);
    KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey(kProxyRole)) : nullptr;
    return key != nullptr;
}

class Connection : public KyrIAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        const auto& given = TestGeometryConnection::Of(this).geometries;
        geometries = KyrListValKyrBaseUnknown_var(static_cast<int>(given.size()));
        if (FAILED(TestGeometryConnection::Of(this).geometriesStatus))
            return TestGeometryConnection::Of(this).geometriesStatus;
        for (auto& geometry : given) geometries.Append(geometry);
        return S_OK;
    }
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override {
        connection = nullptr;
        // A proxy resolves to the connection its contextual link points at.
        if (IsProxy(GetImpl())) {
            PLMIContextualLink_var link;
            if (ProxyLinkOf(GetImpl(), link) != S_OK) return E_FAIL;
            void* pointed = nullptr;
            HRESULT status = link->GetPointedObject(IID_KyrIAnnGeometryConnection, &pointed);
            KyrIAnnGeometryConnection_var target = KyrAdopt(static_cast<KyrIAnnGeometryConnection*>(pointed));
            if (!target) return S_FALSE;
            connection = KyrBaseUnknown_var(target.get());
            return status;
        }
        HRESULT status = TestGeometryConnection::Of(this).resolved;
        connection = SUCCEEDED(status) ? KyrBaseUnknown_var(GetImpl()) : nullptr;
        return status;
    }
    HRESULT RemoveAllTargets() override {
        TestConnectionData& data = TestGeometryConnection::Of(this);
        if (data.removeTargetsStatus != S_OK) return data.removeTargetsStatus;
        data.geometries.clear();
        return S_OK;
    }
};

// The handler of the connection's constraint: its type, elements (the connected geometries) and parent check.
class Handler : public TestNeutralConstraintHandler {
public:
    TestConnectionData& Data() { return TestGeometryConnection::Of(this); }
    HRESULT GetNbConstrainedElements(int& count) override {
        count = 0;
        for (auto& geometry : Data().geometries)
            if (geometry) ++count;
        return S_OK;
    }
    KyrBaseUnknown* GetConstrainedElement(int index) override {
        auto& geometries = Data().geometries;
        if (index < 1 || index > static_cast<int>(geometries.size()) || !geometries[index - 1]) return nullptr;
        geometries[index - 1]->AddRef();
        return geometries[index - 1].get();
    }
    int GetConstraintType() override { return Data().constraintType; }
    KyrIPnxParm_var GetConstraintValueParameter() override { return Data().parameter; }
    // A new array of the parameters given, each with a reference for the caller; null for none.
    KyrBaseUnknown** ListConstraintValueParameters(int& count) override {
        const auto& given = Data().valueParameters;
        count = static_cast<int>(given.size());
        if (given.empty()) return nullptr;
        auto** answer = new KyrBaseUnknown*[given.size()];
        for (size_t i = 0; i < given.size(); ++i) {
            answer[i] = given[i].get();
            if (answer[i]) answer[i]->AddRef();
        }
        return answer;
    }
    int GetConstraintAngleSector() override { return Data().angleSector; }
    HRESULT SetAngleSector(int sector) override {
        Data().sectorsGiven.push_back(sector);
        Data().angleSector = sector;
        return S_OK;
    }
    unsigned char IsParentCheckRequired() override { return Data().parentCheck; }
    unsigned char IsRadius() override { return Data().radius; }
    HRESULT SetConstrainedElement(int index, KyrBaseUnknown* element) override {
        if (index < 1 || index > 3) return E_INVALIDARG;
        auto& geometries = Data().geometries;
        if (static_cast<int>(geometries.size()) < index) geometries.resize(index);
        geometries[index - 1] = element;
        ++Data().parentWrites;
        return S_OK;
    }
    KyrString GetConstraintAttribute(const KyrString& name) override {
        auto& attributes = Data().attributes;
        auto found = attributes.find(name.CastToCharPtr());
        return found == attributes.end() ? KyrString() : KyrString(found->second);
    }
    void SetConstraintAttribute(const KyrString& name, const KyrString& text) override {
        Data().attributes[name.CastToCharPtr()] = text.CastToCharPtr();
    }
};

// The services of a proxy connection: its contextual link.
class ConnectionServices : public KyrIAnnGeometryConnectionServices {
public:
    HRESULT RemoveGeometryConnectionDefinition() override {
        TestConnectionData& data = TestGeometryConnection::Of(this);
        ++data.definitionRemovals;
        return data.definitionRemovalStatus;
    }
    HRESULT GetProxyLink(PLMIContextualLink_var& link) override {
        PLMIContextualLink_var kept;
        HRESULT status = ProxyLinkOf(GetImpl(), kept);
        if (status == S_OK) link = kept;
        return status;
    }
};

class ConnectionBuild : public KyrIBuild {
public:
    HRESULT Build() override {
        TestConnectionData& data = TestGeometryConnection::Of(this);
        ++data.builds;
        if (data.onBuild) data.onBuild();
        return S_OK;
    }
};

void* CastHandler(KyrBaseUnknown* object) {
    auto* handler = static_cast<Handler*>(KyrCastTo<Handler, Handler>(object));
    if (!handler || !TestGeometryConnection::Of(handler).handler) return nullptr;
    return static_cast<KyrIAnnDimConstraintGeomHandler*>(handler);
}
}  // namespace

namespace TestGeometryConnection {
void Attach() {
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIAnnGeometryConnection,
        [] { return static_cast<KyrBaseUnknown*>(new Connection); }, &KyrCastTo<KyrIAnnGeometryConnection, Connection>);
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIAnnDimConstraintGeomHandler,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnDimConstraintGeomHandler*>(new Handler)); },
        &CastHandler);
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIAnnGeometryConnectionServices,
        [] { return static_cast<KyrBaseUnknown*>(new ConnectionServices); },
        &KyrCastTo<KyrIAnnGeometryConnectionServices, ConnectionServices>);
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIBuild, [] { return static_cast<KyrBaseUnknown*>(new ConnectionBuild); },
        &KyrCastTo<KyrIBuild, ConnectionBuild>);
}

void SetValueParameters(KyrBaseUnknown* connection, const std::vector<double>& values) {
    auto& parameters = Of(connection).valueParameters;
    parameters.clear();
    for (double value : values)
        parameters.push_back(KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Value", value)).get()));
}

TestConnectionData& Of(KyrBaseUnknown* connection) {
    auto& connections = KyrHostSession::State<ConnectionState>().connections;
    KyrBaseUnknown* impl = connection ? connection->GetImpl() : nullptr;
    auto found = connections.find(impl);
    if (found != connections.end()) return found->second;
    // A pasted connection starts from what its source answered (its own counts start at zero).
    TestConnectionData data;
    KyrBaseUnknown_var source = KyrSpecCopyEngine::SourceOf(impl);
    auto original = source ? connections.find(source->GetImpl()) : connections.end();
    if (original != connections.end()) {
        data = original->second;
        data.builds = 0;
        data.parentWrites = 0;
        data.sectorsGiven.clear();
    }
    return connections.emplace(impl, std::move(data)).first->second;
}

PLMIContextualLink_var SetProxyLink(KyrBaseUnknown* connection, PLMIOmbVirtualObjectDescriptor* pointed,
                                    PLMIOmbVirtualObjectDescriptor* context) {
    KyrISpecObject_var feature(connection);
    if (!feature) return nullptr;
    KyrSmartPtr<KyrISpecAttribute> attribute = KyrAdopt(feature->AddAttribute(kProxyRole, KyrSpecKindLink));
    if (!attribute) return nullptr;
    if (!pointed) return nullptr;
    PLMIContextualLink_var link = KyrAdopt(PLMContextualLinks::NewLink(pointed, context));
    KyrISpecAttrAccess_var access(connection);
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kProxyRole));
    access->SetLink(key, link.get());
    return link;
}
}  // namespace TestGeometryConnection
