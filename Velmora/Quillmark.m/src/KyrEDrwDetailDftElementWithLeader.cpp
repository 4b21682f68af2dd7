/*
 * Attaches the leader extension to details while declining its anchor operations: the nine methods
 * defined here return E_NOTIMPL and change nothing.
 */
#include "KyrEDrwDetailDftElementWithLeader.h"

#include "KyrExtensionClass.h"

// The base is KyrEDftAnnEltWithLeaderExt and not KyrBaseUnknown, so what is not redefined below
// comes from that class.
KyrImplementExtension(KyrEDrwDetailDftElementWithLeader, CodeExtension, KyrEDftAnnEltWithLeaderExt, "DrwDetail");

HRESULT KyrEDrwDetailDftElementWithLeader::SetAnchorPointsSnapping(bool) {
    return E_NOTIMPL;
}
// The argument is not written, here or in the other getters, so a caller must test the result
// before using the value.
HRESULT KyrEDrwDetailDftElementWithLeader::GetAnchorPointsSnapping(bool&) {
    return E_NOTIMPL;
}
HRESULT KyrEDrwDetailDftElementWithLeader::SetExtendedLeaderAnchorPointsAvailability(unsigned char) {
    return E_NOTIMPL;
}
HRESULT KyrEDrwDetailDftElementWithLeader::GetExtendedLeaderAnchorPointsAvailability(unsigned char&) {
    return E_NOTIMPL;
}
HRESULT KyrEDrwDetailDftElementWithLeader::SetAnchorDelta(int, double) {
    return E_NOTIMPL;
}
HRESULT KyrEDrwDetailDftElementWithLeader::GetAnchorDelta(int, double&) {
    return E_NOTIMPL;
}
HRESULT KyrEDrwDetailDftElementWithLeader::SlideAlongLeader(int, double) {
    return E_NOTIMPL;
}
HRESULT KyrEDrwDetailDftElementWithLeader::SetAnchorSymbol(int, int) {
    return E_NOTIMPL;
}
HRESULT KyrEDrwDetailDftElementWithLeader::GetAnchorSymbol(int, int&) {
    return E_NOTIMPL;
}
