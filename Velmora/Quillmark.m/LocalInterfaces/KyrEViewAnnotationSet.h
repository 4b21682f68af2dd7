// A drafting view (also a detail sheet and a 2D-layout view) as a set of annotations: its components that are
// annotations of the annotation modeler. A dimension of a dimension system of the view counts as the view's.
#pragma once
#include "KyrEAnnListedSet.h"

class KyrEViewAnnotationSet : public KyrEAnnListedSet {
    KyrDeclareClass;

public:
    // S_OK when the annotation's father (a dimension system's own father for its members) is the view.
    HRESULT ContainsAnnotation(KyrBaseUnknown* annotation) override;
    HRESULT GetAnnotations(KyrListValKyrBaseUnknown_var& annotations) override;
    HRESULT GetAnnotationVector(KyrOmxBaseVector& annotations) override;

protected:
    const char* CheckSourceOfSet() const override;

private:
    // The view's annotation components; E_UNEXPECTED (with a check at the line given) when it is no view.
    HRESULT List(KyrListValKyrBaseUnknown_var& annotations, int noViewLine);
};
