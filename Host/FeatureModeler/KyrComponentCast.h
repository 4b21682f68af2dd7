// The feature modeler's down-cast of a component to one of its own classes. Where the class lies in an object is
// fixed by the object's virtual table, so the cast is made once per table and then replayed by its offset. The key
// is the table, not the type: an object being built or destroyed has a table of its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "KyrBaseUnknown.h"

// Where T lies in objects of one table: worked out once per table, and the few tables used last kept at hand.
template <class T>
struct KyrComponentCastPlaces {
    struct Place {
        bool found = false;
        std::ptrdiff_t offset = 0;
    };
    // The places last used, by a few bits of their table, looked at before the map (tables live as long as
    // the process, so an entry never goes stale).
    struct Recent {
        const void* table = nullptr;
        Place place;
    };
    static inline Recent recent[8];

    [[gnu::noinline]] static Place Find(KyrBaseUnknown* impl, const void* table, Recent& seen) {
        static auto* places = new std::unordered_map<const void*, Place>;
        auto known = places->find(table);
        if (known == places->end()) {
            T* cast = dynamic_cast<T*>(impl);
            Place place;
            place.found = cast != nullptr;
            if (cast) place.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(impl);
            known = places->emplace(table, place).first;
        }
        seen.table = table;
        seen.place = known->second;
        return known->second;
    }
};

template <class T>
T* KyrComponentCast(KyrBaseUnknown* component) {
    if (!component) return nullptr;
    KyrBaseUnknown* impl = component->GetImpl();
    if (!impl) return nullptr;
    typedef KyrComponentCastPlaces<T> Places;
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(impl), sizeof table);
    typename Places::Recent& seen = Places::recent[(reinterpret_cast<std::uintptr_t>(table) >> 3) & 7];
    const typename Places::Place place = seen.table == table ? seen.place : Places::Find(impl, table, seen);
    return place.found ? reinterpret_cast<T*>(reinterpret_cast<char*>(impl) + place.offset) : nullptr;
}
