/*
 * Uses the owner text of an object as a flag: setting it writes a fixed marker over the owner, and
 * testing it answers 1 only for an exact match.
 */
#include "KyrDrwDim3D2DCCPServices.h"

#include <cwchar>
#include <string>

#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDim3D2DCCPServices");

namespace {
const KyrUnicodeString g_fromLayoutStatus("AnnotFromWqsView");
}  // namespace

unsigned char KyrDrwDim3D2DCCPServices::HasTlvDRWStatus(const KyrIOwner_var& owner) {
    if (!KyrCheckPointer(owner.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    wchar_t* text = nullptr;
    owner->GetOwner(&text);
    if (!text) return 0;
    const std::wstring expected = g_fromLayoutStatus.ConvertToWChar();
    const unsigned char marked = std::wcscmp(text, expected.c_str()) == 0 ? 1 : 0;
    // The array filled by GetOwner is freed here, so the comparison has to be finished first.
    delete[] text;
    return marked;
}

void KyrDrwDim3D2DCCPServices::SetTlvDRWStatus(const KyrIOwner_var& owner) {
    if (!KyrCheckPointer(owner.get(), KYR_CHECK_NULL_HANDLER)) return;
    const std::wstring text = g_fromLayoutStatus.ConvertToWChar();
    owner->SetOwner(text.c_str());
}
