#include "KyrDftLinksAnalyzerStandIn.h"

KyrImplementClass(KyrDftLinksAnalyzerStandIn, Implementation, KyrSpecObject, KyrNull);

KyrDftLinksAnalyzerStandIn::KyrDftLinksAnalyzerStandIn() : KyrSpecObject("DftGenView", "DftGenView") {}

void* KyrDftLinksAnalyzerStandIn::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDftGenView) return static_cast<KyrIDftGenView*>(this);
    if (iid == IID_KyrIDftGenViewLinksAnalyzer) return static_cast<KyrIDftGenViewLinksAnalyzer*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrDftLinksAnalyzerStandIn::GetRelatedObject(KyrBaseUnknown_var& object) {
    object = static_cast<KyrIDftGenView*>(this);
    return S_OK;
}

HRESULT KyrDftLinksAnalyzerStandIn::Begin(KyrDftGenContext&) {
    ++_begins;
    return S_OK;
}

HRESULT KyrDftLinksAnalyzerStandIn::ComputePlacement(KyrBaseUnknown* object, int flag,
                                                     KyrMathTransformation*& placement) {
    _lastFlag = flag;
    auto found = _placements.find(object ? object->GetImpl() : nullptr);
    if (_failing) {
        placement = new KyrMathTransformation;
        return E_FAIL;
    }
    if (found == _placements.end()) return E_FAIL;
    placement = new KyrMathTransformation(found->second);
    return S_OK;
}

HRESULT KyrDftLinksAnalyzerStandIn::End(KyrDftGenContext&) {
    ++_ends;
    return S_OK;
}

void KyrDftLinksAnalyzerStandIn::SetPlacement(KyrBaseUnknown* object, const KyrMathTransformation& placement) {
    if (object) _placements[object->GetImpl()] = placement;
}
