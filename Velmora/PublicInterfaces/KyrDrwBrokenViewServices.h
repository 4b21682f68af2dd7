// Dimensions in broken views. A dimension is computed in the unbroken layout of its view (the true geometry);
// these services carry its points into the broken layout the view shows, keep the values measured across a
// break the true lengths, and move positions and curves across the breaks. They keep no state.
#pragma once
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwDimDimension.h"

class IDMCurve2D;
class KyrAnnDescription;

namespace KyrDrwBrokenViewServices {
// Whether the view shows breaks: a defining object and one of the kinds 5, 20 and 21. A null view is reported
// and answers false.
unsigned char IsViewBroken(const KyrIAnnViewSpec_var& view);
// Moves the position of the dimension by the opposite of its conversion to the unbroken layout (p becomes
// 2p - c). E_UNEXPECTED, reported, when the conversion fails; the position is then kept.
HRESULT AdjustDimPosInBrokenView(KyrBaseUnknown* view, KyrIDrwDimDimension* dimension, double* position);
// Converts one point of the dimension across the breaks: to the unbroken layout for the types other than
// radius and diameter (5, 9, 23), to the broken layout for those only, and only when a parent of the dimension
// follows the breaks. The point changes only when the view converted it. E_UNEXPECTED, reported, without the
// dimension or its model.
HRESULT ConvertPointInBrokenView(KyrBaseUnknown* view, KyrIDrwDimDimension* dimension, double* point,
                                 unsigned char toUnbroken);
// Carries the points of a description into the broken layout, and its value where the dimension measures
// across a break. S_OK, untouched, for a view that is not broken and for the creation types 7 and 10;
// E_UNEXPECTED without dimension (reported) or model, E_FAIL without view.
HRESULT AdjustDimensionInBrokenView(KyrBaseUnknown* view, KyrIDrwDimDimension* dimension,
                                    KyrAnnDescription& description);
// Moves a 2D curve of the unbroken layout into the broken layout by the conversion offset of one of its
// points. E_FAIL for a view without KyrIAnnViewSpec or a null curve; S_OK otherwise.
HRESULT TranslateCurveInBrokenView(KyrBaseUnknown* view, IDMCurve2D* curve);
}  // namespace KyrDrwBrokenViewServices
