/*
 * Creates section and projection callouts, each with an MP variant, for "View", "DrwDetail" and
 * "ViewTlv" objects. Each method names a factory class as template argument and gives
 * KyrCreateViewCallout a lambda holding the one call to make on that factory. The helper also
 * receives this object, s1, s2 and the check source, and its HRESULT is returned unchanged.
 */
#include "KyrEAnnCalloutFactory.h"

#include "KyrExtensionClass.h"
#include "KyrViewCalloutCreation.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrEAnnCalloutFactory");

KyrImplementExtension(KyrEAnnCalloutFactory, CacheExtension, KyrBaseUnknown, "View", "DrwDetail", "ViewTlv");

// The lambda captures by reference, so element, points and callout are this call's own arguments
// and must be used before the method returns.
HRESULT KyrEAnnCalloutFactory::CreateSectionCallout(KyrBaseUnknown* element, const KyrMathPoint2D& a,
                                                    const KyrMathPoint2D& b, KyrIAnnCallout_var& callout,
                                                    KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    return KyrCreateViewCallout<KyrAnnSectionCalloutFactory>(this, s1, s2, kyrCheckSource, [&](auto& factory) {
        return factory.CreateSectionCallout(element, a, b, callout);
    });
}

// Takes no points, unlike CreateSectionCallout: the factory gets only the element and the callout
// to fill.
HRESULT KyrEAnnCalloutFactory::CreateMPSectionCallout(KyrBaseUnknown* element, KyrIAnnCallout_var& callout,
                                                      KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    return KyrCreateViewCallout<KyrAnnMPSectionCalloutFactory>(
        this, s1, s2, kyrCheckSource, [&](auto& factory) { return factory.CreateMPSectionCallout(element, callout); });
}

HRESULT KyrEAnnCalloutFactory::CreateMPProjectionCallout(KyrBaseUnknown* element, KyrIAnnCallout_var& callout,
                                                         KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    return KyrCreateViewCallout<KyrAnnMPProjectionCalloutFactory>(this, s1, s2, kyrCheckSource, [&](auto& factory) {
        return factory.CreateMPProjectionCallout(element, callout);
    });
}

// The factory type given here must offer a CreateProjectionCallout with these four arguments,
// since the generic lambda is checked against it at compile time.
HRESULT KyrEAnnCalloutFactory::CreateProjectionCallout(KyrBaseUnknown* element, const KyrMathPoint2D& a,
                                                       const KyrMathPoint2D& b, KyrIAnnCallout_var& callout,
                                                       KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    return KyrCreateViewCallout<KyrAnnProjectionCalloutFactory>(this, s1, s2, kyrCheckSource, [&](auto& factory) {
        return factory.CreateProjectionCallout(element, a, b, callout);
    });
}
