#include "TestDimTextProperties.h"

#include <set>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct TextPropertiesState : KyrSessionState {
    std::set<KyrBaseUnknown*> bold;
};

TextPropertiesState& State() {
    return KyrHostSession::State<TextPropertiesState>();
}
}  // namespace

HRESULT TestDimTextProperties::GetScaleMode(int& mode) {
    mode = 0;
    return E_NOTIMPL;
}

HRESULT TestDimTextProperties::GetFontSize(double& size) {
    size = 0.0;
    return E_NOTIMPL;
}

HRESULT TestDimTextProperties::GetLineSpacing(double& spacing) {
    spacing = 0.0;
    return E_NOTIMPL;
}

HRESULT TestDimTextProperties::IsWrapped(int& mode) {
    mode = 0;
    return E_NOTIMPL;
}

HRESULT TestDimTextProperties::GetWrappingWidth(double& width) {
    width = 0.0;
    return E_NOTIMPL;
}

HRESULT TestDimTextProperties::GetBold(KyrBoolean& bold) {
    bold = State().bold.count(GetImpl()) ? TRUE : FALSE;
    return S_OK;
}

void TestDimTextProperties::Attach() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwTextProperties,
        [] { return static_cast<KyrBaseUnknown*>(new TestDimTextProperties); },
        &KyrCastTo<KyrIDrwTextProperties, TestDimTextProperties>);
}

void TestDimTextProperties::SetBold(KyrBaseUnknown* dimension, bool bold) {
    if (!dimension) return;
    if (bold)
        State().bold.insert(dimension->GetImpl());
    else
        State().bold.erase(dimension->GetImpl());
}
