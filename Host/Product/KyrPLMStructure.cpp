/*
 * Builds product structures and answers questions about them. NewInstance, AddShape and
 * RemoveShape take plain KyrBaseUnknown pointers and reach the KyrPLMReference behind them through
 * GetImpl and dynamic_cast. Instances and shapes are stored in the reference itself, but documents
 * go into one list shared by the whole session, which AddRepresentation fills and
 * ListRepresentations filters by reference.
 */
#include "KyrPLMStructure.h"

#include "KyrHostSession.h"
#include "KyrILinkableObject.h"
#include "KyrPrdComponents.h"
#include "PLMVirtualObjectDescriptor.h"

KyrImplementClass(KyrPLMReference, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrPLMInstance, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrPLMPublication, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// The documents placed under references, in order.
struct Representations : KyrSessionState {
    // An entry keeps its document alive as long as the session state holds it, but does not keep
    // the reference alive.
    std::vector<std::pair<KyrBaseUnknown_WR, KyrBaseUnknown_var>> documents;  // (reference, document)
};
}  // namespace

void* KyrPLMReference::QueryOwnInterface(const KyrIID& iid) {
    // Each interface is a base with its own address, and void* drops the type. The cast must
    // therefore name the very interface asked for, or the caller would use the wrong method table.
    if (iid == IID_KyrIPLMComponent) return static_cast<KyrIPLMComponent*>(this);
    if (iid == IID_KyrIPLMNavReference) return static_cast<KyrIPLMNavReference*>(this);
    if (iid == IID_KyrIPnxObject) return static_cast<KyrIPnxObject*>(this);
    if (iid == IID_KyrIHvzAssemblyManager) return static_cast<KyrIHvzAssemblyManager*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrPLMReference::ListInstances(KyrListValKyrBaseUnknown_var& instances) {
    instances = _instances;
    return S_OK;
}

HRESULT KyrPLMReference::ListRepresentations(KyrListValKyrBaseUnknown_var& representations) {
    representations = KyrListValKyrBaseUnknown_var();
    // The list mixes the documents of all references, so entries are matched by object address.
    // With A under R, B under S and C under R, asking R gives A, C. The comparison works because
    // AddRepresentation stores the pointer from GetImpl, not the one it was handed.
    for (auto& entry : KyrHostSession::State<Representations>().documents)
        if (entry.first.Raw() == static_cast<KyrBaseUnknown*>(static_cast<KyrIPLMComponent*>(this)))
            representations.Append(entry.second);
    return S_OK;
}

void* KyrPLMInstance::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPLMComponent) return static_cast<KyrIPLMComponent*>(this);
    if (iid == IID_KyrIPLMNavInstance) return static_cast<KyrIPLMNavInstance*>(this);
    if (iid == IID_KyrIPnxObject) return static_cast<KyrIPnxObject*>(this);
    if (iid == IID_KyrIPrdObject) return static_cast<KyrIPrdObject*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrPLMInstance::GetAggregatingReference(KyrBaseUnknown_var& reference) {
    // An instance made without an aggregating reference ends up with null here, and so answers
    // E_FAIL.
    reference = KyrBaseUnknown_var(_aggregating.Raw());
    return reference ? S_OK : E_FAIL;
}

HRESULT KyrPLMInstance::GetInstantiatedReference(KyrBaseUnknown_var& reference) {
    reference = _instantiated;
    return reference ? S_OK : E_FAIL;
}

void* KyrPLMPublication::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIPLMPublication) return static_cast<KyrIPLMPublication*>(this);
    if (iid == IID_KyrIPnxObject) return static_cast<KyrIPnxObject*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

// Shapes are compared by implementation object, so the caller may pass a different interface
// pointer from the one added. One call removes one entry: from A, B, A, removing A leaves B, A. A
// null shape matches nothing.
void KyrPLMReference::RemoveShape(KyrBaseUnknown* shape) {
    for (auto at = _shapes.begin(); at != _shapes.end(); ++at)
        if (shape && at->get() && at->get()->GetImpl() == shape->GetImpl()) {
            // Erasing invalidates the iterator, so the loop must end here and not go on to the
            // increment.
            _shapes.erase(at);
            return;
        }
}

KyrBaseUnknown* KyrPLMPublication::GetPublishedObject() {
    // The raw pointer returned must carry its own reference; without this, the caller's release
    // would use up the one _published holds.
    if (_published) _published->AddRef();
    return _published.get();
}

namespace KyrPLMStructure {
KyrBaseUnknown_var NewReference(const char* name) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIPLMComponent*>(new KyrPLMReference(name))));
}

KyrBaseUnknown_var NewInstance(KyrBaseUnknown* aggregating, KyrBaseUnknown* instantiated, const char* name,
                               const KyrMathTransformation& placement) {
    KyrBaseUnknown_var instance = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<KyrIPLMComponent*>(new KyrPLMInstance(name, aggregating, instantiated, placement))));
    // An instance whose aggregating object is null or no KyrPLMReference is still made and
    // returned, but no reference lists it.
    auto* reference = aggregating ? dynamic_cast<KyrPLMReference*>(aggregating->GetImpl()) : nullptr;
    // From here the reference holds the instance too, so it outlives the caller's pointer.
    if (reference) reference->AddInstance(instance.get());
    return instance;
}

void AddRepresentation(KyrBaseUnknown* reference, KyrBaseUnknown* document) {
    if (!reference || !document) return;
    // Two records are made: KyrPrdComponents receives the document's place, and the session list
    // below is what ListRepresentations reads. A change to one must keep the other in step.
    KyrPrdComponents::Place(document, reference);
    KyrHostSession::State<Representations>().documents.emplace_back(KyrBaseUnknown_WR(reference->GetImpl()),
                                                                     KyrBaseUnknown_var(document));
}

void AddShape(KyrBaseUnknown* reference, KyrBaseUnknown* shape) {
    // The null test comes first because GetImpl is called on the pointer.
    if (auto* own = reference ? dynamic_cast<KyrPLMReference*>(reference->GetImpl()) : nullptr) own->AddShape(shape);
}

void RemoveShape(KyrBaseUnknown* reference, KyrBaseUnknown* shape) {
    if (auto* own = reference ? dynamic_cast<KyrPLMReference*>(reference->GetImpl()) : nullptr)
        own->RemoveShape(shape);
}

KyrBaseUnknown_var NewPublication(const char* name, KyrBaseUnknown* published) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIPLMPublication*>(
        new KyrPLMPublication(name, published))));
}

PLMIOmbVirtualObjectDescriptor_var NewDescriptor(const std::vector<KyrBaseUnknown*>& path, KyrBaseUnknown* leaf,
                                                 KyrBaseUnknown* root) {
    // The concrete type is kept until the end because SetPath and SetRoot are called on it before
    // it is narrowed to the interface.
    auto* made = new PLMVirtualObjectDescriptor(leaf);
    KyrListValKyrBaseUnknown_var instances;
    // The order of the path is kept: a path of I1, I2 gives the list I1, I2, with the instance
    // nearest the root first.
    for (KyrBaseUnknown* instance : path) instances.Append(KyrBaseUnknown_var(instance));
    made->SetPath(instances);
    // The root is handed over whether or not the path is empty, and is null when the caller gave
    // none.
    made->SetRoot(root);
    return KyrAdopt(static_cast<PLMIOmbVirtualObjectDescriptor*>(made));
}
}  // namespace KyrPLMStructure
