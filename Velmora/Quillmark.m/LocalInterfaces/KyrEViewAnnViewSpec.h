// What a drafting view tells its annotations (KyrIAnnViewSpec on views, detail sheets, sections, details and
// break-outs): its kind and defining object, its projection plane and generation, its hidden-line view, how points
// move across its breaks, its detail profile and where 3D objects and axis systems lie in it. Every answer is
// computed on demand from the host's drafting objects; the extension keeps no data.
#pragma once
#include "KyrIAnnViewSpec.h"

class KyrEViewAnnViewSpec : public KyrIAnnViewSpec {
    KyrDeclareClass;

public:
    // UnbreakPoint, the output written only when it succeeds.
    HRESULT GetPointWithoutBreaks(const KyrMathPoint2D& drawn, KyrMathPoint2D& unbroken) override;
    // The axis-system transformations of the view's generation (see GetAxisSystemTransformations below).
    HRESULT GetViewTransformations(KyrMathTransformation& toGeneration, KyrMathTransformation& positioning) override;
    HRESULT GetHiddenLineView(KyrBaseUnknown_var& hiddenLineView) override;
    KyrISpecObject_var GetViewKind(int& kind) override;
    KyrMathVector2D GetBreakDirection() override;
    HRESULT UnbreakPoint(const KyrMathPoint2D& shown, KyrMathPoint2D& unbroken) override;
    HRESULT BreakPoint(const KyrMathPoint2D& unbroken, KyrMathPoint2D& shown) override;
    unsigned char ArePointsSeparatedByBreak(const KyrMathPoint2D& first, const KyrMathPoint2D& second) override;
    // The detail profile: kind 1 a circle (centre and radius), 2 lines (their boxes added into box), -1 none.
    HRESULT GetClipping(int& kind, double& radius, KyrMathPoint2D& centre, KyrMathBox2D& box) override;

    KyrMathPlane GetProjectionPlane() override;
    HRESULT GetGenerationMode(int& mode, int& subMode) override;
    HRESULT GetHlrViewData(KyrBaseUnknown_var& data) override;
    HRESULT GetViewUpdateStatus(int& status) override;
    unsigned char GetHlrViewFlag() override;
    HRESULT GetSectionElementData(KyrBaseUnknown* element, KyrBaseUnknown_var& data) override;
    HRESULT IsSegmentClearOfBreaks(const KyrMathPoint2D& first, const KyrMathPoint2D& second,
                                   unsigned char& clear) override;
    KyrISpecObject_var GetDetailDefinition() override;
    void ComposeProductTransformation(KyrBaseUnknown_var& product, KyrMathTransformation** transformation) override;
    // S_OK with the generation data's source, S_FALSE with null when it names none, E_FAIL for no view.
    HRESULT GetGenerationSource(KyrISpecObject_var& source, int& kind) override;
    // S_OK with a new box of the hidden-line view's items, S_FALSE with null without hidden-line view or items.
    HRESULT GetGeneratedBox(KyrMathBox2D*& box) override;

private:
    // Both mappings across the breaks: sign +1 from the unbroken view to the shown one, -1 back.
    HRESULT MapAcrossBreaks(const KyrMathPoint2D& point, KyrMathPoint2D& mapped, double sign, int line);
};
