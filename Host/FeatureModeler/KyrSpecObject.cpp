/*
 * Holds a feature's named attributes as typed values and runs its tree of components, its update
 * and its removal. Reads and writes come with a key, which Find turns into an attribute and
 * ReadSlot or WriteSlot into one value; component writes then go through StoreComponent, which
 * also sets the child's father. Update, IsUpToDate, Remove and remove first hand over to an
 * extension of the late type when there is one, and the methods with Now in their name do the
 * feature's own part. A removed feature stays a valid object for whoever holds it, but WriteSlot
 * refuses it.
 */
#include "KyrSpecObject.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "KyrAnnElementInContext.h"
#include "KyrComponentCast.h"
#include "KyrSpecRefusedWrites.h"
#include "KyrDelete.h"
#include "KyrDictionary.h"
#include "KyrDrwStandardAnnData.h"
#include "KyrEventSubscriber.h"
#include "KyrHostSession.h"
#include "KyrIBuild.h"
#include "KyrIDescendants.h"
#include "KyrMetaClass.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObjectExt.h"
#include "LifeCycleObject.h"
#include "PLMIContextualLink.h"

KyrImplementClass(KyrSpecObject, Implementation, KyrISpecObject, KyrNull);

// The attribute object GetAttribute answers: reads through the feature's attribute access.
class KyrSpecAttributeView : public KyrISpecAttribute {
public:
    // The view keeps a key and not the attribute itself, so a view of an attribute removed since
    // then answers type 0 and size 0.
    KyrSpecAttributeView(KyrSpecObject* feature, const char* name) : _feature(feature), _key(KyrSpecInternKey(name)) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrISpecAttribute ? static_cast<KyrISpecAttribute*>(this) : nullptr;
    }
    const char* GetName() override { return _key->GetName(); }
    int GetType() override { return _feature->GetType(_key); }
    int GetListType() override { return _feature->GetListType(_key); }
    int GetListSize() override { return _feature->GetListSize(_key); }
    // Position turns the view's index into the access's. For a single attribute 1 becomes 0, while
    // 2 stays 2 and reads as nothing; for a list the index goes through unchanged.
    int GetInteger(int index) override { return _feature->GetInteger(_key, Position(index)); }
    double GetDouble(int index) override { return _feature->GetDouble(_key, Position(index)); }
    KyrUnicodeString GetString(int index) override { return _feature->GetString(_key, Position(index)); }
    KyrISpecObject* GetSpecObject(int index) override { return _feature->GetSpecObject(_key, Position(index)); }

private:
    // Position 1 of a single attribute is the attribute itself.
    int Position(int index) { return GetType() == KyrSpecKindList ? index : (index == 1 ? 0 : index); }
    // Held by reference, so the view stays usable after its caller has let the feature go.
    KyrSmartPtr<KyrSpecObject> _feature;
    KyrISpecAttrKey* _key;
};

namespace {
// The kinds that a single attribute or a list element may have. A list is not among them, so
// DefineAttribute refuses a list of lists.
bool IsValueKind(int kind) {
    switch (kind) {
        case KyrSpecKindDouble:
        case KyrSpecKindOctet:
        case KyrSpecKindParameter:
        case KyrSpecKindString:
        case KyrSpecKindLink:
        case KyrSpecKindComponent:
        case KyrSpecKindInteger:
            return true;
        default:
            return false;
    }
}
// The kinds read and written as objects. A component or parameter is held by the feature and gets
// it as father; a link just points at its target.
bool IsObjectKind(int kind) {
    return kind == KyrSpecKindLink || kind == KyrSpecKindComponent || kind == KyrSpecKindParameter;
}
}  // namespace

KyrSpecObject::KyrSpecObject(const char* type, const char* name) : _type(type ? type : ""), _name(name ? name : "") {}

namespace {
// The writes refused by the test hook: a feature and an attribute key each.
std::vector<std::pair<const KyrSpecObject*, KyrISpecAttrKey*>>& RefusedWrites() {
    static std::vector<std::pair<const KyrSpecObject*, KyrISpecAttrKey*>> refused;
    return refused;
}
// The session's refusals by late type: writes of an attribute (a count of them, every one when negative) and the
// attribute access withheld.
struct TypeRefusals : KyrSessionState {
    std::map<std::pair<std::string, std::string>, int> writes;
    std::set<std::string> withheldAccess;
};
bool RefusedByType(const std::string& type, KyrISpecAttrKey* key) {
    // Outside a session nothing is refused, and the session's state is not touched.
    if (!KyrHostSession::IsOpen() || !key) return false;
    auto& writes = KyrHostSession::State<TypeRefusals>().writes;
    if (writes.empty()) return false;
    auto found = writes.find({type, key->GetName()});
    if (found == writes.end() || found->second == 0) return false;
    // Asking uses up a refusal: a count of 2 refuses the next two writes and ends at 0, which
    // refuses none. A negative count stays as it is.
    if (found->second > 0) --found->second;
    return true;
}
bool IsRefused(const KyrSpecObject* feature, KyrISpecAttrKey* key) {
    auto& refused = RefusedWrites();
    // The refusals of single features are looked at first, so a write stopped here does not use up
    // a count of its type.
    if (!refused.empty() && std::find(refused.begin(), refused.end(), std::make_pair(feature, key)) != refused.end())
        return true;
    return RefusedByType(feature->Type(), key);
}
bool AttrAccessWithheld(const std::string& type) {
    if (!KyrHostSession::IsOpen()) return false;
    const auto& withheld = KyrHostSession::State<TypeRefusals>().withheldAccess;
    return !withheld.empty() && withheld.count(type) != 0;
}
}  // namespace

