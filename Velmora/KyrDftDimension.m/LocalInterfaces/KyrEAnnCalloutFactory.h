// The callouts of a view: each kind made by the host's callout factory of that kind over the view, once the
// factory has taken the symbols of the callout's two extremities.
#pragma once
#include "KyrIAnnCalloutFactory.h"

class KyrEAnnCalloutFactory : public KyrIAnnCalloutFactory {
    KyrDeclareClass;

public:
    // The factory's answer; E_UNEXPECTED, nothing made, when the factory refuses the symbols.
    HRESULT CreateSectionCallout(KyrBaseUnknown* element, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                 KyrIAnnCallout_var& callout, KyrBaseUnknown* s1, KyrBaseUnknown* s2) override;
    HRESULT CreateMPSectionCallout(KyrBaseUnknown* element, KyrIAnnCallout_var& callout, KyrBaseUnknown* s1,
                                   KyrBaseUnknown* s2) override;
    HRESULT CreateMPProjectionCallout(KyrBaseUnknown* element, KyrIAnnCallout_var& callout, KyrBaseUnknown* s1,
                                      KyrBaseUnknown* s2) override;
    HRESULT CreateProjectionCallout(KyrBaseUnknown* element, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                    KyrIAnnCallout_var& callout, KyrBaseUnknown* s1, KyrBaseUnknown* s2) override;
};
