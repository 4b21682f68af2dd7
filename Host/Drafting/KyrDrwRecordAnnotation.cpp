#include "KyrDrwRecordAnnotation.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"

KyrDrwAnnotationBehaviour& KyrDrwRecordLeaders::Leaders() {
    return KyrDrwAnnotationStandIn::Of(GetImpl());
}

KyrIDrwLeader_var KyrDrwRecordLeaders::GetLeader(int i) {
    auto& leaders = Leaders().leaders;
    return i >= 1 && i <= static_cast<int>(leaders.size()) ? leaders[static_cast<size_t>(i - 1)] : nullptr;
}
int KyrDrwRecordLeaders::GetNbLeader() {
    return static_cast<int>(Leaders().leaders.size());
}
void KyrDrwRecordLeaders::AddLeader(KyrIDrwLeader_var leader) {
    Leaders().leaders.push_back(leader);
}
HRESULT KyrDrwRecordLeaders::AddLeader(int, const KyrMathPoint2D&, KyrSymbolType, KyrIDrwLeader_var& leader) {
    leader = nullptr;
    return E_NOTIMPL;
}
void KyrDrwRecordLeaders::RemoveLeader(int index) {
    auto& leaders = Leaders().leaders;
    if (index >= 1 && index <= static_cast<int>(leaders.size())) leaders.erase(leaders.begin() + (index - 1));
}
void KyrDrwRecordLeaders::RemoveLeader(KyrIDrwLeader_var leader) {
    auto& leaders = Leaders().leaders;
    for (auto it = leaders.begin(); it != leaders.end(); ++it)
        if (KyrOmxAreCOMEqual(*it, leader)) {
            leaders.erase(it);
            return;
        }
}
HRESULT KyrDrwRecordLeaders::SetExtendedLeaderAnchorPointsAvailability(unsigned char) {
    return E_NOTIMPL;
}
HRESULT KyrDrwRecordLeaders::GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) {
    available = 0;
    return E_NOTIMPL;
}
void KyrDrwRecordLeaders::GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D&, KyrRawCollint&) {}
KyrMathPoint2D KyrDrwRecordLeaders::GetLeaderAnchorPoint(int) {
    return KyrMathPoint2D();
}
HRESULT KyrDrwRecordLeaders::GetAnchorDeltas(KyrRawColldouble&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwRecordLeaders::GetAnchorDeltasAndVectors(KyrRawColldouble&, KyrListPtrKyrMathDirection2D&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwRecordLeaders::IsBlankingLeaderOnBBoxActive(unsigned char& active) {
    active = 0;
    return E_NOTIMPL;
}

KyrDrwAnnotationBehaviour& KyrDrwRecordText::Text() {
    return KyrDrwAnnotationStandIn::Of(GetImpl());
}

HRESULT KyrDrwRecordText::SetIntParameter(int code, int value) {
    Text().intParameters.emplace_back(code, value);
    return S_OK;
}
HRESULT KyrDrwRecordText::GetIntParameter(int code, int& value) {
    for (auto it = Text().intParameters.rbegin(); it != Text().intParameters.rend(); ++it)
        if (it->first == code) {
            value = it->second;
            return S_OK;
        }
    return E_FAIL;
}
// A text is presented in the view it belongs to.
HRESULT KyrDrwRecordText::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
}
HRESULT KyrDrwRecordText::SetStringAt(const KyrUnicodeString& string, int, int) {
    KyrDrwAnnotationBehaviour& record = Text();
    if (FAILED(record.setStringStatus)) return record.setStringStatus;
    SetContent(GetImpl(), string);
    record.stringsWritten.push_back(string);
    return S_OK;
}
KyrUnicodeString KyrDrwRecordText::GetString(int first, int length) {
    KyrUnicodeString content = Content(GetImpl());
    if (first == 0 && length == 0) return content;
    return content.SubString(first, length);
}

KyrUnicodeString KyrDrwRecordText::Content(KyrBaseUnknown* feature) {
    KyrISpecAttrAccess_var access(feature);
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwTextRTFString();
    if (access && access->IsDefined(key)) return access->GetString(key);
    return KyrDrwAnnotationStandIn::Of(feature).string;
}
void KyrDrwRecordText::SetContent(KyrBaseUnknown* feature, const KyrUnicodeString& content) {
    KyrDrwAnnotationStandIn::Of(feature).string = content;
    KyrISpecAttrAccess_var access(feature);
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwTextRTFString();
    if (access && access->IsDefined(key)) access->SetString(key, content);
}