// Works by names, so it can be set before a feature of the type exists. A later call for the same
// pair replaces the count, and 0 lifts the refusal.
void KyrSpecRefuseWritesOfType(const char* lateType, const char* attribute, int writes) {
    if (!lateType || !attribute) return;
    KyrHostSession::State<TypeRefusals>().writes[{lateType, attribute}] = writes;
}

void KyrSpecWithholdAttrAccess(const char* lateType, bool withheld) {
    if (!lateType) return;
    auto& types = KyrHostSession::State<TypeRefusals>().withheldAccess;
    if (withheld)
        types.insert(lateType);
    else
        types.erase(lateType);
}

// False when the component is no host feature; true otherwise, even if the refusal was already as
// asked. The pair is compared by address, so it applies to writes made with this very key object.
bool KyrSpecRefuseWrites(KyrBaseUnknown* feature, KyrISpecAttrKey* key, bool refused) {
    const KyrSpecObject* object = KyrSpecObject::FromComponent(feature);
    if (!object) return false;
    auto& list = RefusedWrites();
    auto found = std::find(list.begin(), list.end(), std::make_pair(object, key));
    if (refused && found == list.end()) list.emplace_back(object, key);
    if (!refused && found != list.end()) list.erase(found);
    return true;
}

HRESULT KyrSpecObject::SetResultBody(KyrBody* body) {
    if (!body) return E_INVALIDARG;
    _result = KyrBody_var(body);
    return S_OK;
}

HRESULT KyrSpecObject::GetBodyResult(KyrBody_var& body) {
    body = _result;
    return body ? S_OK : E_FAIL;
}

KyrSpecObject::~KyrSpecObject() {
    auto& refused = RefusedWrites();
    // The list outlives the feature and compares addresses, so an entry left behind could match a
    // later feature made at the same address.
    std::erase_if(refused, [this](const auto& entry) { return entry.first == this; });
    // Children that someone else still holds must not keep this feature as their father.
    for (Attribute& attribute : _attributes)
        for (KyrSpecValue& value : attribute.values) ClearValue(value);
}

void* KyrSpecObject::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrISpecObject) return static_cast<KyrISpecObject*>(this);
    if (iid == IID_KyrISpecAttrAccess)
        return AttrAccessWithheld(_type) ? nullptr : static_cast<KyrISpecAttrAccess*>(this);
    if (iid == IID_KyrILinkableObject) return static_cast<KyrILinkableObject*>(this);
    if (iid == IID_KyrIProperty) return static_cast<KyrIProperty*>(this);
    if (iid == IID_KyrISpecEvents) return static_cast<KyrISpecEvents*>(this);
    if (iid == IID_KyrIMfScopeAccess) return static_cast<KyrIMfScopeAccess*>(this);
    if (iid == IID_KyrIMmiUseGeometricalElement) return static_cast<KyrIMmiUseGeometricalElement*>(this);
    // A feature that keeps a list of children answers its descendants.
    if (iid == IID_KyrIDescendants) return KyrSpecDescendantsOf(this);
    // Drafting annotations, dimensions and dimension systems are annotations of the annotation modeler.
    if (iid == IID_KyrIAnnAnnotation && IsAnnotationType(_type.c_str())) return static_cast<KyrIAnnAnnotation*>(this);
    // They are placed in the view among their fathers.
    if (iid == IID_KyrIAnnEltInContext && IsAnnotationType(_type.c_str())) return KyrAnnElementInContext::Of(this);
    // A drawing's standard gives the annotation data of its name.
    if (iid == IID_KyrIDftAnnDataFromStd && _type == "DrwStandard") return KyrDrwStandardAnnData::Of(this);
    return nullptr;
}

// Looks along the whole chain of the late type, so a type derived from DrwDimension counts as an
// annotation as well.
bool KyrSpecObject::IsAnnotationType(const char* lateType) {
    for (const std::string& type : KyrDictionary::GetLateTypeChain(lateType))
        if (type == "DrwAnnotation" || type == "DrwDimension" || type == "DrwDimSystem") return true;
    return false;
}

KyrSpecObject* KyrSpecObject::FromComponent(KyrBaseUnknown* component) {
    return KyrComponentCast<KyrSpecObject>(component);
}

KyrSpecObject* KyrSpecObject::Father() const {
    return _father.Feature();
}

// Unlike Father, this adds a reference that the caller has to release. GetDocument,
// GetFeatContainer and GetReference do the same.
KyrISpecObject* KyrSpecObject::GetFather() {
    KyrSpecObject* father = _father.Feature();
    if (!father) return nullptr;
    father->AddRef();
    return father;
}

// Null before the feature is added to a container and after its removal, so callers test the
// answer.
KyrSpecContainer* KyrSpecObject::Container() const {
    return KyrSpecContainer::FromComponent(_container.Raw());
}

KyrSpecDocument* KyrSpecObject::Document() const {
    KyrSpecContainer* container = Container();
    return container ? container->Document() : nullptr;
}

KyrBaseUnknown* KyrSpecObject::GetDocument() {
    KyrSpecDocument* document = Document();
    if (!document) return nullptr;
    document->AddRef();
    return document;
}

void KyrSpecObject::SetContainer(KyrSpecContainer* container) {
    _container.Set(container);
}

KyrBaseUnknown* KyrSpecObject::GetFeatContainer() {
    KyrSpecContainer* container = Container();
    if (!container) return nullptr;
    container->AddRef();
    return container;
}

KyrISpecObject* KyrSpecObject::GetReference() {
    if (!_reference) return nullptr;
    _reference->AddRef();
    return _reference.get();
}

void KyrSpecObject::SetReference(KyrISpecObject* reference) {
    _reference = reference;
}

