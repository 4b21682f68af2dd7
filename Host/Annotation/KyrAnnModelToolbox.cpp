/*
 * Looks up what belongs to a drawing's features and logs modeler events. The Dispatch methods and
 * their siblings are thin calls of Record, which adds the kind and the object's implementation to
 * session state; Dispatched and DispatchedFor read that log, and SetFailing makes chosen kinds
 * fail before they reach it. Geometry connections and definitions are maps in the same state.
 * DeleteSpec also changes the model, and the standard and view lookups climb from a feature to its
 * container or fathers.
 */
#include "KyrAnnModelToolbox.h"

#include <map>

#include "KyrHostSession.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwConnector.h"
#include "LifeCycleObject.h"
#include "KyrSpecObject.h"

namespace {
struct KyrAnnDispatchState : KyrSessionState {
    std::vector<KyrAnnDispatchRecord> records;
    std::vector<std::string> failing;
    // Geometry connections and definitions of annotations, by implementation.
    std::map<KyrBaseUnknown*, KyrBaseUnknown_var> connections, definitions;
};

// The null check comes first, so a null object answers E_INVALIDARG even for a kind set to fail. A
// failing kind leaves no record.
HRESULT Record(const char* kind, KyrBaseUnknown* object) {
    if (!object) return E_INVALIDARG;
    KyrAnnDispatchState& state = KyrHostSession::State<KyrAnnDispatchState>();
    for (const std::string& failing : state.failing)
        if (failing == kind) return E_FAIL;
    // Storing the implementation makes records comparable whichever interface of the object the
    // caller passed.
    state.records.push_back({kind, object->GetImpl()});
    return S_OK;
}

// The drawing of an object: a drawing container leads to its drawing itself, a feature through its container.
KyrIDrawing_var DrawingOf(KyrBaseUnknown* object) {
    if (!object) return nullptr;
    KyrIDrwAccessContainer_var access(object);
    if (!access) {
        KyrISpecObject_var feature(object);
        if (!feature) return nullptr;
        // The getter's result is adopted, so the smart pointer takes over its reference instead of
        // adding one.
        KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
        access = container.get();
    }
    if (!access) return nullptr;
    return KyrAdopt(access->GetDrawing());
}
}  // namespace

KyrBaseUnknown_var KyrAnnModelToolbox::GetStandard(KyrBaseUnknown* object) {
    KyrIDrawing_var drawing = DrawingOf(object);
    if (!drawing) return nullptr;
    KyrISpecObject_var standard = KyrAdopt(drawing->GetStandard());
    return KyrBaseUnknown_var(standard.get());
}

HRESULT KyrAnnModelToolbox::GetStandard(KyrBaseUnknown* object, KyrIDrwStandard_var& standard) {
    standard = nullptr;
    KyrIDrawing_var drawing = DrawingOf(object);
    if (!drawing) return E_FAIL;
    KyrISpecObject_var feature = KyrAdopt(drawing->GetStandard());
    // Null when the drawing has no standard, and the call still succeeds: only a missing drawing
    // is a failure here.
    standard = feature.get();
    return S_OK;
}

// A feature is recorded before it is removed, so a kind set to fail stops the deletion with the
// model unchanged.
HRESULT KyrAnnModelToolbox::DeleteSpec(KyrBaseUnknown* feature) {
    KyrISpecObject_var spec(feature);
    if (!spec) {
        // A drafting connector is deleted as the host removes it; recorded.
        KyrIDrwConnector_var connector(feature);
        if (!connector) return E_INVALIDARG;
        if (LifeCycleObject_var life{connector.get()}) life->remove(0);
        return Record("DeleteSpec", connector.get());
    }
    // A deletion told to fail leaves the feature where it is.
    if (FAILED(Record("DeleteSpec", spec.get()))) return E_FAIL;
    // A deleted feature first leaves its father, so that its removal runs as that of a detached feature.
    if (KyrSpecObject* held = KyrSpecObject::FromComponent(spec.get())) held->LeaveFather();
    spec->remove(0);
    return S_OK;
}

HRESULT KyrAnnModelToolbox::DispatchModify(KyrBaseUnknown* object) {
    return Record("Modify", object);
}

HRESULT KyrAnnModelToolbox::DeactivateComponent(KyrBaseUnknown* component) {
    return Record("Deactivate", component);
}

