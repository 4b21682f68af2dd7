/*
 * Gives neutral answers: success without adding a blanking polygon, zero end lines, and refusal as
 * frame candidate.
 */
#include "Kyr2DAnnotationGPBuilderElem.h"

HRESULT Kyr2DAnnotationGPBuilderElem::GetBlankingPolygons(KyrRawCollPV*, float) {
    return S_OK;
}

int Kyr2DAnnotationGPBuilderElem::GetEndLines(KyrMathPoint2Df**, KyrMathDirection2Df**) {
    return 0;
}

HRESULT Kyr2DAnnotationGPBuilderElem::IsFrameCandidate() {
    return E_FAIL;
}
