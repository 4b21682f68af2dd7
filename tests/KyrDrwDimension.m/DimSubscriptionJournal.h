// What shows a dimension's subscription at work: it attaches its observer of the plane of its view (through the
// view's legacy services) when it subscribes and detaches it when it unsubscribes. The plane observable of the
// views journals both for the session, "plane attach" and "plane detach".
#pragma once
#include <string>
#include <vector>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIViewPlaneObservable.h"
#include "KyrRegistration.h"

class DimSubscriptionViewPlane : public KyrIViewPlaneObservable {
public:
    HRESULT AttachObserver(KyrIViewPlaneObserver*) override { return Record("plane attach"); }
    HRESULT DetachObserver(KyrIViewPlaneObserver*) override { return Record("plane detach"); }

    // Gives the views ("View") their legacy services and this plane observable.
    static void Attach() {
        KyrDictionary::AttachFake(
            "View", IID_KyrIViewPlaneObservable,
            [] { return static_cast<KyrBaseUnknown*>(new DimSubscriptionViewPlane); },
            &KyrCastTo<KyrIViewPlaneObservable, DimSubscriptionViewPlane>);
    }
    // The attaches and detaches of the session, in order; tests may append their own entries.
    static std::vector<std::string>& Journal() {
        struct State : KyrSessionState {
            std::vector<std::string> journal;
        };
        return KyrHostSession::State<State>().journal;
    }

private:
    static HRESULT Record(const char* what) {
        Journal().push_back(what);
        return S_OK;
    }
};