// Makes a new view on each call, which belongs to the caller; two calls for one name give two
// objects that read the same attribute.
KyrISpecAttribute* KyrSpecObject::GetAttribute(const char* name) {
    if (!name) return nullptr;
    const size_t length = std::strlen(name);
    for (Attribute& attribute : _attributes)
        if (attribute.name.size() == length && std::memcmp(attribute.name.data(), name, length) == 0)
            return new KyrSpecAttributeView(this, name);
    return nullptr;
}

// A name that is already defined is left untouched and answers true, even when the kind or quality
// asked for differs.
bool KyrSpecObject::DefineAttribute(const char* name, int kind, int elementKind, int quality) {
    if (!name || !*name) return false;
    for (Attribute& attribute : _attributes)
        if (attribute.name == name) return true;
    // A list is checked by its element kind, a single attribute by its own. A list (25) of doubles
    // (7) passes and a list of lists is refused; for a single double an element kind is ignored
    // and stored as 0.
    if (kind == KyrSpecKindList ? !IsValueKind(elementKind) : !IsValueKind(kind)) return false;
    Attribute attribute;
    attribute.name = name;
    attribute.kind = kind;
    attribute.elementKind = kind == KyrSpecKindList ? elementKind : 0;
    attribute.quality = quality;
    // A single attribute has one slot from the start, valued or not, and other methods read
    // values[0] without a test because of it. A list starts empty.
    if (kind != KyrSpecKindList) attribute.values.resize(1);
    _attributes.push_back(std::move(attribute));
    AttributesChanged();
    return true;
}

KyrISpecAttribute* KyrSpecObject::AddAttribute(const char* name, int kind, int quality, int elementKind) {
    // Comparing the sizes tells a new attribute from one that was there. Going from 3 to 4 marks
    // the last one local; staying at 3 means the startup's attribute keeps its mark and just gets
    // a view.
    size_t before = _attributes.size();
    if (!DefineAttribute(name, kind, elementKind, quality)) return nullptr;
    if (_attributes.size() > before) _attributes.back().local = true;
    return new KyrSpecAttributeView(this, name);
}

bool KyrSpecObject::IsLocalAttribute(const char* name) const {
    if (!name) return false;
    for (const Attribute& attribute : _attributes)
        if (attribute.name == name) return attribute.local;
    return false;
}

// Answers -1 for a null or unknown name.
int KyrSpecObject::AttributeQuality(const char* name) const {
    for (const Attribute& attribute : _attributes)
        if (name && attribute.name == name) return attribute.quality;
    return -1;
}

// An attribute given by the startup is refused with E_FAIL, the same answer as for an unknown
// name.
HRESULT KyrSpecObject::RemoveLocalAttribute(const char* name) {
    for (auto at = _attributes.begin(); name && at != _attributes.end(); ++at)
        if (at->name == name) {
            if (!at->local) return E_FAIL;
            // The attributes behind this one move down by one place, which is why Find compares
            // the key before it trusts a remembered index.
            _attributes.erase(at);
            AttributesChanged();
            return S_OK;
        }
    return E_FAIL;
}

HRESULT KyrSpecObject::Build() {
    // Counts the attempts, including those that fail or find nothing to build.
    ++_builds;
    KyrIBuild_var build(static_cast<KyrISpecObject*>(this));
    // A feature whose type answers no KyrIBuild counts as built, so UpdateNow marks it up to date.
    return build ? build->Build() : S_OK;
}

namespace {
// The library's extension that gives a feature of this late type its feature-level behaviour: the one registered
// for KyrISpecObject on the type or a parent (KyrSpecObjectEntry); null when none.
KyrSpecObjectExt* FeatureExtension(KyrSpecObject* feature) {
    for (const std::string& type : KyrDictionary::GetLateTypeChain(feature->GetLateType())) {
        const KyrDictionaryEntry* entry = KyrDictionary::Find(type.c_str(), IID_KyrISpecObject);
        if (!entry || !entry->meta || !entry->create) continue;
        KyrMetaClass* meta = entry->meta();
        // Passes over an entry whose class the feature already is or derives from, since that
        // names the feature's own implementation and not an extension of it.
        if (!meta || feature->GetMetaObject()->IsAKindOf(meta)) continue;
        // The first usable entry ends the search. If its object is no KyrSpecObjectExt the answer
        // is null, and the callers fall back on the feature's own behaviour.
        return dynamic_cast<KyrSpecObjectExt*>(feature->GetOrCreateExtension(meta, entry->create));
    }
    return nullptr;
}
}  // namespace

void KyrSpecObject::Update(KyrBaseUnknown* domain) {
    if (KyrSpecObjectExt* extension = _removed ? nullptr : FeatureExtension(this)) {
        // Holds the feature during the call, in case the extension's work lets go of the last
        // other reference.
        KyrSmartPtr<KyrSpecObject> keep(this);
        extension->Update(domain);
        return;
    }
    UpdateNow(domain);
}

// The feature's own part of an update. BeforeUpdate runs even when the feature is up to date, and
// before the flag is read, so it can still call for a rebuild by clearing the flag.
void KyrSpecObject::UpdateNow(KyrBaseUnknown*) {
    ++_updates;
    BeforeUpdate();
    if (_upToDate) return;
    // A failed build leaves the feature to be built again.
    if (SUCCEEDED(Build())) _upToDate = true;
}

void KyrSpecObject::SetUpToDate(int upToDate) {
    _upToDate = upToDate != 0;
    AfterSetUpToDate();
}

int KyrSpecObject::IsUpToDate(KyrBaseUnknown* domain) {
    if (KyrSpecObjectExt* extension = _removed ? nullptr : FeatureExtension(this)) return extension->IsUpToDate(domain);
    return IsUpToDateNow(domain);
}

