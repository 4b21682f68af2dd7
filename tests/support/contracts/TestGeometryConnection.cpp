#include "TestGeometryConnection.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIBuild.h"
#include "KyrRegistration.h"
#include "TestNeutralConstraintHandler.h"

namespace {
struct ConnectionState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestConnectionData> connections;
};

class Connection : public KyrIAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        geometries = KyrListValKyrBaseUnknown_var();
        for (auto& geometry : TestGeometryConnection::Of(this).geometries) geometries.Append(geometry);
        return S_OK;
    }
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override {
        HRESULT status = TestGeometryConnection::Of(this).resolved;
        connection = SUCCEEDED(status) ? KyrBaseUnknown_var(GetImpl()) : nullptr;
        return status;
    }
    HRESULT RemoveAllTargets() override {
        TestGeometryConnection::Of(this).geometries.clear();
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
    auto* handler = dynamic_cast<Handler*>(object);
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
        "TestGeometryConnection", IID_KyrIBuild, [] { return static_cast<KyrBaseUnknown*>(new ConnectionBuild); },
        &KyrCastTo<KyrIBuild, ConnectionBuild>);
}

TestConnectionData& Of(KyrBaseUnknown* connection) {
    return KyrHostSession::State<ConnectionState>().connections[connection ? connection->GetImpl() : nullptr];
}
}  // namespace TestGeometryConnection
