// The registration table a library hands the host: explicit entries per module, joined into one table.
// An entry registers an interface implementation (TIE or BOA), a creation function by class name, or declares
// an interface with its identifier.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "KyrBaseUnknown.h"

enum KyrRegKind { KyrRegImplementation = 1, KyrRegCreationFunction = 2, KyrRegInterface = 3 };

struct KyrRegEntry {
    int kind;
    const char* lateType;       // implementation: the late type extended, or the implementation class name
    const char* interfaceName;  // implementation and interface entries
    const KyrIID* iid;          // implementation and interface entries
    const char* className;      // implementation and creation-function entries
    const char* creationName;   // "CreateTIE"/"CreateBOA" + interface + class, or the class name
    KyrMetaClass* (*meta)();    // implementing class (or the interface, for declarations)
    KyrBaseUnknown* (*create)();
    void* (*cast)(KyrBaseUnknown*);
};

struct KyrRegModule {
    const char* name;
    const KyrRegEntry* entries;
    size_t count;
};

// What a library exports under the symbol "KyrGetRegistrationModules".
typedef const KyrRegModule* (*KyrGetRegistrationModulesFn)(size_t* moduleCount);

template <class C>
KyrBaseUnknown* KyrCreateComponent() {
    return static_cast<KyrBaseUnknown*>(new C);
}

// The interface of a component of class C: where it lies from the component is fixed by the component's table,
// so the cast is made once per table and then replayed by its offset (tables live as long as the process).
template <class I, class C>
void* KyrCastTo(KyrBaseUnknown* object) {
    if (!object) return nullptr;
    struct Place {
        const void* table = nullptr;
        bool found = false;
        std::ptrdiff_t offset = 0;
    };
    static Place places[4];
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(object), sizeof table);
    Place& place = places[(reinterpret_cast<std::uintptr_t>(table) >> 3) & 3];
    if (place.table != table) {
        C* typed = dynamic_cast<C*>(object);
        void* answer = typed ? static_cast<void*>(static_cast<I*>(typed)) : nullptr;
        place.table = table;
        place.found = answer != nullptr;
        place.offset = answer ? static_cast<char*>(answer) - reinterpret_cast<char*>(object) : 0;
        return answer;
    }
    return place.found ? reinterpret_cast<char*>(object) + place.offset : nullptr;
}

// Entry builders; the names are spelled from the tokens so that creation names follow the host's convention.
#define KyrTIEEntry(Interface, Class, LateType)                                                              \
    KyrRegEntry {                                                                                            \
        KyrRegImplementation, LateType, #Interface, &Interface::ClassId(), #Class,                           \
            "CreateTIE" #Interface #Class, &Class::MetaObject, &KyrCreateComponent<Class>,                   \
            &KyrCastTo<Interface, Class>                                                                     \
    }
#define KyrBOAEntry(Interface, Class, LateType)                                                              \
    KyrRegEntry {                                                                                            \
        KyrRegImplementation, LateType, #Interface, &Interface::ClassId(), #Class,                           \
            "CreateBOA" #Interface #Class, &Class::MetaObject, &KyrCreateComponent<Class>,                   \
            &KyrCastTo<Interface, Class>                                                                     \
    }
#define KyrCreationEntry(Class)                                                                              \
    KyrRegEntry {                                                                                            \
        KyrRegCreationFunction, nullptr, nullptr, nullptr, #Class, #Class, &Class::MetaObject,               \
            &KyrCreateComponent<Class>, nullptr                                                              \
    }
#define KyrInterfaceEntry(Interface)                                                                         \
    KyrRegEntry {                                                                                            \
        KyrRegInterface, nullptr, #Interface, &Interface::ClassId(), nullptr, nullptr, &Interface::MetaObject, \
            nullptr, nullptr                                                                                 \
    }

// Runs every entry of the modules against the dictionary. Answers the number of entries run.
size_t KyrRunRegistration(const KyrRegModule* modules, size_t moduleCount);
