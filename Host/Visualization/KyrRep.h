// A representation of the scene graph. Reference counted: made with one reference, destroyed by the last
// Release (Destroy is the owner's Release). Its meta class tells its class, so that IsA and IsAKindOf answer by
// class name; a plain KyrRep carries the meta class it was given (null for none).
#pragma once
#include <cstddef>
#include <new>

class KyrMetaClass;

class KyrRep {
  public:
    explicit KyrRep(KyrMetaClass* meta = nullptr) : _meta(meta) {}
    // A copy is a new representation of its own, with one reference.
    KyrRep(const KyrRep& other) : _meta(other._meta) {}
    KyrRep& operator=(const KyrRep& other) {
        _meta = other._meta;
        return *this;
    }
    virtual ~KyrRep() = default;

    // The representations' allocator. The nothrow form answers null while the session's test hook has failures
    // pending (FailNextAllocations).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    // Frees what the nothrow form allocated when the constructor that follows it raises.
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;
    // Test hook: the next count nothrow allocations of representations in this session fail.
    static void FailNextAllocations(int count);

    static KyrMetaClass* MetaObject();
    virtual KyrMetaClass* GetMetaObject() const { return _meta; }
    // The class name (null without a meta class), and whether the class is that one or derives from it.
    virtual const char* IsA() const;
    virtual int IsAKindOf(const char* className) const;

    void AddRef() { ++_references; }
    void Release() {
        if (--_references == 0) delete this;
    }
    // Destroys a representation handed to the caller: its reference is dropped.
    void Destroy() { Release(); }
    int GetReferenceCount() const { return _references; }

  private:
    KyrMetaClass* _meta;
    int _references = 1;
};
