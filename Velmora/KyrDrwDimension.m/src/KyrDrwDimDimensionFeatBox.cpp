// The box of a dimension: the corners its legacy element draws at the view's scale, in the view's mirror context.
#include <algorithm>

#include "KyrDftAnnotationToolBox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimDimensionFeat.h"
#include "KyrDrwDimLegacyAccess.h"
#include "KyrIAnnMirrorable.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDft3DViewContext.h"
#include "KyrIDrwMappingTable.h"
#include "KyrILgcDimension.h"
#include "KyrILgcText.h"
#include "KyrInternalCheck.h"
#include "KyrLgcMirror.h"
#include "KyrLgcSession.h"
#include "KyrModelIdentificator.h"
#include "LgcTextGpVersionner.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionFeat");

namespace {
KyrBaseUnknown* DocumentOf(KyrBaseUnknown* object) {
    KyrILinkableObject_var linkable(object);
    return linkable ? linkable->GetDocument() : nullptr;
}
}  // namespace

void KyrDrwDimDimensionFeat::GetBox(KyrMathPoint2D& c0, KyrMathPoint2D& c1, KyrMathPoint2D& c2, KyrMathPoint2D& c3) {
    c0 = c1 = c2 = c3 = KyrMathPoint2D(0.0, 0.0);
    KyrBaseUnknown* feature = GetImpl();
    KyrISpecObject* spec = GetSpecObject();
    if (KyrIAnnotationStandard_var standard{KyrDrwDimLegacyContainerOf(spec).get()}) standard->Activate();

    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(feature, version);
    LgcTextGpVersionner versionner(version);

    KyrILinkableObject_var element;
    if (FAILED(KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(feature), element)) ||
        !element)
        return;
    KyrILinkableObject_var linkable(feature);
    if (!linkable) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return;
    }
    KyrBaseUnknown_var ownDocument = KyrAdopt(linkable->GetDocument());
    KyrBaseUnknown_var elementDocument = KyrAdopt(DocumentOf(element.get()));
    if (!KyrCheckBool(KyrOmxAreCOMEqual(ownDocument, elementDocument), "")) return;
    // The feature stays identified for its representations while the box is computed.
    const KyrModelIdentificator identificator(feature);

    double scaleX = 1.0, scaleY = 1.0, angle = 0.0;
    KyrDftAnnotationToolBox::GetViewScaleForAnnotVisu(feature, scaleX, scaleY, angle);
    KyrCheckBool(scaleX == scaleY, "Non-uniform scaling not supported");
    const double scale = std::min(scaleX, scaleY);

    SetLgcMirrorContext(KyrIAnnEltInContext_var(feature));

    if (KyrILgcText_var text{element.get()}) {
        text->SetVisuScaleAndAngle(scale, angle);
        text->GetBoxCorners(c0, c1, c2, c3);
    }
    if (KyrILgcDimension_var dimension{element.get()}) {
        dimension->SetVisuScaleAndAngle(scale, angle);
        if (KyrIDrwMappingTable_var table{KyrDrwDimLegacyContainerOf(spec).get()}) SetCurrentMappingTable(table.get());
        dimension->GetBoxCorners(c0, c1, c2, c3);
    }
}

void KyrDrwDimDimensionFeat::SetLgcMirrorContext(KyrIAnnEltInContext_var element) {
    if (!element) return;
    int mode = 0;
    if (KyrIAnnMirrorable_var mirrorable{element.get()}) mode = mirrorable->GetMirrorMode();
    if (mode == 0) {
        KyrIAnn2DPresentationContext_var presentation;
        element->GetPresentationContext(presentation);
        KyrIDft3DViewContext_var context(presentation.get());
        int value = 0;
        if (!context || FAILED(context->Get3DContext(value))) return;
        if (value >= 1 && value <= 4) {
            mode = value;
        } else {
            mode = 1;
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Invalid values for KyrDft3DContext!", kyrCheckSource,
                                   __LINE__);
        }
    }
    if (!KyrLgcMirror::Pass(mode))
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Invalid mirror mode!", kyrCheckSource, __LINE__);
}
