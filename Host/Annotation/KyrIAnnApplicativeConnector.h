// An applicative connector of the annotation modeler: ties an annotation to geometry.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnApplicativeConnector;

class KyrIAnnApplicativeConnector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Brings the connector up to date with the geometry it ties (after the dimension's points were built).
    virtual HRESULT UpdateConnector() { return E_NOTIMPL; }
    // Attaches the connector to the annotation (a dimension, say), which then holds it through an extension.
    virtual HRESULT SetAnnotation(KyrBaseUnknown* annotation) {
        (void)annotation;
        return E_NOTIMPL;
    }
    // The element the connector wraps: S_OK; a connector wrapping none answers E_NOTIMPL with null.
    virtual HRESULT GetWrappedElement(KyrBaseUnknown_var& element) {
        element = nullptr;
        return E_NOTIMPL;
    }
    // Tells the connector that the creation which made it is over (made or failed); by default E_NOTIMPL.
    virtual HRESULT EndOfCreation() { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIAnnApplicativeConnector> KyrIAnnApplicativeConnector_var;
