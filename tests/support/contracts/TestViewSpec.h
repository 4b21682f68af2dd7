// The view specification of the drafting views ("View") as its neighbours use it: whether the view has a
// hidden-line view; breaks and generation transformations are none.
#pragma once
#include "KyrIAnnViewSpec.h"

class TestViewSpec : public KyrIAnnViewSpec {
public:
    HRESULT GetPointWithoutBreaks(const KyrMathPoint2D&, KyrMathPoint2D&) override { return E_FAIL; }
    HRESULT GetViewTransformations(KyrMathTransformation&, KyrMathTransformation&) override { return E_FAIL; }
    // The view itself when the test gave it a hidden-line view, else E_FAIL with null.
    HRESULT GetHiddenLineView(KyrBaseUnknown_var& hiddenLineView) override;

    // Makes the session's views answer it.
    static void Attach();
    // Whether the view has a hidden-line view (it has one until a test says otherwise).
    static void SetHiddenLineView(KyrBaseUnknown* view, bool present);
};
