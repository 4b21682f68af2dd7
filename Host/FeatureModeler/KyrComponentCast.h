// The feature modeler's down-cast of a component to one of its own classes. Where the class lies in an object is
// fixed by the object's virtual table, so the cast is made once per table and then replayed by its offset. The key
// is the table, not the type: an object being built or destroyed has a table of its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "KyrBaseUnknown.h"

template <class T>
T* KyrComponentCast(KyrBaseUnknown* component) {
    if (!component) return nullptr;
    KyrBaseUnknown* impl = component->GetImpl();
    if (!impl) return nullptr;
    struct Place {
        bool found = false;
        std::ptrdiff_t offset = 0;
    };
    static auto* places = new std::unordered_map<const void*, Place>;
    // The places last used, by a few bits of their table, looked at before the map (tables live as long as
    // the process, so an entry never goes stale).
    struct Recent {
        const void* table = nullptr;
        Place place;
    };
    static Recent recent[8];
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(impl), sizeof table);
    char* const base = reinterpret_cast<char*>(impl);
    Recent& seen = recent[(reinterpret_cast<std::uintptr_t>(table) >> 3) & 7];
    if (seen.table == table) return seen.place.found ? reinterpret_cast<T*>(base + seen.place.offset) : nullptr;
    auto known = places->find(table);
    if (known == places->end()) {
        T* cast = dynamic_cast<T*>(impl);
        Place place;
        place.found = cast != nullptr;
        if (cast) place.offset = reinterpret_cast<char*>(cast) - base;
        known = places->emplace(table, place).first;
    }
    seen.table = table;
    seen.place = known->second;
    return known->second.found ? reinterpret_cast<T*>(base + known->second.offset) : nullptr;
}
