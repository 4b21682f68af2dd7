#include "TestViewSpec.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

namespace {
struct ViewSpecState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestViewSpecData> views;
};

class ViewSpec : public KyrIAnnViewSpec {
public:
    HRESULT GetPointWithoutBreaks(const KyrMathPoint2D& point, KyrMathPoint2D& unbroken) override {
        TestViewSpecData& data = TestViewSpec::Of(this);
        if (!data.breakShift) return E_FAIL;
        ++data.mappings;
        unbroken = KyrMathPoint2D(point.GetX() + data.breakShift->GetX(), point.GetY() + data.breakShift->GetY());
        return S_OK;
    }
    HRESULT GetViewTransformations(KyrMathTransformation& axis, KyrMathTransformation& positioning) override {
        TestViewSpecData& data = TestViewSpec::Of(this);
        if (!data.axis || !data.positioning) return E_FAIL;
        axis = *data.axis;
        positioning = *data.positioning;
        return S_OK;
    }
    // The view itself when it has a hidden-line view, else E_FAIL with null.
    HRESULT GetHiddenLineView(KyrBaseUnknown_var& hiddenLineView) override {
        hiddenLineView = nullptr;
        if (!TestViewSpec::Of(this).hiddenLineView) return E_FAIL;
        hiddenLineView = GetImpl();
        return S_OK;
    }
};
}  // namespace

namespace TestViewSpec {
void Attach() {
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnViewSpec, [] { return static_cast<KyrBaseUnknown*>(new ViewSpec); },
        &KyrCastTo<KyrIAnnViewSpec, ViewSpec>);
}

TestViewSpecData& Of(KyrBaseUnknown* view) {
    return KyrHostSession::State<ViewSpecState>().views[view ? view->GetImpl() : nullptr];
}

void SetHiddenLineView(KyrBaseUnknown* view, bool present) {
    if (view) Of(view).hiddenLineView = present;
}
}  // namespace TestViewSpec
