// The callouts a view makes, in slot order: section, multi-profile section, multi-profile projection and
// projection callouts of an element, with the symbols at their two extremities.
#pragma once
#include "KyrIAnnCallout.h"
#include "KyrMathPoint2D.h"

extern const KyrIID IID_KyrIAnnCalloutFactory;

class KyrIAnnCalloutFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT CreateSectionCallout(KyrBaseUnknown* element, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                         KyrIAnnCallout_var& callout, KyrBaseUnknown* s1, KyrBaseUnknown* s2) = 0;
    virtual HRESULT CreateMPSectionCallout(KyrBaseUnknown* element, KyrIAnnCallout_var& callout, KyrBaseUnknown* s1,
                                           KyrBaseUnknown* s2) = 0;
    virtual HRESULT CreateMPProjectionCallout(KyrBaseUnknown* element, KyrIAnnCallout_var& callout, KyrBaseUnknown* s1,
                                              KyrBaseUnknown* s2) = 0;
    virtual HRESULT CreateProjectionCallout(KyrBaseUnknown* element, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                            KyrIAnnCallout_var& callout, KyrBaseUnknown* s1, KyrBaseUnknown* s2) = 0;
};
typedef KyrSmartPtr<KyrIAnnCalloutFactory> KyrIAnnCalloutFactory_var;
