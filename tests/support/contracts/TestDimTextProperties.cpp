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

HRESULT TestDimTextProperties::GetBold(KyrBoolean& bold) {
    bold = State().bold.count(GetImpl()) ? TRUE : FALSE;
    return S_OK;
}

void TestDimTextProperties::Attach() {
    AttachTo("DrwDimension");
}

void TestDimTextProperties::AttachTo(const char* lateType) {
    KyrDictionary::AttachFake(
        lateType, IID_KyrIDrwTextProperties,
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
