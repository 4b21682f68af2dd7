#include "KyrDrwTextAdapter.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotationStandIn.h"

KyrImplementClass(KyrDrwTextAdapter, DataExtension, KyrDrwAnnotationComponent, KyrNull);

KyrDrwAnnotationBehaviour& KyrDrwTextAdapter::Record() {
    return KyrDrwAnnotationStandIn::Of(GetImpl());
}

HRESULT KyrDrwTextAdapter::Build() {
    ++Record().textBuilds;
    return Record().textBuildStatus;
}

HRESULT KyrDrwTextAdapter::GetVersion(int& version) {
    version = Record().textVersion;
    return Record().textVersionStatus;
}

HRESULT KyrDrwTextAdapter::SetIntParameter(int code, int value) {
    Record().intParameters.emplace_back(code, value);
    return S_OK;
}
HRESULT KyrDrwTextAdapter::GetIntParameter(int code, int& value) {
    for (auto it = Record().intParameters.rbegin(); it != Record().intParameters.rend(); ++it)
        if (it->first == code) {
            value = it->second;
            return S_OK;
        }
    return E_FAIL;
}
// A text is presented in the view it belongs to.
HRESULT KyrDrwTextAdapter::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
}
HRESULT KyrDrwTextAdapter::SetStringAt(const KyrUnicodeString& string, int, int) {
    KyrDrwAnnotationBehaviour& record = Record();
    if (FAILED(record.setStringStatus)) return record.setStringStatus;
    record.string = string;
    record.stringsWritten.push_back(string);
    return S_OK;
}

HRESULT KyrDrwTextAdapter::ApplyScale(const KyrDrwTextProperty& property, const double& scale) {
    Record().appliedScales.emplace_back(property, scale);
    return S_OK;
}

KyrIDrwLeader_var KyrDrwTextAdapter::GetLeader(int i) {
    auto& leaders = Record().leaders;
    return i >= 1 && i <= static_cast<int>(leaders.size()) ? leaders[static_cast<size_t>(i - 1)] : nullptr;
}
int KyrDrwTextAdapter::GetNbLeader() {
    return static_cast<int>(Record().leaders.size());
}
void KyrDrwTextAdapter::AddLeader(KyrIDrwLeader_var leader) {
    Record().leaders.push_back(leader);
}
HRESULT KyrDrwTextAdapter::AddLeader(int, const KyrMathPoint2D&, KyrSymbolType, KyrIDrwLeader_var& leader) {
    leader = nullptr;
    return E_NOTIMPL;
}
void KyrDrwTextAdapter::RemoveLeader(int index) {
    auto& leaders = Record().leaders;
    if (index >= 1 && index <= static_cast<int>(leaders.size())) leaders.erase(leaders.begin() + (index - 1));
}
void KyrDrwTextAdapter::RemoveLeader(KyrIDrwLeader_var leader) {
    auto& leaders = Record().leaders;
    for (auto it = leaders.begin(); it != leaders.end(); ++it)
        if (KyrOmxAreCOMEqual(*it, leader)) {
            leaders.erase(it);
            return;
        }
}
HRESULT KyrDrwTextAdapter::SetExtendedLeaderAnchorPointsAvailability(unsigned char) {
    return E_NOTIMPL;
}
HRESULT KyrDrwTextAdapter::GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) {
    available = 0;
    return E_NOTIMPL;
}
void KyrDrwTextAdapter::GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D&, KyrRawCollint&) {}
KyrMathPoint2D KyrDrwTextAdapter::GetLeaderAnchorPoint(int) {
    return KyrMathPoint2D();
}
HRESULT KyrDrwTextAdapter::GetAnchorDeltas(KyrRawColldouble&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwTextAdapter::GetAnchorDeltasAndVectors(KyrRawColldouble&, KyrListPtrKyrMathDirection2D&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwTextAdapter::IsBlankingLeaderOnBBoxActive(unsigned char& active) {
    active = 0;
    return E_NOTIMPL;
}

int KyrDrwTextAdapter::GetNb3DLeader() {
    return static_cast<int>(Record().leaders3D.size());
}
KyrIAnn3DLeader_var KyrDrwTextAdapter::Get3DLeader(int i) {
    auto& leaders = Record().leaders3D;
    return i >= 1 && i <= static_cast<int>(leaders.size()) ? leaders[static_cast<size_t>(i - 1)] : nullptr;
}
