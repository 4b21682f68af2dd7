#include "KyrDrwDimDimensionLine.h"

// The begin point and its reference: not kept yet.
HRESULT KyrDrwDimDimensionLine::GetBeginingPoint(KyrMathPoint2D&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetBeginingPoint(double*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetBeginingPoint(const KyrMathPoint2D&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetBeginingPoint(const double*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetBeginingPointReference(KyrBaseUnknown*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetBeginingPointReference(KyrAnn2DGeometry**) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::ReadBeginingPointReference(KyrBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetBeginingPointReferencePosition(const KyrMathPoint2D&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetBeginingPointReferencePosition(KyrMathPoint2D&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::IsBeginingPointAssociative(unsigned char&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::IsolateFromBeginingPointReference() { return E_NOTIMPL; }
