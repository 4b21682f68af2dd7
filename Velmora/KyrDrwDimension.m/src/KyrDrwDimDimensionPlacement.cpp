// Interactive placement of a dimension's line, secondary part and value; not available yet.
#include "KyrDrwDimDimension.h"

void KyrDrwDimDimension::MoveDimLine(const KyrMathPoint2D&, int) {}
HRESULT KyrDrwDimDimension::MoveValue(const KyrMathPoint2D&, int, int) { return E_NOTIMPL; }
void KyrDrwDimDimension::MoveSecondaryPart(const KyrMathPoint2D&) {}
void KyrDrwDimDimension::Translate(const double*) {}
void KyrDrwDimDimension::ResetValuePosition() {}
HRESULT KyrDrwDimDimension::CheckForeshortenedValueMove(const KyrMathVector2D&, const KyrMathVector2D&) {
    return E_NOTIMPL;
}
