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
    KyrISpecObject_var GetViewKind(int& kind) override {
        TestViewSpecData& data = TestViewSpec::Of(this);
        kind = data.viewKind;
        return data.definition;
    }
    HRESULT GetClipping(int& kind, double& radius, KyrMathPoint2D& centre, KyrMathBox2D& box) override {
        const TestViewSpecData& data = TestViewSpec::Of(this);
        kind = -1;
        if (FAILED(data.clipStatus)) return data.clipStatus;
        kind = data.clipKind;
        radius = data.clipRadius;
        centre = data.clipCentre;
        box = data.clipBox;
        return data.clipStatus;
    }
};
}  // namespace

namespace TestViewSpec {
void Attach() {
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnViewSpec, [] { return static_cast<KyrBaseUnknown*>(new ViewSpec); },
        &KyrCastTo<KyrIAnnViewSpec, ViewSpec>, true);
}

TestViewSpecData& Of(KyrBaseUnknown* view) {
    return KyrHostSession::State<ViewSpecState>().views[view ? view->GetImpl() : nullptr];
}

void SetHiddenLineView(KyrBaseUnknown* view, bool present) {
    if (view) Of(view).hiddenLineView = present;
}

KyrDrwBreakViewStandIn& Break(KyrBaseUnknown* view, int kind) {
    TestViewSpecData& data = Of(view);
    data.breaks = KyrAdopt(new KyrDrwBreakViewStandIn);
    data.viewKind = kind;
    if (kind == 5)
        data.definition = KyrISpecObject_var(static_cast<KyrISpecObject*>(data.breaks.get()));
    else
        data.definition = KyrISpecObject_var(KyrAdopt(new KyrSpecObject("DrwSectionDefinition", "Definition")).get());
    return *data.breaks;
}
}  // namespace TestViewSpec
