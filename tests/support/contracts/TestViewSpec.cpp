/*
 * Answers geometry queries on views from a record kept per view in the session state. Each
 * ViewSpec method looks its record up through Of(this) at the time of the call, so a test may
 * change the data between two queries. Break fills the parts of a record that describe a broken,
 * section or detail view; the other fields are set directly through Of.
 */
#include "TestViewSpec.h"

#include <algorithm>
#include <map>

#include "ForgetRemoved.h"
#include "KyrDictionary.h"
#include "KyrDrwView.h"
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
        // Only successful mappings are counted. With a shift of (0, -20), the point (5, 30)
        // becomes (5, 10).
        ++data.mappings;
        unbroken = KyrMathPoint2D(point.GetX() + data.breakShift->GetX(), point.GetY() + data.breakShift->GetY());
        return S_OK;
    }
    HRESULT GetViewTransformations(KyrMathTransformation& axis, KyrMathTransformation& positioning) override {
        TestViewSpecData& data = TestViewSpec::Of(this);
        // Both transformations are needed; if either is missing, neither output is written.
        if (!data.axis || !data.positioning) return E_FAIL;
        axis = *data.axis;
        positioning = *data.positioning;
        return S_OK;
    }
    // The view itself when it has a hidden-line view, else E_FAIL with null.
    HRESULT GetHiddenLineView(KyrBaseUnknown_var& hiddenLineView) override {
        hiddenLineView = nullptr;
        if (!TestViewSpec::Of(this).hiddenLineView) return E_FAIL;
        hiddenLineView = TestViewSpec::Of(this).hlrResult ? TestViewSpec::Of(this).hlrResult.get() : GetImpl();
        return S_OK;
    }
    KyrISpecObject_var GetViewKind(int& kind) override {
        TestViewSpecData& data = TestViewSpec::Of(this);
        kind = data.viewKind;
        return data.definition;
    }
    HRESULT GetClipping(int& kind, double& radius, KyrMathPoint2D& centre, KyrMathBox2D& box) override {
        const TestViewSpecData& data = TestViewSpec::Of(this);
        // On a failed status the caller sees kind -1 and the other outputs stay as they were.
        kind = -1;
        if (FAILED(data.clipStatus)) return data.clipStatus;
        kind = data.clipKind;
        radius = data.clipRadius;
        centre = data.clipCentre;
        box = data.clipBox;
        return data.clipStatus;
    }
    KyrMathPlane GetProjectionPlane() override {
        auto* drawn = dynamic_cast<KyrDrwView*>(GetImpl());
        return drawn ? drawn->GetViewPlane() : KyrMathPlane();
    }
    HRESULT GetViewUpdateStatus(int& status) override {
        status = TestViewSpec::Of(this).updateStatus;
        return S_OK;
    }
    unsigned char GetHlrViewFlag() override { return TestViewSpec::Of(this).usable ? 1 : 0; }
    // A segment meets a break when its extent along the break direction overlaps the band between the break's
    // two lines.
    HRESULT IsSegmentClearOfBreaks(const KyrMathPoint2D& p, const KyrMathPoint2D& q, unsigned char& clear) override {
        KyrDrwBreakViewStandIn* breaks = TestViewSpec::Of(this).breaks.get();
        if (!breaks) return E_NOINTERFACE;
        // With a unit direction, the dot products below are lengths along the break direction,
        // measured from the break's first line.
        KyrMathVector2D direction = breaks->GetDirection();
        direction.Normalize();
        for (int i = 0; i < breaks->GetBreakCount(); ++i) {
            KyrMathPoint2D first, second;
            double firstOffset = 0.0, secondOffset = 0.0;
            if (FAILED(breaks->GetBreak(i, first, second, firstOffset, secondOffset))) continue;
            // The width is signed, as the second line may lie before the first, hence the min and
            // max with 0 below. With direction (1, 0) and lines at x = 40 and 60, the band is 0 to
            // 20: a segment from x = 10 to 35 spans -30 to -5 and misses it, one from 55 to 90
            // spans 15 to 50 and meets it. Touching an edge counts as meeting.
            const double width = (second - first).Dot(direction);
            const double s1 = (p - first).Dot(direction), s2 = (q - first).Dot(direction);
            const double low = std::min(s1, s2), high = std::max(s1, s2);
            if (high >= std::min(0.0, width) && low <= std::max(0.0, width)) {
                clear = 0;
                return S_OK;
            }
            clear = 1;
        }
        return S_OK;
    }
    void ComposeProductTransformation(KyrBaseUnknown_var& product, KyrMathTransformation** transformation) override {
        if (!transformation || !product) return;
        // The first matching placement is used. It is multiplied on the right of a transformation
        // passed in, or copied into a new one that is left to the caller; without a match the
        // argument is unchanged.
        for (const auto& [placed, placement] : TestViewSpec::Of(this).placements) {
            if (!KyrOmxAreCOMEqual(placed, product.get())) continue;
            if (*transformation)
                **transformation = **transformation * placement;
            else
                *transformation = new KyrMathTransformation(placement);
            return;
        }
    }
    HRESULT GetGenerationSource(KyrISpecObject_var& source, int& kind) override {
        TestViewSpecData& data = TestViewSpec::Of(this);
        source = data.generationSource;
        kind = data.viewKind;
        return S_OK;
    }
    HRESULT GetGeneratedBox(KyrMathBox2D*& box) override {
        TestViewSpecData& data = TestViewSpec::Of(this);
        box = nullptr;
        if (!data.generatedBox) return E_FAIL;
        ++data.generatedBoxes;
        // The caller gets its own heap copy, so changing or deleting it does not touch the record.
        box = new KyrMathBox2D(*data.generatedBox);
        return S_OK;
    }
};
}  // namespace

namespace TestViewSpec {
void Attach() {
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnViewSpec, [] { return static_cast<KyrBaseUnknown*>(new ViewSpec); },
        &KyrCastTo<KyrIAnnViewSpec, ViewSpec>, true);
}

// Keyed by the implementation object, so the extension and the view it extends reach the same
// record.
TestViewSpecData& Of(KyrBaseUnknown* view) {
    return RecordForgottenWhenRemoved(KyrHostSession::State<ViewSpecState>().views, view ? view->GetImpl() : nullptr);
}

// Replaces any earlier break definition of the view, so a reference from a former call should not
// be kept. It sets no breakShift, which point mapping needs separately.
KyrDrwBreakViewStandIn& Break(KyrBaseUnknown* view, int kind) {
    TestViewSpecData& data = Of(view);
    data.breaks = KyrAdopt(new KyrDrwBreakViewStandIn);
    data.viewKind = kind;
    // For kind 5 the defining object and the break definition are one object. For other kinds they
    // are separate, and the segment test still reads the breaks.
    if (kind == 5)
        data.definition = KyrISpecObject_var(static_cast<KyrISpecObject*>(data.breaks.get()));
    else
        data.definition = KyrISpecObject_var(KyrAdopt(new KyrSpecObject("DrwSectionDefinition", "Definition")).get());
    return *data.breaks;
}
}  // namespace TestViewSpec
