#include "KyrEAnnCalloutFactory.h"

#include "KyrAnnCalloutFactoryAdapter.h"
#include "KyrExtensionClass.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrEAnnCalloutFactory");

KyrImplementExtension(KyrEAnnCalloutFactory, CacheExtension, KyrBaseUnknown, "View", "DrwDetail", "ViewTlv");

namespace {
// Whether the factory took the extremity symbols; a refusal is reported.
bool SymbolsTaken(KyrAnnCalloutFactoryAdapter& factory, KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    return KyrCheckBool(SUCCEEDED(factory.SetExtremitiesSymbolReference(s1, s2)), "");
}
}  // namespace

HRESULT KyrEAnnCalloutFactory::CreateSectionCallout(KyrBaseUnknown* element, const KyrMathPoint2D& a,
                                                    const KyrMathPoint2D& b, KyrIAnnCallout_var& callout,
                                                    KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    KyrAnnSectionCalloutFactory factory(this);
    if (!SymbolsTaken(factory, s1, s2)) return E_UNEXPECTED;
    return factory.CreateSectionCallout(element, a, b, callout);
}

HRESULT KyrEAnnCalloutFactory::CreateMPSectionCallout(KyrBaseUnknown* element, KyrIAnnCallout_var& callout,
                                                      KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    KyrAnnMPSectionCalloutFactory factory(this);
    if (!SymbolsTaken(factory, s1, s2)) return E_UNEXPECTED;
    return factory.CreateMPSectionCallout(element, callout);
}

HRESULT KyrEAnnCalloutFactory::CreateMPProjectionCallout(KyrBaseUnknown* element, KyrIAnnCallout_var& callout,
                                                         KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    KyrAnnMPProjectionCalloutFactory factory(this);
    if (!SymbolsTaken(factory, s1, s2)) return E_UNEXPECTED;
    return factory.CreateMPProjectionCallout(element, callout);
}

HRESULT KyrEAnnCalloutFactory::CreateProjectionCallout(KyrBaseUnknown* element, const KyrMathPoint2D& a,
                                                       const KyrMathPoint2D& b, KyrIAnnCallout_var& callout,
                                                       KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    KyrAnnProjectionCalloutFactory factory(this);
    if (!SymbolsTaken(factory, s1, s2)) return E_UNEXPECTED;
    return factory.CreateProjectionCallout(element, a, b, callout);
}
