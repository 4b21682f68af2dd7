// Meta classes: what the object modeler knows of a class (name, kind, extended late type, framework, base, size).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "KyrIID.h"

#ifndef KYR_FRAMEWORK
#define KYR_FRAMEWORK "KyrHost"
#endif

// Class types: 1 an implementation class, 2 to 4 an extension of a late type; 0 marks an interface.
enum KyrClassType {
    KyrInterfaceClass = 0,
    Implementation = 1,
    DataExtension = 2,
    CodeExtension = 3,
    CacheExtension = 4
};

class KyrBaseUnknown;

class KyrMetaClass {
public:
    // Finds or creates the meta class of that name (one per process, under the modeler's lock).
    static KyrMetaClass* Create(const char* className, int classType, const char* lateType, const char* framework,
                                KyrMetaClass* base, size_t instanceSize, const KyrIID* iid = nullptr);
    static KyrMetaClass* Find(const char* className);
    // The meta class of the interface of that identifier, once the interface has been used.
    static KyrMetaClass* FindInterface(const KyrIID& iid);
    static std::vector<KyrMetaClass*> All();

    // The registered name pointer itself: callers may compare class names by address.
    const char* GetClassName() const { return _name; }
    int GetClassType() const { return _type; }
    // The late type the class extends, or "KyrNull".
    const char* GetLateType() const { return _lateType; }
    const char* GetFramework() const { return _framework; }
    KyrMetaClass* GetBase() const { return _base; }
    size_t GetInstanceSize() const { return _size; }
    const KyrIID* GetIID() const { return _iid; }

    // Kind-of by name along the base chain.
    bool IsAKindOf(const char* className) const;
    bool IsAKindOf(const KyrMetaClass* other) const;

    // Declares one more late type this extension class extends.
    void SetExtensionOf(const char* lateType);
    const std::vector<std::string>& GetExtendedTypes() const { return _extended; }

    // For an interface: the object seen as that interface, null when it does not derive from it.
    void SetInterfaceCast(void* (*cast)(KyrBaseUnknown*)) { _cast = cast; }
    void* CastToInterface(KyrBaseUnknown* object) const { return _cast && object ? _cast(object) : nullptr; }

private:
    KyrMetaClass() = default;
    const char* _name = nullptr;
    int _type = 0;
    const char* _lateType = "KyrNull";
    const char* _framework = KYR_FRAMEWORK;
    KyrMetaClass* _base = nullptr;
    size_t _size = 0;
    const KyrIID* _iid = nullptr;
    std::vector<std::string> _extended;
    void* (*_cast)(KyrBaseUnknown*) = nullptr;
};

#define KYR_STRINGIFY_(x) #x
#define KYR_STRINGIFY(x) KYR_STRINGIFY_(x)

// In a class body: the class's meta-class accessors.
#define KyrDeclareClass                             \
public:                                             \
    static KyrMetaClass* MetaObject();              \
    KyrMetaClass* GetMetaObject() const override;   \
    static const char* ClassNameStatic() { return MetaObject()->GetClassName(); }

// In the class's source: Type is Implementation, DataExtension, CodeExtension or CacheExtension;
// LateType is the extended late type, or KyrNull.
#define KyrImplementClass(Class, Type, BaseClass, LateType)                                                    \
    KyrMetaClass* Class::MetaObject() {                                                                        \
        static KyrMetaClass* meta = KyrMetaClass::Create(#Class, Type, #LateType, KYR_FRAMEWORK,               \
                                                         BaseClass::MetaObject(), sizeof(Class));               \
        return meta;                                                                                           \
    }                                                                                                          \
    KyrMetaClass* Class::GetMetaObject() const { return MetaObject(); }

// In an interface body.
#define KyrDeclareInterface                \
public:                                    \
    static const KyrIID& ClassId();        \
    static KyrMetaClass* MetaObject();

// In the interface's source, beside its identifier. An interface derives from KyrBaseUnknown, or from the base
// interface given to KyrImplementDerivedInterface; its meta class is made with its identifier on first use.
#define KyrImplementInterfaceOn(Interface, Identifier, BaseMeta)                                               \
    const KyrIID& Interface::ClassId() {                                                                      \
        static KyrMetaClass* const meta = MetaObject();                                                       \
        (void)meta;                                                                                           \
        return Identifier;                                                                                    \
    }                                                                                                         \
    KyrMetaClass* Interface::MetaObject() {                                                                   \
        static KyrMetaClass* meta = [] {                                                                      \
            KyrMetaClass* made = KyrMetaClass::Create(#Interface, KyrInterfaceClass, "KyrNull", KYR_FRAMEWORK, \
                                                      BaseMeta, sizeof(void*), &Identifier);                  \
            made->SetInterfaceCast(                                                                           \
                [](KyrBaseUnknown* object) -> void* { return dynamic_cast<Interface*>(object); });            \
            return made;                                                                                      \
        }();                                                                                                  \
        return meta;                                                                                          \
    }
#define KyrImplementInterface(Interface, Identifier) \
    KyrImplementInterfaceOn(Interface, Identifier, KyrBaseUnknown::MetaObject())
#define KyrImplementDerivedInterface(Interface, Identifier, BaseInterface) \
    KyrImplementInterfaceOn(Interface, Identifier, BaseInterface::MetaObject())
