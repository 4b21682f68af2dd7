#include "KyrDrwDimDimensionLine.h"

// Symbols, leader and till-centre mode: not kept yet.
void KyrDrwDimDimensionLine::GetSymbol(int&, int&) {}
void KyrDrwDimDimensionLine::SetSymbol(int, int) {}
HRESULT KyrDrwDimDimensionLine::SetSymbolMode(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetNumberOfSymbols(int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetNumberOfSymbols(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetTillCenterMode(int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetTillCenterMode(int) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetLeaderAngle(double&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetLeaderAngle(double) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetLeaderLength(double&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetLeaderLength(double) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetLeaderSymbol(int&) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::SetLeaderSymbol(int) { return E_NOTIMPL; }
