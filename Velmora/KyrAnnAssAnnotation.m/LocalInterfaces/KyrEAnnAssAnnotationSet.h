// An annotation set of 3D annotations: its members are the features aggregated in its list "ListAnnotations";
// removing one unlinks its geometry first.
#pragma once
#include "KyrIAnnAnnotationSet.h"

class KyrEAnnAssAnnotationSet : public KyrIAnnAnnotationSet {
    KyrDeclareClass;

public:
    int GetAnnotationCount() override;
    bool IsEmpty() override { return GetAnnotationCount() == 0; }
    HRESULT RemoveAllAnnotations() override;
    HRESULT RemoveAnnotation(KyrBaseUnknown* annotation) override;
    HRESULT ContainsAnnotation(KyrBaseUnknown* annotation) override;
    HRESULT GetAnnotations(KyrListValKyrBaseUnknown_var& annotations) override;
    HRESULT GetAnnotationVector(KyrOmxBaseVector& annotations) override;
    HRESULT FilterAnnotations(KyrAnnAnnotationFilter& filter) override;
};
