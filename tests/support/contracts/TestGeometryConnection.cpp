/*
 * Scripts a geometry connection that can also act as a 2D constraint, as a proxy of another
 * connection, or as both. The classes registered by Attach hold no data of their own: each reads
 * and writes the one TestConnectionData that Of finds for the implementation object, so a change
 * through one interface shows through the others. The custom casts hide the constraint interfaces
 * while the handler flag is off. The proxy link is the exception, being stored as an attribute on
 * the feature itself. Attach has to run before the interfaces are asked for.
 */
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
#include "KyrI2DHybConstraint.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrICst.h"
#include "KyrIDimCst.h"
#include "KyrIDrwDimRepresentation.h"
#include "contracts/TestRepresentationJournal.h"

namespace {
struct ConnectionState : KyrSessionState {
    // A std::map keeps its elements in place when others are added, so a reference returned by Of
    // stays valid while further connections are recorded.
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
    // S_FALSE also passes SUCCEEDED, so callers that need a link must compare with S_OK, as the
    // ones here do.
    if (!value) return S_FALSE;
    link = PLMIContextualLink_var(value.get());
    return link ? S_OK : E_UNEXPECTED;
}

// The attribute alone decides, whether or not it holds a link. A proxy with an empty link is
// therefore still a proxy and does not resolve to itself.
bool IsProxy(KyrBaseUnknown* connection) {
    KyrISpecAttrAccess_var access(connection);
    KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey(kProxyRole)) : nullptr;
    return key != nullptr;
}

class Connection : public KyrIAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        const auto& given = TestGeometryConnection::Of(this).geometries;
        // The caller's list is replaced before the status is looked at, so its old contents are
        // gone even when a failing status is returned.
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
            // An attribute without a link gives S_FALSE here and is turned into E_FAIL, unlike a
            // link whose target cannot be had, which gives S_FALSE below.
            if (ProxyLinkOf(GetImpl(), link) != S_OK) return E_FAIL;
            void* pointed = nullptr;
            HRESULT status = link->GetPointedObject(IID_KyrIAnnGeometryConnection, &pointed);
            // Adopting the pointer takes over the reference obtained from the link, so it is
            // released once the target has been copied to the output.
            KyrIAnnGeometryConnection_var target = KyrAdopt(static_cast<KyrIAnnGeometryConnection*>(pointed));
            if (!target) return S_FALSE;
            connection = KyrBaseUnknown_var(target.get());
            return status;
        }
        HRESULT status = TestGeometryConnection::Of(this).resolved;
        // A scripted success such as S_FALSE still gives the connection itself; a failing status
        // gives null.
        connection = SUCCEEDED(status) ? KyrBaseUnknown_var(GetImpl()) : nullptr;
        return status;
    }
    HRESULT RemoveAllTargets() override {
        TestConnectionData& data = TestGeometryConnection::Of(this);
        // Any status but S_OK, S_FALSE included, keeps the geometries, so a refused removal can be
        // told from one that was done.
        if (data.removeTargetsStatus != S_OK) return data.removeTargetsStatus;
        data.geometries.clear();
        return S_OK;
    }
};

// The constraint the connection is: its type, mode, elements (the connected geometries) and text attributes.
class Constraint : public KyrICst {
public:
    TestConnectionData& Data() { return TestGeometryConnection::Of(this); }
    int GetCstType() override { return Data().constraintType; }
    KyrUnicodeString GetCstMode() override { return KyrUnicodeString(Data().mode.c_str()); }
    void SetCstMode(KyrUnicodeString mode) override { Data().mode = mode.ConvertToChar(); }
    KyrBaseUnknown_var GetCstElement(int index) override {
        auto& geometries = Data().geometries;
        // Indexes start at 1: with two geometries, 1 and 2 give entries 0 and 1, while 0 and 3
        // give null.
        if (index < 1 || index > static_cast<int>(geometries.size())) return nullptr;
        return geometries[index - 1];
    }
    void GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) override {
        e1 = GetCstElement(1);
        e2 = GetCstElement(2);
        e3 = GetCstElement(3);
    }
    HRESULT SetCstElement(int index, KyrBaseUnknown* element) override {
        if (index < 1 || index > 3) return E_INVALIDARG;
        auto& geometries = Data().geometries;
        // Grows the list with null entries up to the index. Setting element 3 on an empty
        // connection leaves three entries, the first two null, and GetGeometries then lists all
        // three.
        if (static_cast<int>(geometries.size()) < index) geometries.resize(index);
        geometries[index - 1] = element;
        // Counts the writes that were accepted; an index outside 1 to 3 has already returned.
        ++Data().parentWrites;
        return S_OK;
    }
    KyrUnicodeString GetCstAttribute(const KyrUnicodeString& name) override {
        auto& attributes = Data().attributes;
        auto found = attributes.find(name.ConvertToChar());
        // Looked up with find, so asking for an unknown name gives an empty text without adding an
        // entry to the attributes.
        return found == attributes.end() ? KyrUnicodeString() : KyrUnicodeString(found->second.c_str());
    }
    void SetCstAttribute(const KyrUnicodeString& name, const KyrUnicodeString& text, int) override {
        Data().attributes[name.ConvertToChar()] = text.ConvertToChar();
    }
    int GetAngleSector() override { return Data().angleSector; }
};

