/*
 * Reads and writes the funnel settings of a dimension's extension lines straight in the "Funnel"
 * block of its early object, with no copy held here. Each accessor first goes through the Funnel
 * helper, since the slot indexes count within the block that is current. Angle, height and width
 * are doubles, mode and side integers, and values are passed on without a range check.
 */
#include "KyrDrwDimFunnel.h"

#include "KyrDimEarlyAttrTable.h"
#include "KyrIEarlySpec.h"
#include "KyrSysLog.h"

KyrImplementClass(KyrDrwDimFunnel, CacheExtension, KyrBaseUnknown, KyrDrwDimLinesEarly);

namespace {
// The lines early object with "Funnel" selected. Without that block no block is current, so reads answer 0 and
// writes are refused.
KyrIEarlySpec_var Funnel(KyrDrwDimFunnel* funnel) {
    KyrIEarlySpec_var early(funnel->GetImpl());
    if (!early) KyrFatalError("NULL_var != Funnel", __FILE__, __LINE__);
    // Selected again on each access, because the current block belongs to the early object and
    // other code working on the same object can have changed it in between.
    early->SelectBlock("Funnel");
    return early;
}
}  // namespace

double KyrDrwDimFunnel::GetAngle() {
    return Funnel(this)->GetDouble(FunnelBlock.Angle().SlotIndex);
}
double KyrDrwDimFunnel::GetHeight() {
    return Funnel(this)->GetDouble(FunnelBlock.Height().SlotIndex);
}
double KyrDrwDimFunnel::GetWidth() {
    return Funnel(this)->GetDouble(FunnelBlock.Width().SlotIndex);
}
int KyrDrwDimFunnel::GetMode() {
    return Funnel(this)->GetInt(FunnelBlock.FunnelMode().SlotIndex);
}
int KyrDrwDimFunnel::GetSide() {
    return Funnel(this)->GetInt(FunnelBlock.FunnelSide().SlotIndex);
}
void KyrDrwDimFunnel::SetAngle(double angle) {
    Funnel(this)->SetDouble(angle, FunnelBlock.Angle().SlotIndex);
}
void KyrDrwDimFunnel::SetHeight(double height) {
    Funnel(this)->SetDouble(height, FunnelBlock.Height().SlotIndex);
}
void KyrDrwDimFunnel::SetWidth(double width) {
    Funnel(this)->SetDouble(width, FunnelBlock.Width().SlotIndex);
}
void KyrDrwDimFunnel::SetMode(int mode) {
    Funnel(this)->SetInt(mode, FunnelBlock.FunnelMode().SlotIndex);
}
void KyrDrwDimFunnel::SetSide(int side) {
    Funnel(this)->SetInt(side, FunnelBlock.FunnelSide().SlotIndex);
}
