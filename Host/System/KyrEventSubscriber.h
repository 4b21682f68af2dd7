// Event callbacks of the host: a subscriber registers a callback on a publisher for an event name and keeps
// the identifier it is given. Dispatch is synchronous and in registration order, over a copy of the list: a
// callback removed during a dispatch (by an earlier callback) is not called, one added is called from the
// next dispatch on. Callbacks are per session.
#pragma once
#include <cstddef>
#include <functional>
#include <type_traits>

#include "KyrBaseUnknown.h"
#include "KyrNotification.h"

// A callback identifier; 0 is none.
typedef int KyrCallback;
// An event name.
typedef const char* KyrCallbackEvent;
typedef void* KyrSubscriberData;

// What a callback is called with: the event, the publisher (a KyrBaseUnknown* for components, else the
// pointer it was registered with), the notification, the client data and the callback's identifier.
typedef std::function<void(KyrCallbackEvent, void*, KyrNotification*, KyrSubscriberData, KyrCallback)>
    KyrCallbackFunction;

// Identity of a subscriber or publisher: a component is known by the object it is (an extension by the
// object it extends, for publishers), so every interface pointer of it names the same one.
namespace KyrEventIdentity {
template <class T>
const void* Of(const T* p, bool seeThroughExtensions) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<KyrBaseUnknown, T>) {
        KyrBaseUnknown* component = const_cast<KyrBaseUnknown*>(static_cast<const KyrBaseUnknown*>(p));
        return seeThroughExtensions ? component->GetImpl(0) : component;
    } else {
        return static_cast<const void*>(p);
    }
}
template <class T>
void* Source(T* p) {
    if constexpr (std::is_base_of_v<KyrBaseUnknown, T>) {
        return static_cast<KyrBaseUnknown*>(p);
    } else {
        return const_cast<void*>(static_cast<const void*>(p));
    }
}
}  // namespace KyrEventIdentity

// Untyped entries behind the templates.
KyrCallback KyrSysAddCallback(const void* subscriber, const void* publisher, void* source, KyrCallbackEvent event,
                              KyrCallbackFunction method, KyrSubscriberData data);
HRESULT KyrSysRemoveCallback(const void* subscriber, const void* publisher, KyrCallback id);
int KyrSysRemoveAllCallbacksOf(const void* subscriber, const void* publisher);
int KyrSysRemoveCallbacksOn(const void* publisher);
int KyrSysDispatch(const void* publisher, void* source, KyrCallbackEvent event, KyrNotification* notification);

// Registers method of subscriber for event on publisher. Answers the identifier, 0 when the subscriber, the
// publisher, the event or the method is missing.
template <class S, class P>
KyrCallback AddCallback(S* subscriber, P* publisher, KyrCallbackEvent event, KyrCallbackFunction method,
                        KyrSubscriberData data) {
    return KyrSysAddCallback(KyrEventIdentity::Of(subscriber, false), KyrEventIdentity::Of(publisher, true),
                             KyrEventIdentity::Source(publisher), event, std::move(method), data);
}

// The same with a member of the subscriber (or of one of its bases, such as an interface it implements).
template <class S, class C, class P>
requires std::is_convertible_v<S*, C*> KyrCallback AddCallback(S* subscriber, P* publisher, KyrCallbackEvent event,
                                                               void (C::*method)(KyrCallbackEvent, void*,
                                                                                 KyrNotification*, KyrSubscriberData,
                                                                                 KyrCallback),
                                                               KyrSubscriberData data) {
    if (!subscriber || !method) return 0;
    C* target = subscriber;
    KyrCallbackFunction call = [target, method](KyrCallbackEvent e, void* source, KyrNotification* n,
                                                KyrSubscriberData d,
                                                KyrCallback id) { (target->*method)(e, source, n, d, id); };
    return AddCallback(subscriber, publisher, event, std::move(call), data);
}

// Removes the callback of that identifier when it belongs to the subscriber (and to the publisher, when one
// is given): S_OK, else S_FALSE.
template <class S, class P>
HRESULT RemoveCallback(S* subscriber, P* publisher, KyrCallback id) {
    return KyrSysRemoveCallback(KyrEventIdentity::Of(subscriber, false), KyrEventIdentity::Of(publisher, true), id);
}
template <class S>
HRESULT RemoveCallback(S* subscriber, std::nullptr_t, KyrCallback id) {
    return KyrSysRemoveCallback(KyrEventIdentity::Of(subscriber, false), nullptr, id);
}
template <class S>
HRESULT RemoveCallback(S* subscriber, KyrCallback id) {
    return KyrSysRemoveCallback(KyrEventIdentity::Of(subscriber, false), nullptr, id);
}

// Removes every callback of the subscriber (on that publisher only, when one is given); answers how many.
template <class S>
int KyrSysRemoveAllRemainingCallbacks(S* subscriber) {
    return KyrSysRemoveAllCallbacksOf(KyrEventIdentity::Of(subscriber, false), nullptr);
}
template <class S, class P>
int KyrSysRemoveAllRemainingCallbacks(S* subscriber, P* publisher) {
    return KyrSysRemoveAllCallbacksOf(KyrEventIdentity::Of(subscriber, false), KyrEventIdentity::Of(publisher, true));
}

// Dispatches event of publisher with the notification to the callbacks registered for it; answers how many
// callbacks were called.
template <class P>
int KyrDispatchCallbacks(P* publisher, KyrCallbackEvent event, KyrNotification* notification) {
    return KyrSysDispatch(KyrEventIdentity::Of(publisher, true), KyrEventIdentity::Source(publisher), event,
                          notification);
}

// Removes every callback registered on the publisher, whoever holds it; a publisher that goes calls it so
// that no later object at its address inherits them. Answers how many.
template <class P>
int KyrSysRemovePublisherCallbacks(P* publisher) {
    return KyrSysRemoveCallbacksOn(KyrEventIdentity::Of(publisher, true));
}

// Whether a callback of that identifier is registered in the session.
bool KyrSysIsCallbackRegistered(KyrCallback id);

// The host base of subscribers: when one goes, its callbacks and its application subscriptions go with it,
// so that no dispatch reaches a dead subscriber.
class KyrEventSubscriber : public virtual KyrBaseUnknown {
    KyrDeclareClass;

  public:
    KyrEventSubscriber() = default;
    ~KyrEventSubscriber() override;
};
