#include "KyrDrwDimDimensionLine.h"

#include "KyrDimEarlyAttrTable.h"
#include "KyrIEarlySpec.h"

namespace {
// The lines early object of the dimension line with its "DimLine" block selected; null when it has none.
KyrIEarlySpec_var DimLineBlock(KyrIDrwDimDimensionLine* line) {
    KyrIEarlySpec_var early(line);
    if (!early || FAILED(early->SelectBlock("DimLine"))) return nullptr;
    return early;
}
}  // namespace

void KyrDrwDimDimensionLine::GetDimLineSecondaryPartInfos(double&, int&) {}
void KyrDrwDimDimensionLine::SetDimLineSecondaryPartInfos(double, int) {}
void KyrDrwDimDimensionLine::SetPoints(double*, double*, double*) {}
void KyrDrwDimDimensionLine::GetPoints(double*, double*, double*) {}
HRESULT KyrDrwDimDimensionLine::GetEndPoint(double*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetMiddlePoint(double*) { return E_NOTIMPL; }
HRESULT KyrDrwDimDimensionLine::GetStartPointOfSecondaryPart(double*) { return E_NOTIMPL; }

// E_FAIL, outputs untouched, when "DimLine" holds no shift; a mode or domain not stored reads 0.
HRESULT KyrDrwDimDimensionLine::GetPositioningInformations(int& mode, double& shift, int& domain) {
    KyrIEarlySpec_var early = DimLineBlock(this);
    const int shiftSlot = DimensionLineBlock.PositioningShift().SlotIndex;
    if (!early || !early->IsValuated(7, shiftSlot)) return E_FAIL;
    shift = early->GetDouble(shiftSlot);
    const int modeSlot = DimensionLineBlock.PositioningMode().SlotIndex;
    const int domainSlot = DimensionLineBlock.PositioningDomain().SlotIndex;
    mode = early->IsValuated(28, modeSlot) ? early->GetInt(modeSlot) : 0;
    domain = early->IsValuated(28, domainSlot) ? early->GetInt(domainSlot) : 0;
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::SetPositioningMode(int mode) {
    KyrIEarlySpec_var early = DimLineBlock(this);
    return early ? early->SetInt(mode, DimensionLineBlock.PositioningMode().SlotIndex) : E_UNEXPECTED;
}

HRESULT KyrDrwDimDimensionLine::SetPositioningShift(double shift) {
    KyrIEarlySpec_var early = DimLineBlock(this);
    return early ? early->SetDouble(shift, DimensionLineBlock.PositioningShift().SlotIndex) : E_UNEXPECTED;
}

HRESULT KyrDrwDimDimensionLine::SetPositioningDomain(int domain) {
    KyrIEarlySpec_var early = DimLineBlock(this);
    return early ? early->SetInt(domain, DimensionLineBlock.PositioningDomain().SlotIndex) : E_UNEXPECTED;
}
