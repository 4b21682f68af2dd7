// The host application, as far as deferred work goes: objects subscribe work of a kind, and the host runs
// what is pending when it comes back to its loop (RunDeferred), each subscription once. One subscription per
// (kind, object): subscribing again replaces the pending one. Per session.
#pragma once
#include <functional>
#include <type_traits>

#include "KyrEventSubscriber.h"
#include "KyrTypes.h"

typedef void (*KyrApplicationCallback)(void* object, void* data);

class KyrApplication {
  public:
    static KyrApplication* MainApplication();

    // Any callable, called with the data.
    template <class T>
    HRESULT Subscribe(int kind, T* object, std::function<void(void*)> callback, void* data) {
        if (!object) return E_INVALIDARG;
        return SubscribeOf(kind, KyrEventIdentity::Of(object, false), std::move(callback), data);
    }
    // A plain function called with the object and the data.
    template <class T>
    HRESULT Subscribe(int kind, T* object, KyrApplicationCallback callback, void* data) {
        if (!object || !callback) return E_INVALIDARG;
        void* raw = KyrEventIdentity::Source(object);
        return SubscribeOf(
            kind, KyrEventIdentity::Of(object, false), [callback, raw](void* d) { callback(raw, d); }, data);
    }
    // A member of the object (or of a base of it) called with the data.
    template <class T, class C>
    requires std::is_convertible_v<T*, C*> HRESULT Subscribe(int kind, T* object, void (C::*method)(void* data),
                                                             void* data) {
        if (!object || !method) return E_INVALIDARG;
        C* target = object;
        return SubscribeOf(
            kind, KyrEventIdentity::Of(object, false), [target, method](void* d) { (target->*method)(d); }, data);
    }

    // Withdraws the pending subscription of that kind of the object: S_OK, or S_FALSE when there was none.
    template <class T>
    HRESULT RemoveSubscribe(int kind, T* object) {
        return RemoveSubscribeOf(kind, KyrEventIdentity::Of(object, false));
    }
    HRESULT RemoveSubscribeOf(int kind, const void* identity);
    // Withdraws every subscription of the object; answers how many.
    template <class T>
    int RemoveAllSubscribes(T* object) {
        return RemoveAllSubscribesOf(KyrEventIdentity::Of(object, false));
    }
    int RemoveAllSubscribesOf(const void* identity);

    // Whether the object has work of that kind pending.
    template <class T>
    bool IsSubscribed(int kind, T* object) {
        return IsSubscribedOf(kind, KyrEventIdentity::Of(object, false));
    }
    bool IsSubscribedOf(int kind, const void* identity);
    int PendingCount();

    // Runs the work pending when called, in subscription order, each once; work subscribed meanwhile waits
    // for the next call, work withdrawn meanwhile does not run. Answers how many ran.
    static int RunDeferred();

  private:
    KyrApplication() = default;
    HRESULT SubscribeOf(int kind, const void* identity, std::function<void(void*)> callback, void* data);
};
