// The base of the annotation modeler's per-type factories that a view builds for one creation: each makes a bare
// feature of its startup ("DraftCatalog.feat") in the feature container of the view it was built over (that
// object or the view it extends) and puts it in the view, writing nothing into it. Every request is recorded for
// the session: the factory, the object it was built over, its arguments (numbers in order, the pointers given)
// and what it made; a session can make one factory refuse (it records and makes nothing). The factories alive
// are counted.
#pragma once
#include <string>
#include <vector>

#include "KyrDictionary.h"
#include "KyrISpecObject.h"

struct KyrAnnTypedRequest {
    std::string factory;
    KyrBaseUnknown* object = nullptr;
    std::vector<double> numbers;
    std::vector<const void*> pointers;
    KyrBaseUnknown* made = nullptr;
};

class KyrAnnTypedFeatureFactory {
public:
    KyrAnnTypedFeatureFactory(const char* factory, const char* startup, KyrBaseUnknown* object);
    virtual ~KyrAnnTypedFeatureFactory();
    KyrAnnTypedFeatureFactory(const KyrAnnTypedFeatureFactory&) = delete;
    KyrAnnTypedFeatureFactory& operator=(const KyrAnnTypedFeatureFactory&) = delete;

    static std::vector<KyrAnnTypedRequest>& Requests();
    static int Alive();
    // The factory (by class name) refuses from now on.
    static void SetRefusing(const char* factory, bool refusing);

protected:
    // The new feature (null when refused or over no view), the request recorded.
    KyrISpecObject_var Make(std::vector<double> numbers, std::vector<const void*> pointers);
    // The made feature asked for the interface into the output (one reference); E_FAIL when nothing was made,
    // E_NOINTERFACE when it does not answer it.
    template <class I>
    static HRESULT Answer(KyrISpecObject* made, I** out) {
        if (out) *out = nullptr;
        if (!made) return E_FAIL;
        if (!out) return E_INVALIDARG;
        void* answered = nullptr;
        if (FAILED(made->QueryInterface(I::ClassId(), &answered)) || !answered) return E_NOINTERFACE;
        *out = static_cast<I*>(answered);
        return S_OK;
    }

    // Makes the features of the late type answer the interface (one the host gives them only as a handle),
    // unless something answers it there already.
    template <class I>
    static void AnswerOn(const char* lateType) {
        struct Answering : I {};
        if (KyrDictionary::Find(lateType, I::ClassId())) return;
        KyrDictionary::AttachFake(
            lateType, I::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new Answering); },
            [](KyrBaseUnknown* object) -> void* {
                Answering* typed = dynamic_cast<Answering*>(object);
                return typed ? static_cast<I*>(typed) : nullptr;
            });
    }

private:
    std::string _factory, _startup;
    KyrBaseUnknown_var _object;
};
