// What the annotation sets of drafting objects (views, DIF templates) share: every operation but the listing and
// the membership test is done through those two, reporting its failed checks in the set's own source file.
#pragma once
#include "KyrIAnnAnnotationSet.h"
#include "KyrISpecObject.h"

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
    // The first steps of a membership test: a null annotation is reported (E_UNEXPECTED); one whose implementation
    // is a null component is no member (S_FALSE); otherwise S_OK with its father, or E_UNEXPECTED, reported, when
    // it is no feature or has none.
    HRESULT FatherOf(KyrBaseUnknown* annotation, KyrISpecObject_var& father);
    // Reports a missing handler in the set's source; E_UNEXPECTED.
    HRESULT NullHandler(int line) const;
};
