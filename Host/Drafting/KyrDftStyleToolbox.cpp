#include "KyrDftStyleToolbox.h"

#include <map>

#include "KyrHostSession.h"
#include "KyrIDftElementWithStyle.h"

namespace {
struct KyrDftStyleState : KyrSessionState {
    std::map<std::string, KyrSmartPtr<KyrDftStyle>> styles;
    std::vector<KyrDftStyleToolbox::Application> applications;
};

KyrDftStyleState& State() {
    return KyrHostSession::State<KyrDftStyleState>();
}
}  // namespace

KyrDftStyle* KyrDftStyleToolbox::GetStyle(const char* family) {
    const std::string name = family ? family : "";
    KyrSmartPtr<KyrDftStyle>& style = State().styles[name];
    if (!style) style = KyrAdopt(new KyrDftStyle(name.c_str()));
    return style.get();
}

HRESULT KyrDftStyleToolbox::ApplyStyle(KyrBaseUnknown* element, const KyrUnicodeString& family,
                                       const KyrUnicodeString& styleName, DftStyleApplyMode mode,
                                       DftStyleApplyContext context, const KyrUnicodeString&) {
    if (!element) return E_INVALIDARG;
    KyrIDftElementWithStyle_var styled(element);
    if (!styled) return E_NOINTERFACE;
    const std::string name = family.ConvertToChar();
    KyrDftStyle* style = GetStyle(name.c_str());
    HRESULT hr = styled->SetStyle(style, mode, context);
    State().applications.push_back(
        {element->GetImpl(0), name, std::string(styleName.ConvertToChar()), int(mode), int(context), hr});
    return hr;
}

const std::vector<KyrDftStyleToolbox::Application>& KyrDftStyleToolbox::Applications() {
    return State().applications;
}
