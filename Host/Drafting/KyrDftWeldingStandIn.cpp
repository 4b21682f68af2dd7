#include "KyrDftWeldingStandIn.h"

#include "KyrDictionary.h"
#include "KyrRegistration.h"
#include "KyrHostSession.h"

KyrImplementClass(KyrDftWeldingStandIn, CacheExtension, KyrIDftWelding, KyrNull);

namespace {
struct WeldingRecords : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDftWeldingRecord> records;
};

bool Valid(int side, int position) {
    return (side == 1 || side == 2) && (position == 1 || position == 2);
}
}  // namespace

HRESULT KyrDftWeldingStandIn::Attach(const char* lateType) {
    return KyrDictionary::AttachFake(
        lateType, IID_KyrIDftWelding, [] { return static_cast<KyrBaseUnknown*>(new KyrDftWeldingStandIn); },
        &KyrCastTo<KyrIDftWelding, KyrDftWeldingStandIn>);
}

KyrDftWeldingRecord& KyrDftWeldingStandIn::Of(KyrBaseUnknown* feature) {
    return KyrHostSession::State<WeldingRecords>().records[feature ? feature->GetImpl() : nullptr];
}

HRESULT KyrDftWeldingStandIn::GetElementarySymbol(KyrUnicodeString& value, int side, int position) {
    if (!Valid(side, position) || Record().failingReads.count("GetElementarySymbol")) return E_FAIL;
    value = Record().symbols[{side, position}];
    return S_OK;
}
HRESULT KyrDftWeldingStandIn::SetElementarySymbol(const KyrUnicodeString& value, int side, int position) {
    if (!Valid(side, position) || Record().failingWrites.count("SetElementarySymbol")) return E_FAIL;
    Record().symbols[{side, position}] = value;
    Record().writes.push_back({"SetElementarySymbol", side, position, value.ConvertToChar()});
    return S_OK;
}
HRESULT KyrDftWeldingStandIn::GetSymbolSetting(KyrUnicodeString& value, int side, int position) {
    if (!Valid(side, position) || Record().failingReads.count("GetSymbolSetting")) return E_FAIL;
    value = Record().symbolSettings[{side, position}];
    return S_OK;
}
HRESULT KyrDftWeldingStandIn::SetSymbolSetting(const KyrUnicodeString& value, int side, int position) {
    if (!Valid(side, position) || Record().failingWrites.count("SetSymbolSetting")) return E_FAIL;
    Record().symbolSettings[{side, position}] = value;
    Record().writes.push_back({"SetSymbolSetting", side, position, value.ConvertToChar()});
    return S_OK;
}
HRESULT KyrDftWeldingStandIn::GetSideSetting(KyrUnicodeString& value, int side) {
    if (!Valid(side, 1) || Record().failingReads.count("GetSideSetting")) return E_FAIL;
    value = Record().sideSettings[side];
    return S_OK;
}
HRESULT KyrDftWeldingStandIn::SetSideSetting(const KyrUnicodeString& value, int side) {
    if (!Valid(side, 1) || Record().failingWrites.count("SetSideSetting")) return E_FAIL;
    Record().sideSettings[side] = value;
    Record().writes.push_back({"SetSideSetting", side, 0, value.ConvertToChar()});
    return S_OK;
}
HRESULT KyrDftWeldingStandIn::GetText(int index, KyrBaseUnknown_var& text) {
    text = nullptr;
    if (index < 1 || index > 15 || Record().failingTexts.count(index)) return E_FAIL;
    auto found = Record().texts.find(index);
    if (found != Record().texts.end()) text = found->second;
    return S_OK;
}
KyrBoolean KyrDftWeldingStandIn::GetState() {
    return Record().state;
}
HRESULT KyrDftWeldingStandIn::GetIntegerSetting(int& value) {
    if (SUCCEEDED(Record().integerStatus)) value = Record().integerSetting;
    return Record().integerStatus;
}
