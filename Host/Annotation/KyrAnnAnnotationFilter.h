// Filters of annotations the annotation modeler hands to a set's FilterAnnotations: each member is offered to
// Filter; what the filter keeps is then read with HasNext and Next, in the order offered.
#pragma once
#include <cstddef>
#include <vector>

#include "KyrSmartPtr.h"

class KyrAnnAnnotationFilter {
public:
    virtual ~KyrAnnAnnotationFilter() = default;
    // Offers one annotation; the filter keeps it when Accepts answers true.
    void Filter(KyrBaseUnknown* annotation);
    bool HasNext() const { return _next < _kept.size(); }
    // The next kept annotation (null after the last).
    KyrBaseUnknown_var Next();
    // How many annotations were offered.
    int Offered() const { return _offered; }

protected:
    virtual bool Accepts(KyrBaseUnknown* annotation) = 0;

private:
    std::vector<KyrBaseUnknown_var> _kept;
    size_t _next = 0;
    int _offered = 0;
};

// Keeps the label annotations: features whose late type is, or derives from, one of the label late types
// ("DrwAnnLabel", "AnnCalloutSymbol").
class KyrAnnAnnotationIsALabelFilter : public KyrAnnAnnotationFilter {
public:
    static bool IsALabel(KyrBaseUnknown* annotation);

protected:
    bool Accepts(KyrBaseUnknown* annotation) override { return IsALabel(annotation); }
};
