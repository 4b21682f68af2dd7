/*
 * Defines the group master's interface ID and the group's store of mirroring data, which is copied
 * in and out by value.
 */
#include "KyrIDftMirroringGroupMaster.h"

#include <algorithm>

const KyrIID IID_KyrIDftMirroringGroupMaster = {
    0x2f8e4a71, 0x9c3d, 0x4b26, {0xa8, 0x1f, 0x57, 0xe0, 0x3c, 0x94, 0x6b, 0xd2}};
KyrImplementInterface(KyrIDftMirroringGroupMaster, IID_KyrIDftMirroringGroupMaster);

HRESULT KyrDftMirroringGroup::GetMirroringData(double first[4], double second[4], double third[2]) const {
    // A missing output or an unset group fails before the first copy, so the outputs are never
    // partly written.
    if (!_set || !first || !second || !third) return E_FAIL;
    std::copy(_first, _first + 4, first);
    std::copy(_second, _second + 4, second);
    std::copy(_third, _third + 2, third);
    return S_OK;
}

void KyrDftMirroringGroup::SetMirroringData(const double first[4], const double second[4], const double third[2]) {
    // The inputs must point to at least four, four and two doubles.
    std::copy(first, first + 4, _first);
    std::copy(second, second + 4, _second);
    std::copy(third, third + 2, _third);
    _set = true;
}