// BeforeIsUpToDate comes before the flag is read, so what it changes shows in this answer.
int KyrSpecObject::IsUpToDateNow(KyrBaseUnknown*) {
    BeforeIsUpToDate();
    return _upToDate ? 1 : 0;
}

// Clears the flag without calling AfterSetUpToDate, unlike SetUpToDate(0).
void KyrSpecObject::MarkForRebuild() {
    _upToDate = false;
}

HRESULT KyrSpecObject::Remove(KyrISpecObject* child, int mode) {
    // A feature extension of the feature's type takes part in the removal of a child and ends with the feature's
    // own.
    if (KyrSpecObjectExt* extension = _removed ? nullptr : FeatureExtension(this)) {
        KyrSmartPtr<KyrSpecObject> keep(this);
        return extension->Remove(child, mode);
    }
    return RemoveChildNow(child, mode);
}

HRESULT KyrSpecObject::RemoveChildNow(KyrISpecObject* child, int mode) {
    KyrSpecObject* feature = FromComponent(child);
    // Direct children alone are accepted: with A holding B and B holding C, asking A to remove C
    // gives E_INVALIDARG.
    if (!feature || feature->Father() != this) return E_INVALIDARG;
    feature->remove(mode);
    return S_OK;
}

// Gives pointers into the value vectors. They go stale as soon as a list or the attributes grow or
// shrink, so use them at once or collect again.
void KyrSpecObject::CollectValues(std::vector<KyrSpecValue*>& values) {
    for (Attribute& attribute : _attributes)
        for (KyrSpecValue& value : attribute.values) values.push_back(&value);
}

void KyrSpecObject::remove(int mode) {
    if (_removed) return;
    // A life-cycle extension of the feature's type takes part in the removal and ends with the feature's own.
    void* answered = nullptr;
    // The feature is not marked as removed yet when the extension runs, so the extension has to
    // end with RemoveNow; calling remove would lead back here. The query's reference is adopted
    // and goes with the variable.
    if (SUCCEEDED(QueryInterface(IID_LifeCycleObject, &answered)) && answered) {
        LifeCycleObject_var lifeCycle = KyrAdopt(static_cast<LifeCycleObject*>(answered));
        lifeCycle->remove(mode);
        return;
    }
    RemoveNow(mode);
}

// The feature's own removal: children first, then its values, its father and its container, and
// last the deletion event.
void KyrSpecObject::RemoveNow(int mode) {
    if (_removed) return;
    // The father and the container may hold the last references, and the object is still needed
    // for the callbacks at the end.
    KyrSmartPtr<KyrSpecObject> keep(this);
    // Runs while attributes, father and container are still in place.
    OnRemove();
    // Set before the children go, so a removal that comes back to this feature returns at once and
    // WriteSlot refuses new values.
    _removed = true;
    // The components go with their holder, each detached from it first.
    std::vector<KyrSpecValue*> values;
    CollectValues(values);
    // The children are gathered as references before the first one is removed, so the loop does
    // not depend on the slots or on their staying in place.
    std::vector<KyrSmartPtr<KyrSpecObject>> children;
    for (KyrSpecValue* value : values)
        if (KyrSpecObject* child = FromComponent(value->component)) children.emplace_back(child);
    for (auto& child : children) {
        // Without a father the child does not call ForgetComponent on this feature; the slots are
        // cleared together below.
        if (child->Father() == this) child->_father.Set(nullptr);
        child->remove(mode);
    }
    // Collected again because the removal of the children can run code that changes the value
    // vectors.
    values.clear();
    CollectValues(values);
    for (KyrSpecValue* value : values) ClearValue(*value);
    // Leave the father, then the container.
    if (KyrSpecObject* father = Father()) father->ForgetComponent(this);
    _father.Set(nullptr);
    if (KyrSpecContainer* container = Container()) container->ForgetFeature(this);
    _container.Set(nullptr);
    // Those who follow the feature's deletion hear of it once it is gone.
    auto deleted = KyrAdopt(new KyrDelete);
    KyrDispatchCallbacks(static_cast<KyrBaseUnknown*>(this), GetDeletionEventName(), deleted.get());
}

// Takes the feature out of its father without removing it: it keeps its values and stays in its
// container. The local reference covers the moment when the father gives up its own.
void KyrSpecObject::LeaveFather() {
    KyrSpecObject* father = Father();
    if (!father) return;
    KyrSmartPtr<KyrSpecObject> keep(this);
    father->ForgetComponent(this);
    _father.Set(nullptr);
}

// A list loses the element, and those behind it move up: forgetting B in A, B, C leaves A, C with
// C at position 2. A single attribute keeps its slot, now empty. For a list the child's father is
// not reset here; both callers do that afterwards.
void KyrSpecObject::ForgetComponent(KyrSpecObject* child) {
    auto holds = [child](const KyrSpecValue& value) { return value.component && value.component->GetImpl() == child; };
    for (Attribute& attribute : _attributes) {
        if (attribute.kind == KyrSpecKindList)
            std::erase_if(attribute.values, holds);
        else if (holds(attribute.values[0]))
            ClearValue(attribute.values[0]);
    }
}

HRESULT KyrSpecObject::AddNewComponent(const char* listName, KyrSpecObject* made) {
    KyrSpecContainer* container = Container();
    if (!made || !container || _removed) return E_FAIL;
    // The container takes the feature first, so it is held and knows its container when it gets
    // its father.
    container->AddFeature(made);
    HRESULT hr = SetSpecObject(KyrSpecInternKey(listName), made);
    // A refused feature would otherwise stay in the container without a father, so it is removed
    // again. The E_FAIL above comes before the container is changed and leaves the feature as it
    // was.
    if (FAILED(hr)) made->remove();
    return hr;
}