// Its dimensional side: value parameters, radius flag and angle sector.
class DimensionalConstraint : public KyrIDimCst {
public:
    TestConnectionData& Data() { return TestGeometryConnection::Of(this); }
    KyrIPnxParm_var GetValueParameter() override { return Data().parameter; }
    // A new array of the parameters given (the caller's); null for none.
    KyrBaseUnknown_var* ListValueParameters(int& count) override {
        const auto& given = Data().valueParameters;
        count = static_cast<int>(given.size());
        if (given.empty()) return nullptr;
        // Allocated with new[], so the caller has to release it with delete[]. The count is set
        // beforehand and is 0 when null is returned.
        auto* answer = new KyrBaseUnknown_var[given.size()];
        for (size_t i = 0; i < given.size(); ++i) answer[i] = KyrBaseUnknown_var(given[i].get());
        return answer;
    }
    bool GetDimCstBoolean() override { return Data().radius != 0; }
    int GetDimCstAngleSector() override { return Data().angleSector; }
    void SetDimCstInteger(int sector) override {
        Data().sectorsGiven.push_back(sector);
        // The same field answers GetAngleSector of the constraint side, so both interfaces agree
        // after a change, while sectorsGiven keeps the earlier values.
        Data().angleSector = sector;
    }
    // Its three geometric elements: the connection's first three geometries.
    HRESULT GetDimCstElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second, KyrBaseUnknown_var& third,
                              KyrIContainer*) override {
        const std::vector<KyrBaseUnknown_var>& geometries = Data().geometries;
        KyrBaseUnknown_var* outputs[3] = {&first, &second, &third};
        // All three outputs are written: with two geometries the third becomes null instead of
        // keeping what the caller had in it.
        for (size_t i = 0; i < 3; ++i) *outputs[i] = i < geometries.size() ? geometries[i] : nullptr;
        return S_OK;
    }
};

// Adds no behaviour: being able to get the interface is the whole answer, and CastHybrid decides
// that.
class HybridConstraint : public KyrI2DHybConstraint {};

void* CastConstraint(KyrBaseUnknown* object) {
    auto* constraint = static_cast<Constraint*>(KyrCastTo<Constraint, Constraint>(object));
    // The handler flag is read whenever the cast runs, so a test can turn a connection into a
    // plain, unconstrained one after Attach.
    if (!constraint || !TestGeometryConnection::Of(constraint).handler) return nullptr;
    return static_cast<KyrICst*>(constraint);
}

void* CastDimensional(KyrBaseUnknown* object) {
    auto* constraint =
        static_cast<DimensionalConstraint*>(KyrCastTo<DimensionalConstraint, DimensionalConstraint>(object));
    if (!constraint || !TestGeometryConnection::Of(constraint).handler) return nullptr;
    return static_cast<KyrIDimCst*>(constraint);
}

void* CastHybrid(KyrBaseUnknown* object) {
    auto* hybrid = static_cast<HybridConstraint*>(KyrCastTo<HybridConstraint, HybridConstraint>(object));
    // Both flags are needed: a hybrid connection whose handler flag is off is no constraint at
    // all, so it is not a hybrid one either.
    if (!hybrid || !TestGeometryConnection::Of(hybrid).handler || !TestGeometryConnection::Of(hybrid).hybrid)
        return nullptr;
    return static_cast<KyrI2DHybConstraint*>(hybrid);
}

// The library's own handler of 2D constraints, answered while the connection is a constraint.
const KyrDictionaryEntry* LibraryHandler() {
    // Looked up under the parent type, because the entry of "TestGeometryConnection" is the one
    // that uses CastHandler. Finding that one would make the cast call itself.
    return KyrDictionary::Find("ConstraintDRW", IID_KyrIAnnDimConstraintGeomHandler);
}

void* CastHandler(KyrBaseUnknown* object) {
    const KyrDictionaryEntry* entry = LibraryHandler();
    if (!object || !entry || !TestGeometryConnection::Of(object).handler) return nullptr;
    // The library's cast is used where its entry has one; otherwise the object serves as the
    // interface unchanged.
    return entry->cast ? entry->cast(object) : object;
}

