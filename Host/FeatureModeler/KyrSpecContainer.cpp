#include "KyrSpecContainer.h"

#include "KyrComponentCast.h"
#include "KyrExtIVisu.h"
#include "KyrSpecContainerCCP.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"

KyrImplementClass(KyrSpecContainer, Implementation, KyrBaseUnknown, KyrNull);

KyrSpecContainer::KyrSpecContainer(const char* type, const char* name)
    : _type(type ? type : ""), _name(name ? name : "") {}

KyrSpecContainer::~KyrSpecContainer() {
    Close();
}

void* KyrSpecContainer::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIContainer) return static_cast<KyrIContainer*>(this);
    if (iid == IID_KyrI2DbSettings && (_type == "KyrDrwCont" || _type == "KyrDrwMirrorCont" || _type == "KyrTlvCont"))
        return static_cast<KyrI2DbSettings*>(this);
    // A container copies and pastes its features.
    if (iid == IID_KyrICutAndPastable) return KyrSpecContainerPastable(this);
    return nullptr;
}

KyrSpecContainer* KyrSpecContainer::FromComponent(KyrBaseUnknown* component) {
    return KyrComponentCast<KyrSpecContainer>(component);
}

KyrSpecDocument* KyrSpecContainer::Document() const {
    // Only SetDocument writes the reference, with a document.
    return static_cast<KyrSpecDocument*>(_document.Raw());
}

void KyrSpecContainer::SetDocument(KyrSpecDocument* document) {
    _document.Set(document);
}

int KyrSpecContainer::ListMembersHere(const KyrIID& iid, KyrListValKyrBaseUnknown_var& members) {
    int count = 0;
    for (KyrBaseUnknown_var& feature : _features) {
        void* answer = nullptr;
        if (FAILED(feature->QueryInterface(iid, &answer)) || !answer) continue;
        // The list holds the component; the queried reference goes.
        members.Append(feature);
        feature->Release();
        ++count;
    }
    return count;
}

int KyrSpecContainer::ListMembersOfType(const char* lateType, KyrListValKyrBaseUnknown_var& members) {
    if (!lateType) return 0;
    int count = 0;
    for (KyrBaseUnknown_var& feature : _features) {
        const char* type = feature->GetLateType();
        if (!type || std::string(type) != lateType) continue;
        members.Append(feature);
        ++count;
    }
    return count;
}

void KyrSpecContainer::AddFeature(KyrSpecObject* feature) {
    if (!feature) return;
    _features.emplace_back(static_cast<KyrISpecObject*>(feature));
    feature->SetContainer(this);
}

void KyrSpecContainer::ForgetFeature(KyrSpecObject* feature) {
    for (auto it = _features.begin(); it != _features.end(); ++it) {
        if (it->get()->GetImpl() == static_cast<KyrBaseUnknown*>(static_cast<KyrISpecObject*>(feature))) {
            KyrBaseUnknown_var gone = std::move(*it);
            _features.erase(it);
            return;
        }
    }
}

namespace {
// A representation kept by a visualisation extension names its object and holds it: the feature and its
// representation keep each other alive until one lets go. The close lets go of the kept ones (a representation
// handed to a caller stays the caller's).
void DropKeptRepresentations(KyrBaseUnknown* feature) {
    KyrBaseUnknown* impl = feature ? feature->GetImpl() : nullptr;
    if (!impl) return;
    for (KyrBaseUnknown* extension : impl->GetExtensions())
        if (auto* visu = dynamic_cast<KyrExtIVisu*>(extension)) visu->UnreferenceRep();
}
}  // namespace

void KyrSpecContainer::Close() {
    std::vector<KyrBaseUnknown_var> features = std::move(_features);
    _features.clear();
    for (KyrBaseUnknown_var& feature : features) {
        if (KyrSpecObject* member = KyrSpecObject::FromComponent(feature)) member->ReleaseContents();
        DropKeptRepresentations(feature.get());
    }
    features.clear();
}
