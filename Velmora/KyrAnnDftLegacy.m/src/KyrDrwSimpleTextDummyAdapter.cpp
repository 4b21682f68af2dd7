#include "KyrDrwSimpleTextDummyAdapter.h"

#include <new>

#include "KyrExtensionClass.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrAnnDftLegacy.m\\src\\KyrDrwSimpleTextDummyAdapter");

KyrImplementClass(KyrDrwSimpleTextDummyAdapter, Implementation, KyrBaseUnknown, KyrNull);

namespace {
const char* const kNotProvided = "KyrIDrwSimpleText implementation not provided";
}  // namespace

#define KyrNotProvided() KyrReportInternalCheck("", kNotProvided, kyrCheckSource, __LINE__)

int KyrDrwSimpleTextDummyAdapter::GetJustification() {
    KyrNotProvided();
    return 0;
}

double KyrDrwSimpleTextDummyAdapter::GetLineSpacing() {
    KyrNotProvided();
    return 0.0;
}

KyrISpecAttribute_var KyrDrwSimpleTextDummyAdapter::GetSubTextList() {
    KyrNotProvided();
    return nullptr;
}

int KyrDrwSimpleTextDummyAdapter::GetGlobalTextScoring() {
    KyrNotProvided();
    return 0;
}

void KyrDrwSimpleTextDummyAdapter::SetJustification(int) {
    KyrNotProvided();
}

void KyrDrwSimpleTextDummyAdapter::SetLineSpacing(double) {
    KyrNotProvided();
}

// The sub-text handed in by value is released with its handle.
void KyrDrwSimpleTextDummyAdapter::AddSubText(int, KyrIDrwSubText_var) {
    KyrNotProvided();
}

void KyrDrwSimpleTextDummyAdapter::ModifySubText(int, KyrIDrwSubText_var) {
    KyrNotProvided();
}

void KyrDrwSimpleTextDummyAdapter::RemoveSubText(int) {
    KyrNotProvided();
}

KyrISpecAttrAccess_var KyrDrwSimpleTextDummyAdapter::FeatureAccess(const char* source) {
    KyrISpecAttrAccess_var access(GetImpl(0));
    if (!access) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, source, __LINE__);
    return access;
}

KyrIDrwSubText_var KyrDrwSimpleTextDummyAdapter::WholeText(int index, const char* onlyDetail, const char* source) {
    KyrISpecAttrAccess_var access = FeatureAccess(source);
    if (!access) return nullptr;
    if (index != 1) {
        KyrReportInternalCheck("", onlyDetail, source, __LINE__);
        return nullptr;
    }
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwTextRTFString();
    return AsSubText(new (std::nothrow) KyrDftTextRange(access, key, 1, 0, 0), source);
}

KyrIDrwSubText_var KyrDrwSimpleTextDummyAdapter::AsSubText(KyrDftSubTextRange* range, const char* source) {
    if (!range) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", source, __LINE__);
        return nullptr;
    }
    KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(range));
    KyrIDrwSubText_var subText(held.get());
    if (!subText) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, source, __LINE__);
    return subText;
}
