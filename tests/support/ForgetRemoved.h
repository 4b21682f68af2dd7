// For the test doubles that keep records of objects by address in a session state: a record goes when its
// feature is removed (the feature's deletion event), so that in a long session the records do not grow with
// every feature made and removed, and an object made later at the same address does not inherit them. The
// callback goes with its first call. An object that is no feature is never removed: its record stays to the end
// of the session, as before.
#pragma once
#include <functional>
#include <utility>

#include "KyrBaseUnknown.h"
#include "KyrEventSubscriber.h"

// Calls forget once object (the address the records are keyed by) is removed. records names the subscriber:
// the state holding the records, whose callbacks go with the session as the state does.
inline void ForgetWhenRemoved(const void* records, KyrBaseUnknown* object, std::function<void()> forget) {
    if (!records || !object) return;
    KyrSysAddCallback(
        records, KyrEventIdentity::Of(object, true), object, "KyrSpecDeletionEvent",
        [records, forget = std::move(forget)](KyrCallbackEvent, void*, KyrNotification*, KyrSubscriberData,
                                              KyrCallback id) {
            KyrSysRemoveCallback(records, nullptr, id);
            forget();
        },
        nullptr);
}

// The record of object in a map keyed by address, made (and set to be forgotten on the object's removal) the
// first time it is asked.
template <class Map>
typename Map::mapped_type& RecordForgottenWhenRemoved(Map& records, KyrBaseUnknown* object) {
    auto [found, made] = records.try_emplace(object);
    if (made && object) ForgetWhenRemoved(&records, object, [&records, object] { records.erase(object); });
    return found->second;
}