HRESULT KyrAnnModelToolbox::ActivateComponent(KyrBaseUnknown* component) {
    return Record("Activate", component);
}

HRESULT KyrAnnModelToolbox::DispatchDelete(KyrBaseUnknown* object) {
    return Record("Delete", object);
}

HRESULT KyrAnnModelToolbox::DispatchCreate(KyrBaseUnknown* feature) {
    return Record("Create", feature);
}

// Kinds add up: after "Create" and then "Modify", both fail until a null kind clears the list. The
// match is on the exact name, so "Delete" does not affect "DeleteSpec".
void KyrAnnModelToolbox::SetFailing(const char* kind) {
    std::vector<std::string>& failing = KyrHostSession::State<KyrAnnDispatchState>().failing;
    if (!kind) return failing.clear();
    failing.push_back(kind);
}

HRESULT KyrAnnModelToolbox::ConnectME(KyrBaseUnknown* feature) {
    return Record("ConnectME", feature);
}

HRESULT KyrAnnModelToolbox::Get2DPresentationContext(KyrBaseUnknown* object,
                                                     KyrIAnn2DPresentationContext_var& context) {
    context = nullptr;
    KyrISpecObject_var feature(object);
    if (!feature) return E_FAIL;
    // The nearest father that is a view (a leader's father is its annotation, for example).
    for (KyrISpecObject_var father = KyrAdopt(feature->GetFather()); father; father = KyrAdopt(father->GetFather())) {
        context = father.get();
        if (context) return S_OK;
    }
    return E_FAIL;
}

HRESULT KyrAnnModelToolbox::GetAnnotationSet(KyrBaseUnknown*, KyrBaseUnknown_var& set) {
    set = nullptr;
    return E_FAIL;
}

const std::vector<KyrAnnDispatchRecord>& KyrAnnModelToolbox::Dispatched() {
    return KyrHostSession::State<KyrAnnDispatchState>().records;
}

// Builds a new list on each call; an object dispatched twice for the kind appears twice.
std::vector<KyrBaseUnknown*> KyrAnnModelToolbox::DispatchedFor(const char* kind) {
    std::vector<KyrBaseUnknown*> objects;
    for (const KyrAnnDispatchRecord& record : Dispatched())
        if (record.kind == kind) objects.push_back(record.object);
    return objects;
}

HRESULT KyrAnnModelToolbox::GetGeometryConnection(KyrBaseUnknown* object, KyrBaseUnknown_var& connection) {
    connection = nullptr;
    if (!object) return E_INVALIDARG;
    auto& connections = KyrHostSession::State<KyrAnnDispatchState>().connections;
    auto found = connections.find(object->GetImpl());
    if (found != connections.end()) connection = found->second;
    // S_FALSE passes a SUCCEEDED test, so a caller that needs a connection must check the pointer
    // too.
    return connection ? S_OK : S_FALSE;
}

HRESULT KyrAnnModelToolbox::SetGeometryConnection(KyrBaseUnknown* object, KyrBaseUnknown* connection) {
    // Recording first covers both the null check and a kind set to fail; in either case the stored
    // connection stays as it was.
    if (const HRESULT hr = Record("SetGeometryConnection", object); FAILED(hr)) return hr;
    auto& connections = KyrHostSession::State<KyrAnnDispatchState>().connections;
    if (connection)
        connections[object->GetImpl()] = connection;
    else
        connections.erase(object->GetImpl());
    return S_OK;
}

HRESULT KyrAnnModelToolbox::GetDefinition(KyrBaseUnknown* object, KyrIAnnAnnotation_var& definition) {
    definition = nullptr;
    if (!object) return E_INVALIDARG;
    auto& definitions = KyrHostSession::State<KyrAnnDispatchState>().definitions;
    auto found = definitions.find(object->GetImpl());
    if (found != definitions.end()) definition = found->second.get();
    // Unlike the geometry connection, a missing definition still answers S_OK, so only the pointer
    // tells the two cases apart.
    return S_OK;
}

HRESULT KyrAnnModelToolbox::SetDefinition(KyrBaseUnknown* object, KyrBaseUnknown* definition) {
    if (!object) return E_INVALIDARG;
    // Replaces an earlier definition without recording an event. A null one stays as a null entry,
    // which reads back the same as none.
    KyrHostSession::State<KyrAnnDispatchState>().definitions[object->GetImpl()] = definition;
    return S_OK;
}
