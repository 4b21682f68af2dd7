// A detail-sheet template (text, table and label templates and their "PCCMem" forms) as a set of at most one
// annotation: the one its library access gives.
#pragma once
#include "KyrEAnnListedSet.h"

class KyrEDifTemplateForAnnAnnotationSet : public KyrEAnnListedSet {
    KyrDeclareClass;

public:
    // S_OK when the annotation's father is the feature the template's annotations are aggregated under.
    HRESULT ContainsAnnotation(KyrBaseUnknown* annotation) override;
    HRESULT GetAnnotations(KyrListValKyrBaseUnknown_var& annotations) override;
    HRESULT GetAnnotationVector(KyrOmxBaseVector& annotations) override;

protected:
    const char* CheckSourceOfSet() const override;

private:
    // The template's annotation, when it has one; E_UNEXPECTED (with a check at the line given) without library
    // access.
    HRESULT Read(KyrBaseUnknown_var& annotation, int noAccessLine);
};
