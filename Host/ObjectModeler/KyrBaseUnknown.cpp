#include "KyrBaseUnknown.h"

#include <atomic>

#include "KyrDictionary.h"
#include "KyrDictionaryLookup.h"

const KyrIID IID_KyrBaseUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const KyrIID CLSID_KyrBaseUnknown = IID_KyrBaseUnknown;

namespace {
std::atomic<long> g_live{0};
// The object an extension is being made for: the extension's constructor already answers it from GetImpl, as
// a host extension knows its object when it is built.
thread_local KyrBaseUnknown* t_extending = nullptr;
}  // namespace

// An answer the dictionary gave and the object may keep while the dictionary stays as it is (a refusal
// mostly), with the dictionary's generation it was given in.
struct KyrBaseUnknown::KeptAnswer {
    KyrIID iid;
    void* answer;
    unsigned long generation;
};

KyrBaseUnknown::KyrBaseUnknown() : _extended(t_extending) {
    t_extending = nullptr;
    ++g_live;
}

KyrBaseUnknown::~KyrBaseUnknown() {
    if (_weak) _weak->object = nullptr;
    // Extensions die with the object they extend; they forward their count to it, so none is held elsewhere.
    auto extensions = std::move(_extensions);
    for (auto& extension : extensions) {
        extension.second->_extended = nullptr;
        delete extension.second;
    }
    --g_live;
}

long KyrBaseUnknown::LiveCount() {
    return g_live.load();
}

KyrMetaClass* KyrBaseUnknown::MetaObject() {
    static KyrMetaClass* meta = KyrMetaClass::Create("KyrBaseUnknown", Implementation, "KyrNull", "KyrHost", nullptr,
                                                     sizeof(KyrBaseUnknown), &IID_KyrBaseUnknown);
    return meta;
}

KyrMetaClass* KyrBaseUnknown::GetMetaObject() const {
    return MetaObject();
}

const char* KyrBaseUnknown::ClassName() const {
    return GetMetaObject()->GetClassName();
}

const KyrIID& KyrBaseUnknown::ClassIdOf() const {
    const KyrIID* iid = GetMetaObject()->GetIID();
    return iid ? *iid : CLSID_KyrBaseUnknown;
}

int KyrBaseUnknown::IsA(const char* className) const {
    return className && GetMetaObject()->GetClassName() && std::string(GetMetaObject()->GetClassName()) == className;
}

int KyrBaseUnknown::IsAKindOf(const char* className) const {
    return GetMetaObject()->IsAKindOf(className);
}

int KyrBaseUnknown::IsEqual(KyrBaseUnknown* other) {
    if (!other) return 0;
    return GetImpl() == other->GetImpl();
}

KyrBaseUnknown* KyrBaseUnknown::GetImpl(int) {
    return _extended ? _extended : this;
}

HRESULT KyrBaseUnknown::ChangeComponentState(int, int newState, const KyrBaseUnknown* context) {
    if (_extended) return S_OK;
    const int oldState = _state;
    _state = newState;
    // An extension made while the change goes round does not see it.
    for (KyrBaseUnknown* extension : GetExtensions()) extension->ChangeComponentState(oldState, newState, context);
    return S_OK;
}

void* KyrBaseUnknown::QueryOwnInterface(const KyrIID&) {
    return nullptr;
}

HRESULT KyrBaseUnknown::QueryInterfaceSlow(const KyrIID& iid, void** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (_extended) return _extended->QueryInterface(iid, out);
    if (iid == IID_KyrBaseUnknown) {
        *out = this;
        ++_refs;
        return S_OK;
    }
    if (void* own = QueryOwnInterface(iid)) {
        Remember(iid, own);
        *out = own;
        AddRef();
        return S_OK;
    }
    const unsigned long generation = KyrDictionaryLookup::Generation();
    if (_kept) {
        for (const KeptAnswer& answer : *_kept) {
            if (answer.iid != iid || answer.generation != generation) continue;
            if (!answer.answer) return E_NOINTERFACE;
            *out = answer.answer;
            AddRef();
            return S_OK;
        }
    }
    KyrDictionaryLookup::Keeping keeping = KyrDictionaryLookup::KeepForGood;
    void* answer = KyrDictionaryLookup::Resolve(this, iid, keeping);
    if (keeping == KyrDictionaryLookup::KeepForGood && answer) {
        Remember(iid, answer);
    } else if (keeping != KyrDictionaryLookup::KeepNot && generation == KyrDictionaryLookup::Generation()) {
        if (!_kept) _kept = std::make_unique<std::vector<KeptAnswer>>();
        bool replaced = false;
        for (KeptAnswer& old : *_kept)
            if (old.iid == iid) {
                old = {iid, answer, generation};
                replaced = true;
            }
        if (!replaced) _kept->push_back({iid, answer, generation});
    }
    if (!answer) return E_NOINTERFACE;
    *out = answer;
    AddRef();
    return S_OK;
}

void KyrBaseUnknown::Remember(const KyrIID& iid, void* itf) {
    // Most objects answer a handful of interfaces: room for them at once, rather than growing one by one.
    if (_cache.empty()) _cache.reserve(8);
    _cache.push_back({iid, itf});
}

KyrBaseUnknown* KyrBaseUnknown::FindExtension(KyrMetaClass* extensionClass) const {
    for (auto& extension : _extensions)
        if (extension.first == extensionClass) return extension.second;
    return nullptr;
}

std::vector<KyrBaseUnknown*> KyrBaseUnknown::GetExtensions() const {
    std::vector<KyrBaseUnknown*> all;
    for (auto& extension : _extensions) all.push_back(extension.second);
    return all;
}

template <class Create>
KyrBaseUnknown* KyrBaseUnknown::Extend(KyrMetaClass* extensionClass, const Create& create) {
    if (KyrBaseUnknown* existing = FindExtension(extensionClass)) return existing;
    if (!create) return nullptr;
    KyrBaseUnknown* const outer = t_extending;
    t_extending = this;
    KyrBaseUnknown* extension = create();
    t_extending = outer;
    if (!extension) return nullptr;
    // The extension's own count is not used from here on: it forwards to this object.
    extension->_extended = this;
    if (_extensions.empty()) _extensions.reserve(4);
    _extensions.emplace_back(extensionClass, extension);
    return extension;
}

KyrBaseUnknown* KyrBaseUnknown::GetOrCreateExtension(KyrMetaClass* extensionClass,
                                                     const std::function<KyrBaseUnknown*()>& create) {
    return Extend(extensionClass, create);
}

KyrBaseUnknown* KyrBaseUnknown::GetOrCreateExtensionBy(KyrMetaClass* extensionClass, KyrBaseUnknown* (*create)()) {
    return Extend(extensionClass, create);
}

void KyrBaseUnknown::ClearInterfaceCache() {
    _cache.clear();
    _kept.reset();
}

std::shared_ptr<KyrWeakControl> KyrBaseUnknown::GetWeakControl() {
    KyrBaseUnknown* impl = GetImpl();
    if (!impl->_weak) impl->_weak = std::make_shared<KyrWeakControl>(KyrWeakControl{impl});
    return impl->_weak;
}
