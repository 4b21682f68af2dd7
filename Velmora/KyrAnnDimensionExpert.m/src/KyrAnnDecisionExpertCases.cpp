// The case analysis of the decision expert by selected geometry. Until it is written every case proposes
// nothing and answers E_NOTIMPL.
#include "KyrAnnDecisionExpert.h"

HRESULT KyrAnnDecisionExpert::GetPossibleTypesFor1Sel(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::GetPossibleTypesFor2Sel(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::GetPossibleTypesFor3Sel(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DPoint(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DLine(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DCircle(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DEllipse(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DCurve(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DPointAndOther(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseTwo2DLines(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DLineAndOne2DCurve(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseTwo2DCircles(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DCircleAndOne2DCurve(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseTwo2DEllipses(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseOne2DEllipseAndOne2DCurve(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
HRESULT KyrAnnDecisionExpert::CaseTwo2DCurves(int&, KyrRawCollint&) {
    return E_NOTIMPL;
}
