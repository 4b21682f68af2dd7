// The presentation of an annotation, in slot order: its annotation type, external name, annotation set,
// standard, the 2D presentation context (view or sheet) it is presented in, and the annotation it presents.
// Only the context must be answered; the other slots answer E_NOTIMPL (an empty type or name) unless an
// implementation gives them.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotation.h"
#include "KyrIDrwStandard.h"
#include "KyrString.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIAnnPresentation;

class KyrIAnnPresentation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrString GetAnnType();
    virtual KyrUnicodeString GetExternalName();
    virtual HRESULT SetExternalName(const KyrUnicodeString& name);
    // The annotation set the annotation belongs to; null when none.
    virtual HRESULT GetAnnotationSet(KyrBaseUnknown_var& set);
    virtual HRESULT GetStandard(KyrIDrwStandard_var& standard);
    // The context, or a failure with a null handle.
    virtual HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) = 0;
    virtual HRESULT GetDefinition(KyrIAnnAnnotation_var& definition);
};
typedef KyrSmartPtr<KyrIAnnPresentation> KyrIAnnPresentation_var;
