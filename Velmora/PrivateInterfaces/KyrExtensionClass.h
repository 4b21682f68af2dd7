// The meta-class accessors of an extension class of the library: its class type, base, the late type it
// extends and the further late types it is declared an extension of.
#pragma once
#include <initializer_list>

#include "KyrMetaClass.h"

#define KyrImplementExtension(Class, Type, BaseClass, LateType, ...)                                                 \
    KyrMetaClass* Class::MetaObject() {                                                                              \
        static KyrMetaClass* meta = [] {                                                                             \
            KyrMetaClass* made =                                                                                     \
                KyrMetaClass::Create(#Class, Type, LateType, KYR_FRAMEWORK, BaseClass::MetaObject(), sizeof(Class)); \
            for (const char* other : std::initializer_list<const char*>{__VA_ARGS__}) made->SetExtensionOf(other);   \
            return made;                                                                                             \
        }();                                                                                                         \
        return meta;                                                                                                 \
    }                                                                                                                \
    KyrMetaClass* Class::GetMetaObject() const {                                                                     \
        return MetaObject();                                                                                         \
    }
