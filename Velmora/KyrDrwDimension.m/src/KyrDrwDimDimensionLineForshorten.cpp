#include "KyrDrwDimDimensionLine.h"

// The foreshortened block: not kept yet.
HRESULT KyrDrwDimDimensionLine::GetValueLocationMode(KyrAnnDimValueLocationMode&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetSegmentOrientationMode(KyrAnnDimSegmentOrientationMode&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetForeShortenAngle(double&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetForeShortenSymbolScale(double&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetForeShortenSegmentRatio(double&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetValueLocationMode(KyrAnnDimValueLocationMode) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetSegmentOrientationMode(KyrAnnDimSegmentOrientationMode) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetForeShortenAngle(double) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetForeShortenSymbolScale(double) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetForeShortenSegmentRatio(double) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetMoveBehavior(KyrAnnDimMoveBehavior) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetMoveBehavior(KyrAnnDimMoveBehavior&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::IsForeshorten(unsigned char&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetForeshorten(unsigned char) { return E_NOTIMPL; }

int KyrDrwDimDimensionLine::GetValueLocationMode() { return -1; }
int KyrDrwDimDimensionLine::GetSegmentOrientationMode() { return -1; }
double KyrDrwDimDimensionLine::GetFShortAngle() { return 0.0; }
double KyrDrwDimDimensionLine::GetSegmentRatio() { return 0.5; }
void KyrDrwDimDimensionLine::SetValueLocationMode(int) {}
void KyrDrwDimDimensionLine::SetSegmentOrientationMode(int) {}
void KyrDrwDimDimensionLine::SetFShortAngle(double) {}
void KyrDrwDimDimensionLine::SetSegmentRatio(double) {}
HRESULT KyrDrwDimDimensionLine::SetMoveBehavior(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetMoveBehavior(int*) { return E_NOTIMPL; }

KyrIDrwDimDimensionLineForshortened_var KyrDrwDimDimensionLine::GetForshortenInfo() { return nullptr; }
int KyrDrwDimDimensionLine::IsForshorten() { return 0; }
void KyrDrwDimDimensionLine::SetForshorten(int) {}