// Lets go of what the feature refers to when its container closes. Unlike a removal it sends no
// event, does not mark the feature as removed and leaves children that others hold in being,
// without a father.
void KyrSpecObject::ReleaseContents() {
    _reference = nullptr;
    std::vector<KyrSpecValue*> values;
    CollectValues(values);
    for (KyrSpecValue* value : values) ClearValue(*value);
    _attributes.clear();
    AttributesChanged();
}

KyrBaseUnknown* KyrSpecObject::ReadLink(const KyrSpecValue& value) {
    if (!value.valued) return nullptr;
    KyrBaseUnknown* target = value.link.Raw();
    if (!target) return nullptr;
    KyrSpecObject* feature = FromComponent(target);
    // A removed feature can live on through other references, but a link to it reads as empty.
    if (feature && feature->IsRemoved()) return nullptr;
    target->AddRef();
    return target;
}

// The child loses its father before the reference to it is dropped. The target of a link is not a
// child, so nothing on it changes.
void KyrSpecObject::ClearValue(KyrSpecValue& value) {
    if (KyrSpecObject* child = FromComponent(value.component)) child->_father.Set(nullptr);
    value = KyrSpecValue();
}

HRESULT KyrSpecObject::AdoptComponent(KyrBaseUnknown* component) {
    if (!component) return S_OK;
    KyrSpecObject* child = FromComponent(component);
    // Null and components that are no host features are accepted without a father being recorded.
    if (!child) return S_OK;
    // Walks from this feature up to the root so that no feature comes to contain itself. If A
    // holds B and B holds C, giving A to C goes through C, B and A, and is refused there.
    for (KyrSpecObject* up = this; up; up = up->Father())
        if (up == child) return E_INVALIDARG;
    if (child->IsRemoved()) return E_INVALIDARG;
    KyrSpecObject* father = child->Father();
    if (father && father != this) return E_FAIL;
    child->_father.Set(this);
    return S_OK;
}

HRESULT KyrSpecObject::StoreComponent(KyrSpecValue& value, KyrBaseUnknown* component) {
    // Storing the component that the slot already holds succeeds without a change; the test for a
    // child below would refuse it.
    if (value.valued && component && value.component && value.component->GetImpl() == component->GetImpl()) return S_OK;
    if (component) {
        KyrSpecObject* child = FromComponent(component);
        // A component already held by this object in another slot is refused too.
        if (child && child->Father() == this) return E_FAIL;
        HRESULT hr = AdoptComponent(component);
        if (FAILED(hr)) return hr;
    }
    // References the new component before the old one is dropped, in case the old one was what
    // kept it alive.
    KyrBaseUnknown_var held(component);
    ClearValue(value);
    if (!component) return S_OK;
    value.component = held;
    value.valued = true;
    return S_OK;
}

// Attribute access.

KyrSpecObject::Attribute* KyrSpecObject::Find(KyrISpecAttrKey* key) {
    if (!key) return nullptr;
    const char* name = nullptr;
    size_t length = 0;
    // A process key stands for its name alone: an attribute found by name with one keeps it, and is found by the
    // key itself from then on (where it was found last is checked first). Names are unique within an object, so
    // one pass finds either.
    const unsigned serial = KyrSpecInternedKeySerial(key);
    if (serial) {
        // By the key's number: the keys' addresses share their low bits.
        FoundKey& seen = _foundKeys[serial % FoundKeys];
        if (seen.serial == serial) {
            // A remembered absence is believed without a search, so it holds just until an
            // attribute of that name is added.
            if (seen.index == Absent) return nullptr;
            if (seen.index < _attributes.size() && _attributes[seen.index].key == key) return &_attributes[seen.index];
        }
        for (size_t i = 0; i < _attributes.size(); ++i) {
            Attribute& attribute = _attributes[i];
            if (attribute.key == key) {
                seen = {serial, static_cast<unsigned>(i)};
                return &attribute;
            }
            // An attribute that holds a key is the one of that key's name alone.
            if (attribute.key) continue;
            // The name is fetched when the first attribute without a key is met, and not at all if
            // the attributes before the match hold keys.
            if (!name) {
                name = key->GetName();
                if (!name) return nullptr;
                length = std::strlen(name);
            }
            if (attribute.name.size() == length && std::memcmp(attribute.name.data(), name, length) == 0) {
                attribute.key = key;
                seen = {serial, static_cast<unsigned>(i)};
                return &attribute;
            }
        }
        seen = {serial, Absent};
        return nullptr;
    }
    // Such a key is not stored in the attribute, so nothing here depends on how long it lives.
    name = key->GetName();
    if (!name) return nullptr;
    length = std::strlen(name);
    for (Attribute& attribute : _attributes)
        if (attribute.name.size() == length && std::memcmp(attribute.name.data(), name, length) == 0) return &attribute;
    return nullptr;
}

namespace {
// Asking for a component accepts links and parameters too. Other kinds must be equal, so an
// integer attribute gives no double.
bool KindMatches(int stored, int wanted) {
    if (wanted == KyrSpecKindComponent) return IsObjectKind(stored);
    return stored == wanted;
}
}  // namespace

// Finds a value to read, or null. List positions start at 1: with three elements 3 gives
// values[2], while 0 and 4 give null. A single attribute takes 0 or 1. The slot may be unvalued,
// so callers test that themselves.
KyrSpecValue* KyrSpecObject::ReadSlot(KyrISpecAttrKey* key, int index, int valueKind) {
    Attribute* attribute = Find(key);
    if (!attribute) return nullptr;
    bool list = attribute->kind == KyrSpecKindList;
    if (!KindMatches(list ? attribute->elementKind : attribute->kind, valueKind)) return nullptr;
    if (list) {
        if (index < 1 || index > static_cast<int>(attribute->values.size())) return nullptr;
        return &attribute->values[index - 1];
    }
    return index == 0 || index == 1 ? &attribute->values[0] : nullptr;
}

