// What a drafting view tells of its geometry (KyrIAnnViewSpec): its kind, its breaks, the transformations of its
// generation and the hidden-line view it was generated with.
#pragma once
#include "KyrISpecObject.h"
#include "KyrMathBox2D.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"
#include "KyrMathTransformation.h"
#include "KyrMathVector2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnViewSpec;

class KyrIAnnViewSpec : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The point of a broken view as drawn, mapped to the view without its breaks; E_FAIL, output untouched, when
    // the view has no break description.
    virtual HRESULT GetPointWithoutBreaks(const KyrMathPoint2D& drawn, KyrMathPoint2D& unbroken) = 0;
    // From the absolute axis system to the 3D axis system of the view's generation, and the positioning of the
    // generated 3D element in its generation context; E_FAIL, both untouched, without generation link.
    virtual HRESULT GetViewTransformations(KyrMathTransformation& toGeneration, KyrMathTransformation& positioning) = 0;
    // The hidden-line view of the view's generation: S_OK with it, a failure with null when there is none.
    virtual HRESULT GetHiddenLineView(KyrBaseUnknown_var& hiddenLineView) = 0;

    // The kind of the view (0 not a view, 1 plain, 5 broken, 7 section, 9 and 19 detail, 15 and 16 break-out,
    // 20 broken section, 21 broken detail) and the object defining it (its break, section or detail
    // definition), null when none. Kinds 5, 20 and 21 are the broken views.
    virtual KyrISpecObject_var GetViewKind(int& kind) {
        kind = 0;
        return nullptr;
    }
    // The direction across the view's breaks, not normalised; (0, 0) when the defining object is no break
    // definition.
    virtual KyrMathVector2D GetBreakDirection() { return KyrMathVector2D(0.0, 0.0); }
    // A point of the broken (shown) view mapped to the unbroken view, and back: S_OK when the point was
    // moved across the breaks, S_FALSE when it lay inside a break (the output is its projection on a break
    // line), a failure when no break decides.
    virtual HRESULT UnbreakPoint(const KyrMathPoint2D&, KyrMathPoint2D&) { return E_NOTIMPL; }
    virtual HRESULT BreakPoint(const KyrMathPoint2D&, KyrMathPoint2D&) { return E_NOTIMPL; }
    // 1 when the two points of the shown view are moved apart by the breaks (their shifts to the unbroken
    // view differ by at least the drafting resolution), else 0.
    virtual unsigned char ArePointsSeparatedByBreak(const KyrMathPoint2D&, const KyrMathPoint2D&) { return 0; }
    // The clipping of the view: its kind (0 none, 1 a circle of the centre and radius, 2 the box; the kind
    // starts at -1), the radius (1.0 when not set), the centre and the box (which may be empty). By default
    // E_FAIL, the kind -1 and the rest untouched: no clipping profile can be read.
    virtual HRESULT GetClipping(int& kind, double& /*radius*/, KyrMathPoint2D& /*centre*/, KyrMathBox2D& /*box*/) {
        kind = -1;
        return E_FAIL;
    }
    // The plane the view projects onto; the plane z = 0 of the absolute axes by default.
    virtual KyrMathPlane GetProjectionPlane() { return KyrMathPlane(); }
    // The generation mode and sub-mode (both start at 0).
    virtual HRESULT GetGenerationMode(int& mode, int& subMode) {
        mode = subMode = 0;
        return E_FAIL;
    }
    // The object related to the view's hidden-line-removal view; S_FALSE when the view has none.
    virtual HRESULT GetHlrViewData(KyrBaseUnknown*& /*data*/) { return S_FALSE; }
    // The update status of the view (host codes; 3 and 6 are views whose result is not up to date).
    virtual HRESULT GetViewUpdateStatus(int& /*status*/) { return E_FAIL; }
    // Whether the view's generation result can be used; true unless its hidden-line view says otherwise.
    virtual unsigned char GetHlrViewFlag() { return 1; }
    // The section's data of a sketch element of a section view.
    virtual HRESULT GetSectionElementData(KyrBaseUnknown* /*element*/, KyrBaseUnknown*& /*data*/) { return E_FAIL; }
    // Whether the segment between the points meets no break of the view (clear true); the output is untouched
    // when no break was examined.
    virtual HRESULT IsSegmentClearOfBreaks(const KyrMathPoint2D&, const KyrMathPoint2D&, unsigned char& /*clear*/) {
        return E_FAIL;
    }
    // The definition of a detail view; null otherwise.
    virtual KyrISpecObject_var GetDetailDefinition() { return nullptr; }
    // When the element is a product placed in the view's generation: its placement, into a new transformation
    // when the output is null, composed into it otherwise.
    virtual void ComposeProductTransformation(KyrBaseUnknown_var& /*product*/,
                                              KyrMathTransformation** /*transformation*/) {}
    // The 3D element the generated view is made from (null for a view not generated from one) and the view
    // kind.
    virtual HRESULT GetGenerationSource(KyrISpecObject_var& source, int& kind) {
        source = nullptr;
        kind = 0;
        return E_FAIL;
    }
    // A box of the view's generated geometry, allocated for the caller (who frees it), or null.
    virtual HRESULT GetGeneratedBox(KyrMathBox2D*& box) {
        box = nullptr;
        return E_FAIL;
    }
};
typedef KyrSmartPtr<KyrIAnnViewSpec> KyrIAnnViewSpec_var;
