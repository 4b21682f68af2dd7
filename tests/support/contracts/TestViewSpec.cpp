#include "TestViewSpec.h"

#include <set>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct ViewSpecState : KyrSessionState {
    std::set<KyrBaseUnknown*> withoutHiddenLineView;
};
}  // namespace

HRESULT TestViewSpec::GetHiddenLineView(KyrBaseUnknown_var& hiddenLineView) {
    hiddenLineView = nullptr;
    if (KyrHostSession::State<ViewSpecState>().withoutHiddenLineView.count(GetImpl())) return E_FAIL;
    hiddenLineView = GetImpl();
    return S_OK;
}

void TestViewSpec::Attach() {
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnViewSpec, [] { return static_cast<KyrBaseUnknown*>(new TestViewSpec); },
        &KyrCastTo<KyrIAnnViewSpec, TestViewSpec>);
}

void TestViewSpec::SetHiddenLineView(KyrBaseUnknown* view, bool present) {
    if (!view) return;
    auto& without = KyrHostSession::State<ViewSpecState>().withoutHiddenLineView;
    if (present)
        without.erase(view->GetImpl());
    else
        without.insert(view->GetImpl());
}