// Finds the slot to write and lets a list grow by one. With three elements, 2 gives values[1], 0
// and 4 append a fourth, and 5 is E_INVALIDARG. The status is set ahead of each group of tests, so
// a null return carries the reason. An appended slot is unvalued until the caller fills it.
KyrSpecValue* KyrSpecObject::WriteSlot(KyrISpecAttrKey* key, int index, int valueKind, HRESULT* status) {
    *status = E_FAIL;
    Attribute* attribute = Find(key);
    // IsRefused is asked last because it uses up a count; a missing attribute or a removed feature
    // costs none.
    if (!attribute || _removed || IsRefused(this, key)) return nullptr;
    bool list = attribute->kind == KyrSpecKindList;
    if (!KindMatches(list ? attribute->elementKind : attribute->kind, valueKind)) return nullptr;
    *status = E_INVALIDARG;
    int size = static_cast<int>(attribute->values.size());
    if (list) {
        if (index < 0 || index > size + 1) return nullptr;
        *status = S_OK;
        if (index == 0 || index == size + 1) {
            attribute->values.emplace_back();
            return &attribute->values.back();
        }
        return &attribute->values[index - 1];
    }
    if (index != 0 && index != 1) return nullptr;
    *status = S_OK;
    return &attribute->values[0];
}

KyrISpecAttrKey* KyrSpecObject::GetAttrKey(const char* name) {
    // Interning gives the same key object for a name, whichever feature is asked; the reference
    // added below is the caller's.
    KyrISpecAttrKey* key = KyrSpecInternKey(name);
    if (!Find(key)) return nullptr;
    key->AddRef();
    return key;
}

int KyrSpecObject::IsDefined(KyrISpecAttrKey* key) {
    return Find(key) ? 1 : 0;
}

int KyrSpecObject::IsValuated(KyrISpecAttrKey* key, int index) {
    Attribute* attribute = Find(key);
    if (!attribute) return 0;
    if (attribute->kind == KyrSpecKindList) {
        // Index 0 asks whether the list has elements, valued or not; a position asks about that
        // element's own value.
        if (index == 0) return attribute->values.empty() ? 0 : 1;
        if (index < 1 || index > static_cast<int>(attribute->values.size())) return 0;
        return attribute->values[index - 1].valued ? 1 : 0;
    }
    if (index != 0 && index != 1) return 0;
    const KyrSpecValue& value = attribute->values[0];
    // The value stays marked as valued when its target is removed, so a link has to be read to
    // know. The reference from the read is given back at once.
    if (attribute->kind == KyrSpecKindLink) {
        KyrBaseUnknown* target = ReadLink(value);
        if (!target) return 0;
        target->Release();
    }
    return value.valued ? 1 : 0;
}

int KyrSpecObject::GetType(KyrISpecAttrKey* key) {
    Attribute* attribute = Find(key);
    return attribute ? attribute->kind : 0;
}

int KyrSpecObject::GetListType(KyrISpecAttrKey* key) {
    Attribute* attribute = Find(key);
    return attribute ? attribute->elementKind : 0;
}

int KyrSpecObject::GetListSize(KyrISpecAttrKey* key) {
    Attribute* attribute = Find(key);
    if (!attribute) return 0;
    if (attribute->kind == KyrSpecKindList) return static_cast<int>(attribute->values.size());
    // A single attribute counts as a list of one when it is valued and of none when not.
    return attribute->values[0].valued ? 1 : 0;
}

int KyrSpecObject::GetInteger(KyrISpecAttrKey* key, int index) {
    KyrSpecValue* value = ReadSlot(key, index, KyrSpecKindInteger);
    // A missing attribute, another kind, a bad position and an unset value all read as 0;
    // IsValuated tells an unset value from a stored 0. The other plain getters work the same way.
    return value && value->valued ? value->i : 0;
}

HRESULT KyrSpecObject::SetInteger(KyrISpecAttrKey* key, int value, int index) {
    return WriteValue(key, index, KyrSpecKindInteger, [&](KyrSpecValue& slot) { slot.i = value; });
}

double KyrSpecObject::GetDouble(KyrISpecAttrKey* key, int index) {
    KyrSpecValue* value = ReadSlot(key, index, KyrSpecKindDouble);
    return value && value->valued ? value->d : 0.0;
}

HRESULT KyrSpecObject::SetDouble(KyrISpecAttrKey* key, double value, int index) {
    return WriteValue(key, index, KyrSpecKindDouble, [&](KyrSpecValue& slot) { slot.d = value; });
}

KyrUnicodeString KyrSpecObject::GetString(KyrISpecAttrKey* key, int index) {
    KyrSpecValue* value = ReadSlot(key, index, KyrSpecKindString);
    return value && value->valued ? value->s : KyrUnicodeString();
}

HRESULT KyrSpecObject::SetString(KyrISpecAttrKey* key, const KyrUnicodeString& value, int index) {
    return WriteValue(key, index, KyrSpecKindString, [&](KyrSpecValue& slot) { slot.s = value; });
}

int KyrSpecObject::GetOctet(KyrISpecAttrKey* key, int index) {
    KyrSpecValue* value = ReadSlot(key, index, KyrSpecKindOctet);
    return value && value->valued ? value->i : 0;
}

