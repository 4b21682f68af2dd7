// The visualisation points of an annotation's legacy text, read in the text-group version of the annotation: each
// raw pair the text gives becomes a point the caller owns and frees, appended with its code.
#pragma once
#include "KyrDrwAnnComponentServices.h"
#include "KyrILgcText.h"
#include "KyrMathPointLists.h"
#include "LgcTextGpVersionner.h"

// The legacy text an annotation is drawn through; null when its legacy element is none or no text.
inline KyrILgcText_var KyrLgcTextOf(KyrBaseUnknown* annotation) {
    KyrILinkableObject_var element;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(annotation), element);
    return KyrILgcText_var(element.get());
}

inline void KyrAppendLgcTextPoints(KyrBaseUnknown* annotation, KyrILgcText* text, KyrListPtrKyrMathPoint2D& points,
                                   KyrRawCollint& codes) {
    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(annotation, version);
    LgcTextGpVersionner versionner(version);
    KyrRawCollPV raw;
    text->GetVisuPoints(raw, codes);
    for (void* pair : raw) {
        auto* xy = static_cast<double*>(pair);
        points.Append(new KyrMathPoint2D(xy[0], xy[1]));
        delete[] xy;
    }
}
