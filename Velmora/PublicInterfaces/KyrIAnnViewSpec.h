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
    // The point of a broken view as drawn, mapped to the view without its breaks (UnbreakPoint); the output is
    // written only when the mapping succeeds.
    virtual HRESULT GetPointWithoutBreaks(const KyrMathPoint2D& drawn, KyrMathPoint2D& unbroken) = 0;
    // From the absolute axis system to the 3D axis system of the view's generation, and the placement of that axis
    // system's object by the links analyzer; E_FAIL, both untouched, without generation data; S_OK with either
    // left untouched when the generation has no axis system or the analyzer places nothing.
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
    // The clipping of a detail view by its profile: the kind (-1 none, 1 a circle of the centre and radius, 2 the
    // box grown over the profile's lines), the radius, the centre and the box. E_FAIL, kind -1, for a view that is
    // no detail view; the detail's own status when it is not sound. By default E_FAIL, kind -1, the rest untouched.
    virtual HRESULT GetClipping(int& kind, double& /*radius*/, KyrMathPoint2D& /*centre*/, KyrMathBox2D& /*box*/) {
        kind = -1;
        return E_FAIL;
    }

    // The plane the view projects onto (the XY plane of the origin by default).
    virtual KyrMathPlane GetProjectionPlane() { return KyrMathPlane(); }
    // The generation mode and sub-mode (both 0 when not generated); E_FAIL for no view.
    virtual HRESULT GetGenerationMode(int& mode, int& subMode) {
        mode = subMode = 0;
        return E_NOTIMPL;
    }
    // The object the hidden-line view relates to: S_OK with it, S_FALSE without hidden-line view.
    virtual HRESULT GetHlrViewData(KyrBaseUnknown_var& data) {
        data = nullptr;
        return E_NOTIMPL;
    }
    // The host's update status of the view.
    virtual HRESULT GetViewUpdateStatus(int&) { return E_NOTIMPL; }
    // The flag of the hidden-line view; 1 without one.
    virtual unsigned char GetHlrViewFlag() { return 1; }
    // The section's data of one of its sketch elements.
    virtual HRESULT GetSectionElementData(KyrBaseUnknown* /*element*/, KyrBaseUnknown_var& data) {
        data = nullptr;
        return E_NOTIMPL;
    }
    // Whether the segment between the shown points meets no break (1) or a break's box meets it or holds both
    // points (0); the output is untouched when no break was examined.
    virtual HRESULT IsSegmentClearOfBreaks(const KyrMathPoint2D&, const KyrMathPoint2D&, unsigned char&) {
        return E_NOTIMPL;
    }
    // The detail's definition; null for no detail.
    virtual KyrISpecObject_var GetDetailDefinition() { return nullptr; }
    // Composes the placement of a product in the view's generation into *transformation (M becomes M x T), or
    // hands out a new one when *transformation is null (the caller deletes it); the product is always released
    // and cleared.
    virtual void ComposeProductTransformation(KyrBaseUnknown_var& product, KyrMathTransformation** /*transformation*/) {
        product = nullptr;
    }
    // The 3D element the view is generated from (null when none) and the view kind (as GetViewKind).
    virtual HRESULT GetGenerationSource(KyrISpecObject_var& source, int& kind) {
        source = nullptr;
        kind = 0;
        return E_NOTIMPL;
    }
    // A new box of the view's generated (hidden-line) items for the caller to delete; null when there are none.
    virtual HRESULT GetGeneratedBox(KyrMathBox2D*& box) {
        box = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIAnnViewSpec> KyrIAnnViewSpec_var;