HRESULT KyrSpecObject::SetOctet(KyrISpecAttrKey* key, int value, int index) {
    // Keeps the low eight bits: 300 is stored as 44 and -1 as 255. Octets share the integer field,
    // and the attribute's kind keeps the two apart.
    return WriteValue(key, index, KyrSpecKindOctet, [&](KyrSpecValue& slot) { slot.i = value & 0xFF; });
}

KyrISpecObject* KyrSpecObject::GetSpecObject(KyrISpecAttrKey* key, int index) {
    Attribute* attribute = Find(key);
    KyrSpecValue* value = ReadSlot(key, index, KyrSpecKindComponent);
    if (!attribute || !value || !value->valued) return nullptr;
    int kind = attribute->kind == KyrSpecKindList ? attribute->elementKind : attribute->kind;
    KyrBaseUnknown_var object;
    // A link is read through ReadLink, so a removed target gives null; a held component is taken
    // as it stands.
    if (kind == KyrSpecKindLink)
        object = KyrAdopt(ReadLink(*value));
    else
        object = value->component;
    if (!object) return nullptr;
    // Asks the object for KyrISpecObject, so a link to something that is no feature gives null.
    // The reference goes to the caller.
    return KyrISpecObject_var(object.get()).Detach();
}

HRESULT KyrSpecObject::SetSpecObject(KyrISpecAttrKey* key, KyrISpecObject* value, int index) {
    Attribute* attribute = Find(key);
    if (!attribute || _removed) return E_FAIL;
    bool list = attribute->kind == KyrSpecKindList;
    int kind = list ? attribute->elementKind : attribute->kind;
    if (!IsObjectKind(kind)) return E_FAIL;
    // Links have no father rule, so they skip the tests below and may point at an ancestor or at
    // another feature's child.
    if (kind == KyrSpecKindLink) return SetLink(key, value, index);
    if (value) {
        // Refuse before a list grows.
        KyrSpecObject* child = FromComponent(value);
        if (child) {
            for (KyrSpecObject* up = this; up; up = up->Father())
                if (up == child) return E_INVALIDARG;
            if (child->IsRemoved()) return E_INVALIDARG;
            // A feature that has a father is accepted only for the slot that already holds it. To
            // move it, take it out of its father first.
            if (child->Father()) {
                KyrSpecValue* current = ReadSlot(key, index, KyrSpecKindComponent);
                bool same = current && current->component && current->component->GetImpl() == child;
                if (!same) return E_FAIL;
            }
        }
    }
    // Index 0 means append, and null would add an empty element. Null at an existing position
    // empties that element and keeps the length of the list.
    if (!value && list && index == 0) return E_INVALIDARG;
    HRESULT hr;
    KyrSpecValue* slot = WriteSlot(key, index, KyrSpecKindComponent, &hr);
    if (!slot) return hr;
    return StoreComponent(*slot, value);
}

KyrBaseUnknown* KyrSpecObject::GetLink(KyrISpecAttrKey* key, int index, int mode) {
    Attribute* attribute = Find(key);
    if (!attribute) return nullptr;
    int kind = attribute->kind == KyrSpecKindList ? attribute->elementKind : attribute->kind;
    // The kind is tested first because ReadSlot, asked for a component, would also accept held
    // components and parameters.
    KyrSpecValue* value = kind == KyrSpecKindLink ? ReadSlot(key, index, KyrSpecKindComponent) : nullptr;
    KyrBaseUnknown_var held = value ? KyrAdopt(ReadLink(*value)) : nullptr;
    // Bound, a contextual link whose pointed object is gone points at nothing; mode 2 reads it as stored.
    PLMIContextualLink_var contextual(held.get());
    if (contextual && mode != 2) {
        void* pointed = nullptr;
        contextual->GetPointedObject(IID_KyrBaseUnknown, &pointed);
        // The pointed object is fetched just to see whether it exists and is released again; the
        // caller gets the contextual link itself.
        KyrBaseUnknown_var bound = KyrAdopt(static_cast<KyrBaseUnknown*>(pointed));
        if (!bound) return nullptr;
    }
    return held.Detach();
}

// Stores a pointer to the target without becoming its father. Null empties the slot, which then
// reads as unvalued.
HRESULT KyrSpecObject::SetLink(KyrISpecAttrKey* key, KyrBaseUnknown* value, int index) {
    Attribute* attribute = Find(key);
    if (!attribute || _removed) return E_FAIL;
    bool list = attribute->kind == KyrSpecKindList;
    if ((list ? attribute->elementKind : attribute->kind) != KyrSpecKindLink) return E_FAIL;
    if (!value && list && index == 0) return E_INVALIDARG;
    HRESULT hr;
    KyrSpecValue* slot = WriteSlot(key, index, KyrSpecKindComponent, &hr);
    if (!slot) return hr;
    ClearValue(*slot);
    if (value) {
        slot->link.Set(value);
        slot->valued = true;
    }
    return S_OK;
}

// Index 0 empties a whole list, and a position takes that element out so that those behind it move
// up: unsetting 1 in A, B leaves B at position 1. This differs from setting null, which keeps the
// place.
HRESULT KyrSpecObject::UnsetAttributeValue(KyrISpecAttrKey* key, int index) {
    Attribute* attribute = Find(key);
    // Unsetting is a write: a refused attribute keeps its values.
    if (!attribute || IsRefused(this, key)) return E_FAIL;
    if (attribute->kind == KyrSpecKindList) {
        int size = static_cast<int>(attribute->values.size());
        if (index == 0) {
            for (KyrSpecValue& value : attribute->values) ClearValue(value);
            attribute->values.clear();
            return S_OK;
        }
        if (index < 1 || index > size) return E_INVALIDARG;
        // Cleared before it is erased, so the child has no father left and another feature can
        // take it.
        ClearValue(attribute->values[index - 1]);
        attribute->values.erase(attribute->values.begin() + (index - 1));
        return S_OK;
    }
    if (index != 0 && index != 1) return E_INVALIDARG;
    ClearValue(attribute->values[0]);
    return S_OK;
}

