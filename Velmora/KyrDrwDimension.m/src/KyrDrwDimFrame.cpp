/*
 * Keeps the three frame descriptions of a dimension's value as single bytes in the "DimValStyle"
 * block of its early object. The numbered getters and setters go through GetElement and
 * SetElement, which add the element number, 0 to 2, to the slot of FrameDescription. Style selects
 * the block before each access, because a slot index counts within the current block.
 */
#include "KyrDrwDimFrame.h"

#include "KyrDimEarlyAttrTable.h"
#include "KyrIEarlySpec.h"
#include "KyrSysLog.h"

KyrImplementClass(KyrDrwDimFrame, CacheExtension, KyrBaseUnknown, KyrDrwDimValueEarly);

namespace {
// The value early object with "DimValStyle" current; the extension always sits on one.
KyrIEarlySpec_var Style(KyrIDrwDimFrame* self) {
    KyrIEarlySpec_var early(self);
    if (!early) KyrFatalError("NULL_var!=dimDressEarly", __FILE__, __LINE__);
    early->SelectBlock("DimValStyle");
    return early;
}
}  // namespace

HRESULT KyrDrwDimFrame::Refresh() {
    return S_OK;
}

int KyrDrwDimFrame::GetElement(int element) {
    return Style(this)->GetOctet(DimValueStyleBlock.FrameDescription().SlotIndex + element);
}

// Only the low byte is stored, so 256 becomes 0 and -1 becomes 255.
void KyrDrwDimFrame::SetElement(int element, int description) {
    Style(this)->SetOctet(description & 0xFF, DimValueStyleBlock.FrameDescription().SlotIndex + element);
}

int KyrDrwDimFrame::GetFrameDescription1() {
    return GetElement(0);
}
int KyrDrwDimFrame::GetFrameDescription2() {
    return GetElement(1);
}
int KyrDrwDimFrame::GetFrameDescription3() {
    return GetElement(2);
}
double KyrDrwDimFrame::GetFrameDouble() {
    return 0.0;
}
void KyrDrwDimFrame::SetFrameDescription1(int description) {
    SetElement(0, description);
}
void KyrDrwDimFrame::SetFrameDescription2(int description) {
    SetElement(1, description);
}
void KyrDrwDimFrame::SetFrameDescription3(int description) {
    SetElement(2, description);
}
void KyrDrwDimFrame::SetFrameDouble(double) {}
