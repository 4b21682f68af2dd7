// Test doubles of the host's drafting-annotation behaviour that copy and paste relies on: pointed elements,
// subscription, isolation, the annotation component, and connectors. Each records what it was asked.
#pragma once
#include <vector>

#include "KyrDictionary.h"
#include "KyrDrwAnnotation.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnIsolate.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwElement.h"
#include "KyrIDrwSubscriber.h"

namespace ccp {
// Attaches C as the answer of I on the late type; with replace, in place of the library's own.
template <class I, class C>
HRESULT Attach(const char* lateType, bool replace = false) {
    return KyrDictionary::AttachFake(
        lateType, I::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new C); },
        [](KyrBaseUnknown* object) -> void* {
            C* typed = dynamic_cast<C*>(object);
            return typed ? static_cast<I*>(typed) : nullptr;
        },
        replace);
}

// The double behind an interface of a feature, or null.
template <class I, class C>
C* Double(KyrBaseUnknown* feature) {
    KyrSmartPtr<I> itf(feature);
    return dynamic_cast<C*>(itf.get());
}

class PointedElements : public KyrIDrwElement {
public:
    void AdjustForPaste(KyrISpecObject_var&) override {}
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& a, KyrListValKyrBaseUnknown_var& b) override {
        a.Append(first);
        b.Append(second);
        return S_OK;
    }
    KyrListValKyrBaseUnknown_var first, second;
};

class Subscriber : public KyrIDrwSubscriber {
public:
    HRESULT Subscribe() override {
        ++subscriptions;
        return S_OK;
    }
    HRESULT Unsubscribe() override {
        --subscriptions;
        return S_OK;
    }
    int subscriptions = 0;
};

class Isolation : public KyrIAnnIsolate {
public:
    HRESULT Isolate(int mode) override {
        modes.push_back(mode);
        return answer;
    }
    std::vector<int> modes;
    HRESULT answer = S_OK;
};

class AnnotationComponent : public KyrDrwAnnotation {};

// Plain objects that answer a connector interface.
class DrwConnector : public KyrIDrwConnector {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIDrwConnector ? static_cast<KyrIDrwConnector*>(this) : nullptr;
    }
    HRESULT GetType(int& type) override {
        type = 0;
        return S_OK;
    }
    HRESULT GetElements(KyrOmxBaseVector& elements) override {
        elements.RemoveAll();
        return S_OK;
    }
};
class ApplicativeConnector : public KyrIAnnApplicativeConnector {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnnApplicativeConnector ? static_cast<KyrIAnnApplicativeConnector*>(this) : nullptr;
    }
};
// An element that is neither (a piece of geometry).
class Geometry : public KyrBaseUnknown {};

// Attaches all the doubles above on the late type.
inline void AttachAnnotationBehaviour(const char* lateType) {
    Attach<KyrIDrwElement, PointedElements>(lateType);
    Attach<KyrIDrwSubscriber, Subscriber>(lateType);
    Attach<KyrIAnnIsolate, Isolation>(lateType);
    Attach<KyrIDrwAnnotationComponent, AnnotationComponent>(lateType);
}
}  // namespace ccp