HRESULT KyrSpecObject::ConnectEvents(KyrISpecEvents* other) {
    // Refuses a component that is no host feature, and the feature itself.
    KyrSpecObject* followed = FromComponent(other);
    if (!followed || followed == this) return E_INVALIDARG;
    _followed.emplace_back(static_cast<KyrISpecObject*>(followed));
    return S_OK;
}

// Passes over features that are gone or removed. The pointers carry no reference.
std::vector<KyrSpecObject*> KyrSpecObject::FollowedEvents() const {
    std::vector<KyrSpecObject*> followed;
    for (const KyrBaseUnknown_WR& feature : _followed) {
        KyrSpecObject* alive = FromComponent(feature.Raw());
        if (alive && !alive->IsRemoved()) followed.push_back(alive);
    }
    return followed;
}

HRESULT KyrSpecObject::Reset(KyrISpecAttrKey* key) {
    Attribute* attribute = Find(key);
    if (!attribute) return E_FAIL;
    // A refused attribute returns here with its values kept. Without a reference to copy from, the
    // attribute stays unset.
    HRESULT hr = UnsetAttributeValue(key, 0);
    if (FAILED(hr)) return hr;
    TakeReferenceValues(*attribute);
    return S_OK;
}

void KyrSpecObject::StartFromReference() {
    for (Attribute& attribute : _attributes) TakeReferenceValues(attribute);
}

// Replaces the values with copies of those of the reference's attribute of the same name. Without
// a reference, or when the kind or element kind differs, nothing changes.
void KyrSpecObject::TakeReferenceValues(Attribute& attribute) {
    KyrSpecObject* reference = FromComponent(_reference);
    if (!reference) return;
    const Attribute* original = nullptr;
    for (const Attribute& candidate : reference->_attributes)
        if (candidate.name == attribute.name) original = &candidate;
    if (!original || original->kind != attribute.kind || original->elementKind != attribute.elementKind) return;
    // Plain values and links come back; components stay with the startup.
    std::vector<KyrSpecValue> values;
    for (const KyrSpecValue& value : original->values) {
        // Copying a component would give it two holders. A list of components therefore comes back
        // empty, while a list of strings comes back whole.
        if (value.component) continue;
        KyrSpecValue copy;
        copy.valued = value.valued;
        copy.i = value.i;
        copy.d = value.d;
        copy.s = value.s;
        copy.link = value.link;
        values.push_back(copy);
    }
    // Restores the one slot of a single attribute when its component was skipped, since readers
    // use values[0] without a test.
    if (attribute.kind != KyrSpecKindList && values.empty()) values.resize(1);
    attribute.values = std::move(values);
}

// Kind 0 lists the attributes of all kinds. Keys are appended in the order of definition to what
// the list already has, and the count covers those added here.
int KyrSpecObject::ListAttrKeys(KyrListValKyrISpecAttrKey_var& keys, int kind) {
    int count = 0;
    for (Attribute& attribute : _attributes) {
        if (kind != 0 && attribute.kind != kind) continue;
        keys.Append(KyrISpecAttrKey_var(KyrSpecInternKey(attribute.name.c_str())));
        ++count;
    }
    return count;
}

// Properties are apart from attributes and live in two maps, one for shorts and one for other
// values. Each setter erases the name from the other map, so a name is in one of them at most.
int KyrSpecObject::ExistsProperty(const char* name) {
    if (!name || (_shortProperties.empty() && _valueProperties.empty())) return 0;
    const std::string_view text(name);
    return _shortProperties.count(text) || _valueProperties.count(text) ? 1 : 0;
}

HRESULT KyrSpecObject::GetShortProperty(const char* name, unsigned short& value) {
    // Set before the tests, so a failed read leaves 0 and not the caller's old value. A property
    // stored by SetProperty is not found here, whatever it contains.
    value = 0;
    if (!name) return E_FAIL;
    auto found = _shortProperties.find(std::string_view(name));
    if (found == _shortProperties.end()) return E_FAIL;
    value = found->second;
    return S_OK;
}

HRESULT KyrSpecObject::SetShortProperty(const char* name, unsigned short value) {
    if (!name || !*name) return E_INVALIDARG;
    _valueProperties.erase(name);
    _shortProperties[name] = value;
    return S_OK;
}

HRESULT KyrSpecObject::RemoveProperty(const char* name) {
    if (!name) return S_FALSE;
    // Erases from both maps, so the caller need not know how the property was set; S_FALSE means
    // there was none.
    const size_t removed = _shortProperties.erase(name) + _valueProperties.erase(name);
    return removed ? S_OK : S_FALSE;
}

HRESULT KyrSpecObject::GetProperty(const char* name, CORBAAny& value) {
    // Emptied first, so a failed read does not leave an earlier value behind.
    value = CORBAAny();
    auto found = name ? _valueProperties.find(std::string_view(name)) : _valueProperties.end();
    if (found == _valueProperties.end()) return E_FAIL;
    value = found->second;
    return S_OK;
}

HRESULT KyrSpecObject::SetProperty(const char* name, const CORBAAny& value) {
    if (!name || !*name) return E_INVALIDARG;
    // A removed feature refuses writes, as it does for its attributes.
    if (_removed) return E_FAIL;
    // Drops a short of the same name, so GetShortProperty fails from here on instead of giving an
    // outdated value.
    _shortProperties.erase(name);
    _valueProperties[name] = value;
    return S_OK;
}
