/*
 * Gathers a callout's points and pointers and hands them to the inherited Make, which produces the
 * feature. The symbols must be set before MakeCallout, and they stay on the factory for later
 * callouts too.
 */
#include "KyrAnnCalloutFactoryAdapter.h"

#include "KyrHostSession.h"

namespace {
struct KyrAnnCalloutFactoryState : KyrSessionState {
    bool symbolsRefused = false;
};
}  // namespace

HRESULT KyrAnnCalloutFactoryAdapter::SetExtremitiesSymbolReference(KyrBaseUnknown* s1, KyrBaseUnknown* s2) {
    if (KyrHostSession::State<KyrAnnCalloutFactoryState>().symbolsRefused) return E_FAIL;
    // Plain pointers are stored, and a refused call returns before this line, so the symbols set
    // earlier remain.
    _s1 = s1;
    _s2 = s2;
    return S_OK;
}

void KyrAnnCalloutFactoryAdapter::SetSymbolsRefused(bool refused) {
    KyrHostSession::State<KyrAnnCalloutFactoryState>().symbolsRefused = refused;
}

HRESULT KyrAnnCalloutFactoryAdapter::MakeCallout(KyrBaseUnknown* component, const KyrMathPoint2D* a,
                                                 const KyrMathPoint2D* b, KyrBaseUnknown_var& callout) {
    // Points (1, 2) and (3, 4) give {1, 2, 3, 4}; null points add nothing.
    std::vector<double> numbers;
    for (const KyrMathPoint2D* point : {a, b})
        if (point) {
            numbers.push_back(point->GetX());
            numbers.push_back(point->GetY());
        }
    KyrISpecObject_var feature = Make(numbers, {component, _s1, _s2});
    callout = feature;
    return callout ? S_OK : E_FAIL;
}
