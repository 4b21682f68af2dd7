/*
 * Keeps a dimension's failed-update mark as a local integer attribute on its feature, and writes
 * the associativity of a dimension's selections onto its constraint. Testing, setting and clearing
 * the mark share one lookup that accepts only a value local to the feature, and the two that
 * change it then have the analysis codes recomputed. The constraint part chooses between one and
 * two associativity records from the type and the number of selections. With two, orientation and
 * side go onto the constraint before the records do.
 */
#include "KyrDrwDimBuildToolbox.h"

#include <memory>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrCstAttributes.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrIDrwDimDimension.h"
#include "KyrLists.h"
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
    // A key alone is not enough: a value that is not local counts as absent, so the setter adds a
    // local attribute and the clearing step has nothing to remove.
    if (!key || KyrSpecIsLocalValue(feature.get(), key) != S_OK) return nullptr;
    return KyrAdopt(feature->GetAttribute(kUpdateKO));
}

// The analysis codes follow the state: they are recomputed, not read from the stored list.
void RefreshAnalysisTypes(KyrBaseUnknown* object) {
    KyrRawCollint codes;
    KyrDrwDimServices::GetAnalysisType(KyrBaseUnknown_var(object), codes, 1);
}
}  // namespace

// Answers 1 only for a stored value above zero. A missing or empty attribute reads as 0; a stored
// -1 is passed out through value, yet the answer is 0. The value pointer may be null.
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
        // Added only when no local attribute exists, so repeated calls overwrite the same one.
        if (!state) state = KyrAdopt(feature->AddAttribute(kUpdateKO, KyrSpecKindInteger));
        if (KyrISpecAttrKey* key = state ? access->GetAttrKey(kUpdateKO) : nullptr) access->SetInteger(key, value);
    }
    // Runs even when the feature or its attribute access is null and nothing was written.
    RefreshAnalysisTypes(object);
    // Comes last, so that whatever reacts to the notification finds the new mark.
    if (dispatch) KyrAnnModelToolbox::DispatchModify(object);
}

// Does nothing to the feature when it holds no local mark, and sends no modify notification
// itself.
void KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(KyrBaseUnknown* object) {
    KyrISpecObject_var feature(object);
    KyrISpecAttrAccess_var access(object);
    if (LocalState(feature, access)) KyrSpecRemoveLocalAttribute(feature.get(), kUpdateKO);
    RefreshAnalysisTypes(object);
}

namespace {
// The orientation and side of a distance's constraint from the geometries of its selections, paired with the
// extension-line points E1, E2 and EC.
HRESULT PutOrientationAndSideToCst(const KyrListPtrKyrAnnSelection& selections, const KyrAnnDescription& description,
                                   KyrIAnnDimConstraintGeomHandler_var& handler) {
    if (!handler) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    if (!KyrCheckBool(selections.Size() > 1, "")) return E_UNEXPECTED;
    KyrMathPoint2D points[7];
    description.GetPoints(points);
    // Normalized because only the direction from the first point to the second is passed on, not
    // their distance.
    KyrMathVector2D along = points[1] - points[0];
    along.Normalize();
    const double direction[2] = {along.GetX(), along.GetY()};
    const KyrMathPoint2D paired[3] = {points[3], points[4], points[5]};
    std::vector<std::unique_ptr<KyrAnn2DGeometry>> owned;
    std::vector<const KyrAnn2DGeometry*> geometries;
    std::vector<KyrMathPoint2D> at;
    // The selection list counts from 1 and the paired points from 0; the loop stops at three
    // because only three points are paired.
    for (int i = 1; i <= selections.Size() && i <= 3; ++i) {
        KyrAnnSelection* selection = selections[i];
        // A null selection is skipped in both lists, which keeps each geometry beside its own
        // point: with the second one null, the lists hold selections 1 and 3 with points[3] and
        // points[5].
        if (!KyrCheckPointer(selection, "")) continue;
        // The raw pointers in geometries stay valid while this vector grows, since only the owning
        // pointers move; it must outlive the side computation.
        owned.push_back(std::make_unique<KyrAnn2DGeometry>());
        selection->Get2DGeometry(*owned.back(), 0);
        geometries.push_back(owned.back().get());
        at.push_back(paired[i - 1]);
    }
    KyrUnicodeString orientation(KyrCstVal_Orient_Undefined), side(KyrCstVal_Side_Undefined);
    const HRESULT computed = KyrDrwDimExpertToolbox::ComputeCstSide(geometries, at, direction, orientation, side);
    // On failure neither attribute is written, so the constraint does not receive the undefined
    // defaults.
    if (SUCCEEDED(computed)) {
        handler->SetConstraintAttribute(KyrString(KyrCstAttr_Orientation), KyrString(orientation.ConvertToChar()));
        handler->SetConstraintAttribute(KyrString(KyrCstAttr_Side), KyrString(side.ConvertToChar()));
    }
    return computed;
}
}  // namespace

// Types 0 and 1 with at least two selections read associativities[1], so the array must then hold
// two records. Otherwise only the first record is used.
HRESULT KyrDrwDimBuildToolbox::PutAssoToCst(const KyrListPtrKyrAnnSelection& selections,
                                            const KyrAnnDescription& description,
                                            KyrIAnnDimConstraintGeomHandler_var& handler,
                                            KyrAnnAssociativity* const associativities, KyrDrwDimType type) {
    if (!handler) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    if (!KyrCheckPointer(associativities, "")) return E_UNEXPECTED;
    KyrBaseUnknown* constraint = handler.get();
    if (selections.Size() <= 1 || (type != 0 && type != 1))
        return KyrDrwDimExpertToolbox::PutAssoDataToCst(associativities[0], constraint);
    if (type == 0) {
        PutOrientationAndSideToCst(selections, description, handler);
    } else {
        // A record's kind is its point code, the first word stored for it.
        const bool negative = associativities[0].GetInt(2) == 8 && associativities[1].GetInt(2) == 8;
        // The orientation is the same in both cases; the side is negative only when both records
        // carry code 8, so 8 with 8 gives negative and 8 with any other code positive.
        handler->SetConstraintAttribute(KyrString(KyrCstAttr_Orientation), KyrString(KyrCstVal_Orient_Same));
        handler->SetConstraintAttribute(KyrString(KyrCstAttr_Side),
                                        KyrString(negative ? KyrCstVal_Side_Negative : KyrCstVal_Side_Positive));
    }
    return KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(associativities[0], associativities[1], constraint);
}
