/*
 * Keeps a colour per dimension in the session state and answers it when the dimension's status
 * colour is read. Set and GetStatusColor both use the pointer from GetImpl as the key, which is
 * how they meet on the same entry.
 */
#include "TestStatusColor.h"

#include <array>
#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct StatusColorState : KyrSessionState {
    std::map<KyrBaseUnknown*, std::array<int, 3>> colors;
};

StatusColorState& State() {
    return KyrHostSession::State<StatusColorState>();
}
}  // namespace

HRESULT TestStatusColor::GetStatusColor(int& red, int& green, int& blue) {
    // Zeroed before the lookup, so a dimension without a colour leaves 0, 0, 0 beside the failure.
    red = green = blue = 0;
    auto found = State().colors.find(GetImpl());
    if (found == State().colors.end()) return E_FAIL;
    red = found->second[0];
    green = found->second[1];
    blue = found->second[2];
    return S_OK;
}

void TestStatusColor::Attach() {
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIAnnStatusProperties,
        [] { return static_cast<KyrBaseUnknown*>(new TestStatusColor); },
        &KyrCastTo<KyrIAnnStatusProperties, TestStatusColor>);
}

void TestStatusColor::Set(KyrBaseUnknown* dimension, int red, int green, int blue) {
    // A null dimension is ignored, and a second call for the same dimension replaces its colour.
    if (dimension) State().colors[dimension->GetImpl()] = {red, green, blue};
}
