// The root component of the object modeler: reference count, QueryInterface by identifier, GetImpl, meta class.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "KyrIID.h"
#include "KyrMetaClass.h"
#include "KyrTypes.h"

extern const KyrIID IID_KyrBaseUnknown;
extern const KyrIID CLSID_KyrBaseUnknown;

struct KyrWeakControl {
    class KyrBaseUnknown* object;
};

class KyrBaseUnknown {
public:
    KyrBaseUnknown();
    KyrBaseUnknown(const KyrBaseUnknown&) = delete;
    KyrBaseUnknown& operator=(const KyrBaseUnknown&) = delete;
    virtual ~KyrBaseUnknown();

    // Answers the interface with a reference for the caller, or E_NOINTERFACE and null. Lookup order: the
    // object's own interfaces, then the dictionary (late type, its parents, then the class and its bases),
    // then the session's test fakes. An extension answers for the object it extends.
    // The cached answers are looked up inline (an extension's in the object it extends) in a small table hashed
    // by the identifier; the rest goes to the dictionary.
    HRESULT QueryInterface(const KyrIID& iid, void** out) {
        KyrBaseUnknown* const self = _extended ? _extended : this;
        if (out && self->_cache) {
            const CacheEntry* const table = self->_cache.get();
            const std::size_t mask = self->_cacheMask;
            for (std::size_t i = CacheSlot(iid) & mask; table[i].itf; i = (i + 1) & mask) {
                if (table[i].iid == iid) {
                    *out = table[i].itf;
                    ++self->_refs;
                    return S_OK;
                }
            }
        }
        return self->QueryInterfaceSlow(iid, out);
    }
    ULONG AddRef() { return _extended ? _extended->AddRef() : ++_refs; }
    ULONG Release() {
        if (_extended) return _extended->Release();
        ULONG left = --_refs;
        if (left == 0) delete this;
        return left;
    }

    // The object behind an interface: an extension answers the object it extends. Adds no reference.
    virtual KyrBaseUnknown* GetImpl(int mode = 0);

    virtual KyrMetaClass* GetMetaObject() const;
    static KyrMetaClass* MetaObject();
    static const KyrIID& ClassId() { return IID_KyrBaseUnknown; }

    // The registered class name pointer itself.
    const char* ClassName() const;
    const KyrIID& ClassIdOf() const;
    int IsA(const char* className) const;
    int IsAKindOf(const char* className) const;
    // Same component once extensions are seen through.
    int IsEqual(KyrBaseUnknown* other);

    // Late type of a host object (a feature, an early object, a view); null for plain classes.
    virtual const char* GetLateType() const { return nullptr; }

    // The host moves a component from one state to another (2: the component is being closed). The object
    // keeps the new state and passes the change on to each of its extensions; an extension that overrides
    // this ends with the base operation, which does nothing more for an extension. Answers S_OK.
    virtual HRESULT ChangeComponentState(int oldState, int newState, const KyrBaseUnknown* context);
    // The state the component was last moved to (0 at creation); an extension answers its object's.
    int GetComponentState() const { return _extended ? _extended->_state : _state; }

    // Interfaces the object answers by itself (host classes); null when not.
    virtual void* QueryOwnInterface(const KyrIID& iid);

    // Object-modeler bookkeeping.
    ULONG GetRefCount() const { return _refs; }
    bool IsExtension() const { return _extended != nullptr; }
    // The extension object of that class kept by this object, or null.
    KyrBaseUnknown* FindExtension(KyrMetaClass* extensionClass) const;
    std::vector<KyrBaseUnknown*> GetExtensions() const;
    std::shared_ptr<KyrWeakControl> GetWeakControl();

    // Makes (or returns) the one extension of that class on this object; used by the dictionary.
    KyrBaseUnknown* GetOrCreateExtension(KyrMetaClass* extensionClass, const std::function<KyrBaseUnknown*()>& create);
    // Forgets cached interface answers (after a change of fakes).
    void ClearInterfaceCache();

    // Components alive in the process, for leak checks.
    static long LiveCount();

private:
    HRESULT QueryInterfaceSlow(const KyrIID& iid, void** out);
    struct CacheEntry {
        KyrIID iid;
        void* itf;  // null: a free place
    };
    // Where the probe for an identifier starts: identifiers of one family differ in a few bytes anywhere, so all
    // sixteen are mixed and the high bits of the products used.
    static std::size_t CacheSlot(const KyrIID& iid) {
        std::uint64_t lo, hi;
        std::memcpy(&lo, &iid, 8);
        std::memcpy(&hi, reinterpret_cast<const char*>(&iid) + 8, 8);
        return static_cast<std::size_t>((lo * 0x9E3779B97F4A7C15ULL ^ hi * 0xC2B2AE3D27D4EB4FULL) >> 40);
    }
    // Keeps an answer for good (the table grows to stay at most half full).
    void RememberAnswer(const KyrIID& iid, void* itf);
    // An answer of the dictionary that holds only while it stays as it is (a refusal, mostly), with the
    // dictionary's generation it was found in.
    struct KeptAnswer {
        KyrIID iid;
        void* answer;
        unsigned long generation;
    };
    ULONG _refs = 1;
    int _state = 0;
    KyrBaseUnknown* _extended = nullptr;
    std::vector<std::pair<KyrMetaClass*, KyrBaseUnknown*>> _extensions;
    std::unique_ptr<CacheEntry[]> _cache;  // null until an answer is kept; _cacheMask + 1 places
    std::size_t _cacheMask = 0;
    std::size_t _cacheCount = 0;
    std::vector<KeptAnswer> _kept;
    std::shared_ptr<KyrWeakControl> _weak;
};
