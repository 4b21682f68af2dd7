// What the annotation sets of drafting objects (views, DIF templates) share: every operation but the listing and
// the membership test is done through those two, reporting its failed checks in the set's own source file.
#pragma once
#include "KyrIAnnAnnotationSet.h"

class KyrEAnnListedSet : public KyrIAnnAnnotationSet {
public:
    // The size of the listing; 0 (and a check) when listing fails.
    int GetAnnotationCount() override;
    bool IsEmpty() override { return GetAnnotationCount() == 0; }
    // Removes the listed annotations from the last to the first; S_OK in every case.
    HRESULT RemoveAllAnnotations() override;
    // Only a member is removed: its deletion is dispatched, then the feature deleted.
    HRESULT RemoveAnnotation(KyrBaseUnknown* annotation) override;
    // Each listed annotation, in order, handed to the filter; E_UNEXPECTED when listing fails.
    HRESULT FilterAnnotations(KyrAnnAnnotationFilter& filter) override;

protected:
    // The set's report path.
    virtual const char* CheckSourceOfSet() const = 0;
};
