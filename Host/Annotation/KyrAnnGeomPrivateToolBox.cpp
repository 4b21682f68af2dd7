/*
 * Answers questions on views by testing for the drafting view class and by the determinant's sign;
 * a zero determinant, as of a flattening transformation, counts as no mirror.
 */
#include "KyrAnnGeomPrivateToolBox.h"

#include "KyrDrwView.h"

HRESULT KyrAnnGeomPrivateToolBox::GetMathPlane(const KyrIAnn2DPresentationContext_var& view, KyrMathPlane& plane) {
    if (!view) return E_FAIL;
    auto* drafting = dynamic_cast<KyrDrwView*>(view->GetImpl());
    plane = drafting ? drafting->GetViewPlane() : KyrMathPlane();
    return S_OK;
}

bool KyrAnnGeomPrivateToolBox::IsSymmetry(const KyrMathTransformation2D& transformation) {
    return transformation.Determinant() < 0.0;
}
