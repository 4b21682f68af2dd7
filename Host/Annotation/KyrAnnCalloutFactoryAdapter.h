// The base of the annotation modeler's callout factories (KyrAnnTypedFeatureFactory, startup "AnnCallout"): the
// symbols at the callout's extremities are set on the factory before the callout is made. A session can make the
// setting refuse. The four kinds of callout: section, multi-planar section, multi-planar projection, projection.
// The callouts made answer KyrIAnnCallout; each kind gives them as a handle or as that interface.
#pragma once
#include "KyrAnnTypedFeatureFactory.h"
#include "KyrIAnnCallout.h"
#include "KyrMathPoint2D.h"

class KyrAnnCalloutFactoryAdapter : public KyrAnnTypedFeatureFactory {
public:
    KyrAnnCalloutFactoryAdapter(const char* factory, KyrBaseUnknown* object)
        : KyrAnnTypedFeatureFactory(factory, "AnnCallout", object) {
        AnswerOn<KyrIAnnCallout>("AnnCallout");
    }

    // S_OK, or E_FAIL when the session refuses it; the symbols are kept for the callout's record.
    HRESULT SetExtremitiesSymbolReference(KyrBaseUnknown* s1, KyrBaseUnknown* s2);
    static void SetSymbolsRefused(bool refused);

protected:
    // A callout of the component (and points when given) into the output: S_OK, or E_FAIL with none. Pointers
    // recorded: the component, the first symbol, the second.
    HRESULT MakeCallout(KyrBaseUnknown* component, const KyrMathPoint2D* a, const KyrMathPoint2D* b,
                        KyrBaseUnknown_var& callout);
    HRESULT MakeCallout(KyrBaseUnknown* component, const KyrMathPoint2D* a, const KyrMathPoint2D* b,
                        KyrIAnnCallout_var& callout) {
        KyrBaseUnknown_var made;
        const HRESULT answer = MakeCallout(component, a, b, made);
        callout = made.get();
        return answer;
    }

private:
    KyrBaseUnknown* _s1 = nullptr;
    KyrBaseUnknown* _s2 = nullptr;
};

class KyrAnnSectionCalloutFactory : public KyrAnnCalloutFactoryAdapter {
public:
    explicit KyrAnnSectionCalloutFactory(KyrBaseUnknown* object)
        : KyrAnnCalloutFactoryAdapter("KyrAnnSectionCalloutFactory", object) {}
    HRESULT CreateSectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                 KyrBaseUnknown_var& callout) {
        return MakeCallout(component, &a, &b, callout);
    }
    HRESULT CreateSectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                 KyrIAnnCallout_var& callout) {
        return MakeCallout(component, &a, &b, callout);
    }
};

class KyrAnnMPSectionCalloutFactory : public KyrAnnCalloutFactoryAdapter {
public:
    explicit KyrAnnMPSectionCalloutFactory(KyrBaseUnknown* object)
        : KyrAnnCalloutFactoryAdapter("KyrAnnMPSectionCalloutFactory", object) {}
    HRESULT CreateMPSectionCallout(KyrBaseUnknown* component, KyrBaseUnknown_var& callout) {
        return MakeCallout(component, nullptr, nullptr, callout);
    }
    HRESULT CreateMPSectionCallout(KyrBaseUnknown* component, KyrIAnnCallout_var& callout) {
        return MakeCallout(component, nullptr, nullptr, callout);
    }
};

class KyrAnnMPProjectionCalloutFactory : public KyrAnnCalloutFactoryAdapter {
public:
    explicit KyrAnnMPProjectionCalloutFactory(KyrBaseUnknown* object)
        : KyrAnnCalloutFactoryAdapter("KyrAnnMPProjectionCalloutFactory", object) {}
    HRESULT CreateMPProjectionCallout(KyrBaseUnknown* component, KyrBaseUnknown_var& callout) {
        return MakeCallout(component, nullptr, nullptr, callout);
    }
    HRESULT CreateMPProjectionCallout(KyrBaseUnknown* component, KyrIAnnCallout_var& callout) {
        return MakeCallout(component, nullptr, nullptr, callout);
    }
};

class KyrAnnProjectionCalloutFactory : public KyrAnnCalloutFactoryAdapter {
public:
    explicit KyrAnnProjectionCalloutFactory(KyrBaseUnknown* object)
        : KyrAnnCalloutFactoryAdapter("KyrAnnProjectionCalloutFactory", object) {}
    HRESULT CreateProjectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                    KyrBaseUnknown_var& callout) {
        return MakeCallout(component, &a, &b, callout);
    }
    HRESULT CreateProjectionCallout(KyrBaseUnknown* component, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                    KyrIAnnCallout_var& callout) {
        return MakeCallout(component, &a, &b, callout);
    }
};