// The services of a connection: its targets resolved, and a proxy's contextual link.
class ConnectionServices : public KyrIAnnGeometryConnectionServices {
public:
    HRESULT ResolveTargets(KyrIAnn2DPresentationContext_var context, KyrListPtrKyrAnnSelection& selections) override {
        TestConnectionData& data = TestGeometryConnection::Of(this);
        ++data.resolutions;
        // The callback fills the selections. Without one the caller's list is left as given and
        // the answer is still S_OK, with the resolution counted.
        if (data.targets) data.targets(context.get(), selections);
        return S_OK;
    }
    HRESULT RemoveGeometryConnectionDefinition() override {
        TestConnectionData& data = TestGeometryConnection::Of(this);
        // Counted even when the scripted status is a failure. The connection's geometries and link
        // are left alone, so a test looks at the count to see the call.
        ++data.definitionRemovals;
        return data.definitionRemovalStatus;
    }
    HRESULT GetProxyLink(PLMIContextualLink_var& link) override {
        // A local link keeps the caller's own untouched unless the status is S_OK.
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
        // Runs after the count is raised, so a callback that reads builds during the first build
        // sees 1.
        if (data.onBuild) data.onBuild();
        return S_OK;
    }
};

}  // namespace

namespace TestGeometryConnection {
void Attach() {
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIAnnGeometryConnection,
        [] { return static_cast<KyrBaseUnknown*>(new Connection); }, &KyrCastTo<KyrIAnnGeometryConnection, Connection>,
        true);
    // A 2D constraint of the sketcher; a connection that is no constraint hides the library's handler.
    KyrDictionary::SetLateTypeParent("TestGeometryConnection", "ConstraintDRW");
    // The parent type set above lets the connection inherit what "ConstraintDRW" answers, so the
    // entries from here on must be registered for the connection's own type to take precedence.
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrICst, [] { return static_cast<KyrBaseUnknown*>(new Constraint); },
        &CastConstraint, true);
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIDimCst,
        [] { return static_cast<KyrBaseUnknown*>(new DimensionalConstraint); }, &CastDimensional, true);
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrI2DHybConstraint,
        [] { return static_cast<KyrBaseUnknown*>(new HybridConstraint); }, &CastHybrid, true);
    // Represented as a geometry connection in its view (what the dimension's numerical properties make for it),
    // not as the 2D constraint it also is, unless the journal answers.
    if (!TestRepresentationJournal::Attached())
        KyrDictionary::AttachFake(
            "TestGeometryConnection", IID_KyrIDrwDimRepresentation,
            [] { return static_cast<KyrBaseUnknown*>(nullptr); }, [](KyrBaseUnknown*) -> void* { return nullptr; },
            true);
    // Skipped when the library has no such handler registered. Otherwise its create function is
    // copied into the new entry, so the object made is the library's own and CastHandler merely
    // decides whether it is answered.
    if (const KyrDictionaryEntry* handler = LibraryHandler())
        KyrDictionary::AttachFake(
            "TestGeometryConnection", IID_KyrIAnnDimConstraintGeomHandler,
            [create = handler->create] { return create(); }, &CastHandler, true);
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIAnnGeometryConnectionServices,
        [] { return static_cast<KyrBaseUnknown*>(new ConnectionServices); },
        &KyrCastTo<KyrIAnnGeometryConnectionServices, ConnectionServices>);
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIBuild, [] { return static_cast<KyrBaseUnknown*>(new ConnectionBuild); },
        &KyrCastTo<KyrIBuild, ConnectionBuild>);
}

// Replaces the earlier list, so an empty vector makes ListValueParameters answer null with count
// 0. GetValueParameter reads another field and is not changed by this.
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
    // The source's data are copied at the first access to the pasted connection, and later changes
    // to the source do not follow. If the source has no record yet, the new one starts from the
    // defaults, so set up the source before touching the paste.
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

// Null is returned for several reasons and does not mean that nothing changed: with a null pointed
// object the attribute has already been added. The connection is then a proxy without a link, for
// which GetProxyLink gives S_FALSE and GetResolvedConnection E_FAIL.
PLMIContextualLink_var SetProxyLink(KyrBaseUnknown* connection, PLMIOmbVirtualObjectDescriptor* pointed,
                                    PLMIOmbVirtualObjectDescriptor* context) {
    KyrISpecObject_var feature(connection);
    if (!feature) return nullptr;
    KyrSmartPtr<KyrISpecAttribute> attribute = KyrAdopt(feature->AddAttribute(kProxyRole, KyrSpecKindLink));
    if (!attribute) return nullptr;
    if (!pointed) return nullptr;
    PLMIContextualLink_var link = KyrAdopt(PLMContextualLinks::NewLink(pointed, context));
    KyrISpecAttrAccess_var access(connection);
    // The key can be had only once the attribute exists, so this has to follow AddAttribute.
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kProxyRole));
    access->SetLink(key, link.get());
    return link;
}
}  // namespace TestGeometryConnection
