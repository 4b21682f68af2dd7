// A representation of the scene graph. Reference counted: made with one reference, destroyed by the last
// Release (Destroy is the owner's Release). Its meta class tells its class, so that IsA and IsAKindOf answer by
// class name; a plain KyrRep carries the meta class it was given (null for none).
#pragma once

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
