#include "KyrAnnCurvesServices.h"

#include "KyrHostSession.h"

namespace {
struct CurveTranslations : KyrSessionState {
    std::vector<KyrAnnCurvesServices::Translation> translations;
};
}  // namespace

HRESULT KyrAnnCurvesServices::PCurveTranslate(IDMCurve2D* curve, const KyrMathVector2D& vector) {
    if (!curve) return E_INVALIDARG;
    KyrHostSession::State<CurveTranslations>().translations.push_back({curve->GetImpl(), vector});
    return S_OK;
}

const std::vector<KyrAnnCurvesServices::Translation>& KyrAnnCurvesServices::Translations() {
    return KyrHostSession::State<CurveTranslations>().translations;
}
