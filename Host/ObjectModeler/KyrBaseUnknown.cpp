/*
 * Carries the lifetime, the extensions and the interface lookup of a component. Queries that the
 * inline table cannot answer come to QueryInterfaceSlow, which asks the object itself, then the
 * answers in _kept, then the dictionary, and stores what may be used again. An extension points to
 * its object through _extended, forwards counts and queries to it, and is deleted by that object's
 * destructor. While an extension is being created, a thread-local pointer hands the object to its
 * constructor.
 */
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

KyrBaseUnknown::KyrBaseUnknown() : _extended(t_extending) {
    // Consumed at once, so that another component built inside the extension's constructor is not
    // taken for an extension as well.
    t_extending = nullptr;
    ++g_live;
}

KyrBaseUnknown::~KyrBaseUnknown() {
    // Holders of the weak control share its ownership and may outlive the object; the null tells
    // them it is gone.
    if (_weak) _weak->object = nullptr;
    _kept.clear();
    // Extensions die with the object they extend; they forward their count to it, so none is held elsewhere.
    auto extensions = std::move(_extensions);
    for (auto& extension : extensions) {
        // Cut before the delete, so that nothing in the extension's destructor is forwarded to the
        // object being destroyed.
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
    // Extensions are told the state held here, not the old state passed by the caller. The new one
    // is stored before they are called, so GetComponentState on an extension already answers it.
    const int oldState = _state;
    _state = newState;
    // An extension made while the change goes round does not see it.
    for (KyrBaseUnknown* extension : GetExtensions()) extension->ChangeComponentState(oldState, newState, context);
    return S_OK;
}

void* KyrBaseUnknown::QueryOwnInterface(const KyrIID&) {
    return nullptr;
}

namespace {
// Objects are mostly asked a few interfaces: room for those at the first, rather than growing one by one.
template <class Entry>
void Remember(std::vector<Entry>& entries, const Entry& entry) {
    if (entries.capacity() == 0) entries.reserve(4);
    entries.push_back(entry);
}
}  // namespace

void KyrBaseUnknown::RememberAnswer(const KyrIID& iid, void* itf) {
    // A null itf marks a free place in the table, so refusals cannot be kept here; they go to
    // _kept.
    if (!itf) return;
    // With 8 places the fourth entry still fits (4 * 2 = 8), and a fifth doubles the table to 16.
    // The places left free are what ends the probe loops, here and in QueryInterface.
    if (!_cache || (_cacheCount + 1) * 2 > _cacheMask + 1) {
        // Objects are mostly asked a few interfaces: eight places at the first, doubled when half full.
        const std::size_t places = _cache ? (_cacheMask + 1) * 2 : 8;
        std::unique_ptr<CacheEntry[]> old = std::move(_cache);
        const std::size_t oldPlaces = old ? _cacheMask + 1 : 0;
        _cache = std::make_unique<CacheEntry[]>(places);
        _cacheMask = places - 1;
        // Each entry is inserted again, because its place depends on the mask, and is counted
        // again on the way.
        _cacheCount = 0;
        for (std::size_t i = 0; i < oldPlaces; ++i)
            if (old[i].itf) RememberAnswer(old[i].iid, old[i].itf);
    }
    std::size_t i = CacheSlot(iid) & _cacheMask;
    while (_cache[i].itf && _cache[i].iid != iid) i = (i + 1) & _cacheMask;
    // An identifier already present is overwritten and not counted twice.
    if (!_cache[i].itf) ++_cacheCount;
    _cache[i] = {iid, itf};
}

HRESULT KyrBaseUnknown::QueryInterfaceSlow(const KyrIID& iid, void** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (_extended) return _extended->QueryInterface(iid, out);
    if (iid == IID_KyrBaseUnknown) {
        *out = this;
        // Counts directly, since an extension has already been forwarded above.
        ++_refs;
        return S_OK;
    }
    if (void* own = QueryOwnInterface(iid)) {
        RememberAnswer(iid, own);
        *out = own;
        AddRef();
        return S_OK;
    }
    // Read before Resolve and compared after it: if the dictionary changes during the lookup, the
    // answer is returned but not stamped as current.
    const unsigned long generation = KyrDictionaryLookup::Generation();
    for (const KeptAnswer& answer : _kept) {
        if (answer.iid != iid || answer.generation != generation) continue;
        // A null kept answer is a remembered refusal, which spares another dictionary lookup while
        // the generation lasts.
        if (!answer.answer) return E_NOINTERFACE;
        *out = answer.answer;
        AddRef();
        return S_OK;
    }
    KyrDictionaryLookup::Keeping keeping = KyrDictionaryLookup::KeepForGood;
    void* answer = KyrDictionaryLookup::Resolve(this, iid, keeping);
    // A null answer marked KeepForGood falls to the next branch, and so holds for this generation
    // only.
    if (keeping == KyrDictionaryLookup::KeepForGood && answer) {
        RememberAnswer(iid, answer);
    } else if (keeping != KyrDictionaryLookup::KeepNot && generation == KyrDictionaryLookup::Generation()) {
        std::vector<KeptAnswer>& answers = _kept;
        bool replaced = false;
        for (KeptAnswer& old : answers)
            if (old.iid == iid) {
                // Reusing the entry of an older generation keeps _kept at one entry per
                // identifier.
                old = {iid, answer, generation};
                replaced = true;
            }
        if (!replaced) Remember(answers, {iid, answer, generation});
    }
    if (!answer) return E_NOINTERFACE;
    *out = answer;
    AddRef();
    return S_OK;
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

KyrBaseUnknown* KyrBaseUnknown::GetOrCreateExtension(KyrMetaClass* extensionClass,
                                                     const std::function<KyrBaseUnknown*()>& create) {
    if (KyrBaseUnknown* existing = FindExtension(extensionClass)) return existing;
    if (!create) return nullptr;
    // Saved and put back because create() may itself lead to an extension being made on another
    // object. Putting it back also clears the pointer when create() built nothing that consumed
    // it.
    KyrBaseUnknown* const outer = t_extending;
    t_extending = this;
    KyrBaseUnknown* extension = create();
    t_extending = outer;
    if (!extension) return nullptr;
    // The extension's own count is not used from here on: it forwards to this object.
    extension->_extended = this;
    // From here this object owns the extension and deletes it in its destructor.
    _extensions.emplace_back(extensionClass, extension);
    return extension;
}

void KyrBaseUnknown::ClearInterfaceCache() {
    // Entries of this table carry no generation, so a change in the dictionary does not outdate
    // them; they go only by this call or with the object.
    _cache.reset();
    _cacheMask = 0;
    _cacheCount = 0;
    _kept.clear();
}

// The control is made on first demand and on the extended object, so an extension and its object
// share one. It adds no reference to the component.
std::shared_ptr<KyrWeakControl> KyrBaseUnknown::GetWeakControl() {
    KyrBaseUnknown* impl = GetImpl();
    if (!impl->_weak) impl->_weak = std::make_shared<KyrWeakControl>(KyrWeakControl{impl});
    return impl->_weak;
}
