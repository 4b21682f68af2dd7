// One smart-pointer template for every interface: KyrIFoo_var is KyrSmartPtr<KyrIFoo>. Building one from a
// pointer of another type queries the interface and is null when it is not answered. Using a null one throws
// the null-handle error.
#pragma once
#include <type_traits>

#include "KyrBaseUnknown.h"

[[noreturn]] void KyrThrowNullHandle();

template <class I>
class KyrSmartPtr {
public:
    KyrSmartPtr() = default;
    KyrSmartPtr(std::nullptr_t) {}
    // From a pointer: adds a reference when it is already of this interface, else queries it.
    template <class J>
    KyrSmartPtr(J* other) {
        Assign(other);
    }
    KyrSmartPtr(const KyrSmartPtr& other) : _p(other._p) {
        if (_p) _p->AddRef();
    }
    KyrSmartPtr(KyrSmartPtr&& other) noexcept : _p(other._p) { other._p = nullptr; }
    template <class J>
    KyrSmartPtr(const KyrSmartPtr<J>& other) {
        Assign(other.get());
    }
    ~KyrSmartPtr() { Reset(); }

    KyrSmartPtr& operator=(const KyrSmartPtr& other) {
        if (this != &other) {
            I* old = _p;
            _p = other._p;
            if (_p) _p->AddRef();
            if (old) old->Release();
        }
        return *this;
    }
    KyrSmartPtr& operator=(KyrSmartPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            _p = other._p;
            other._p = nullptr;
        }
        return *this;
    }
    template <class J>
    KyrSmartPtr& operator=(J* other) {
        I* old = _p;
        _p = nullptr;
        Assign(other);
        if (old) old->Release();
        return *this;
    }
    KyrSmartPtr& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    template <class J>
    KyrSmartPtr& operator=(const KyrSmartPtr<J>& other) {
        return *this = other.get();
    }

    I* operator->() const {
        if (!_p) KyrThrowNullHandle();
        return _p;
    }
    I& operator*() const {
        if (!_p) KyrThrowNullHandle();
        return *_p;
    }
    operator I*() const { return _p; }
    I* get() const { return _p; }
    bool operator!() const { return _p == nullptr; }
    int IsNull() const { return _p == nullptr; }
    bool operator==(std::nullptr_t) const { return _p == nullptr; }
    bool operator!=(std::nullptr_t) const { return _p != nullptr; }

    // Takes over a reference the caller already holds (an output argument, a creation result).
    static KyrSmartPtr Adopt(I* p) {
        KyrSmartPtr result;
        result._p = p;
        return result;
    }
    // Gives up the reference to the caller.
    I* Detach() {
        I* p = _p;
        _p = nullptr;
        return p;
    }
    void Reset() {
        if (_p) {
            I* old = _p;
            _p = nullptr;
            old->Release();
        }
    }

private:
    template <class J>
    void Assign(J* other) {
        if (!other) return;
        if constexpr (std::is_convertible_v<J*, I*>) {
            _p = other;
            _p->AddRef();
        } else {
            void* out = nullptr;
            KyrBaseUnknown* unknown = other;
            if (SUCCEEDED(unknown->QueryInterface(I::ClassId(), &out))) _p = static_cast<I*>(out);
        }
    }
    I* _p = nullptr;
};

typedef KyrSmartPtr<KyrBaseUnknown> KyrBaseUnknown_var;

template <class I>
KyrSmartPtr<I> KyrAdopt(I* p) {
    return KyrSmartPtr<I>::Adopt(p);
}

// Queries an interface into a _var; mode 0 takes over the source's reference (releases it), mode 1 leaves it.
template <class I, class J>
HRESULT KyrOmxQI(J*& source, KyrSmartPtr<I>& target, int mode = 1) {
    target = nullptr;
    if (!source) return E_INVALIDARG;
    target = KyrSmartPtr<I>(source);
    if (mode == 0) {
        source->Release();
        source = nullptr;
    }
    return target ? S_OK : E_NOINTERFACE;
}

// Answers the object (or one of its extensions) whose class is of that name, adding no reference.
KyrBaseUnknown* KyrSysDynamicCast(KyrBaseUnknown* object, const char* className);

template <class T>
T* KyrSysDynamicCast(KyrBaseUnknown* object) {
    return dynamic_cast<T*>(KyrSysDynamicCast(object, T::ClassNameStatic()));
}

// True when two components are the same once extensions are seen through.
int KyrOmxAreCOMEqual(KyrBaseUnknown* a, KyrBaseUnknown* b);
