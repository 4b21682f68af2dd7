// The library access of a detail-sheet template (DIF template): the annotation the template carries and the
// feature its annotations are aggregated under.
#pragma once
#include "KyrISpecObject.h"

extern const KyrIID IID_KyrIDifTemplateLibraryAccess;

class KyrIDifTemplateLibraryAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The template's annotation; null when it carries none.
    virtual KyrBaseUnknown_var GetAnnotation() = 0;
    // Asked with the index 0: the feature an annotation of the template has as its father; null otherwise.
    virtual KyrISpecObject_var GetAnnotationFather(int index) = 0;
};
typedef KyrSmartPtr<KyrIDifTemplateLibraryAccess> KyrIDifTemplateLibraryAccess_var;
