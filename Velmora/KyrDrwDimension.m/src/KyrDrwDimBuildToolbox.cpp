#include "KyrDrwDimBuildToolbox.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrEnvironment.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"
#include "KyrSpecLocalValue.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildToolbox");

const char* const kUpdateKO = "UpdateKO";

// The feature's local attribute "UpdateKO" when it holds one, else null.
KyrISpecAttribute_var LocalState(const KyrISpecObject_var& feature, const KyrISpecAttrAccess_var& access) {
    if (!feature || !access) return nullptr;
    KyrISpecAttrKey* key = access->GetAttrKey(kUpdateKO);
    if (!key || KyrSpecIsLocalValue(feature.get(), key) != S_OK) return nullptr;
    return KyrAdopt(feature->GetAttribute(kUpdateKO));
}

// The analysis codes follow the state: they are recomputed, not read from the stored list.
void RefreshAnalysisTypes(KyrBaseUnknown* object) {
    KyrRawCollint codes;
    KyrDrwDimServices::GetAnalysisType(KyrBaseUnknown_var(object), codes, 1);
}
}  // namespace

unsigned char KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(KyrBaseUnknown* object, int* value) {
    KyrISpecObject_var feature(object);
    KyrISpecAttrAccess_var access(object);
    KyrISpecAttribute_var state = LocalState(feature, access);
    int stored = state && state->GetListSize() > 0 ? state->GetInteger() : 0;
    if (value) *value = stored;
    return stored > 0 ? 1 : 0;
}

void KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(KyrBaseUnknown* object, int dispatch, int value) {
    KyrDrwDimServices::DumpObjKO(
        "** **** KyrDrwDimDimensionMdl::SetImpossibleUpdateColor **** ** Dimension frozen in IMPOSSIBLE UPDATE COLOR.",
        nullptr);
    if (KyrGetEnv("ZRT_QTS_IN") && KyrDrwDimServices::CheckVariableActivation("NO_FUCHSIA_DIM") == 1)
        KyrCheckBool(false, "AssertionFailed:0");
    KyrISpecObject_var feature(object);
    KyrISpecAttrAccess_var access(object);
    if (feature && access) {
        KyrISpecAttribute_var state = LocalState(feature, access);
        if (!state) state = KyrAdopt(feature->AddAttribute(kUpdateKO, KyrSpecKindInteger));
        if (KyrISpecAttrKey* key = state ? access->GetAttrKey(kUpdateKO) : nullptr) access->SetInteger(key, value);
    }
    RefreshAnalysisTypes(object);
    if (dispatch) KyrAnnModelToolbox::DispatchModify(object);
}

void KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(KyrBaseUnknown* object) {
    KyrISpecObject_var feature(object);
    KyrISpecAttrAccess_var access(object);
    if (LocalState(feature, access)) KyrSpecRemoveLocalAttribute(feature.get(), kUpdateKO);
    RefreshAnalysisTypes(object);
}
