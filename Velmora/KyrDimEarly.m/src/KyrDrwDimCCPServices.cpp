/*
 * Carries tolerance and number format descriptions from one dimension to another, and checks that
 * the description positions stored in a dimension exist in a standard. Copying works with names,
 * through the tolerance and format objects of the value components. Checking works with numbers,
 * comparing octets of the value's early object with the standard's description counts. Both handle
 * the main part first and the dual part only when a dual value is displayed, and both look at a
 * second format only for a chamfer.
 */
#include "KyrDrwDimCCPServices.h"

#include "KyrDimEarlyAttrTable.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDimEarly.m\\src\\KyrDrwDimCCPServices");

constexpr int kChamferType = 14;
// These two are the numbers passed to GetFormat.
constexpr int kSecondValueFormat = 2;
constexpr int kOwnFormat = 1;

// An absent component on either side is skipped without a report. When a later step fails, what
// was copied before it stays in the target.
void CopyComponentDescriptions(const KyrIDrwDimValueComponent_var& source, const KyrIDrwDimValueComponent_var& target,
                               bool chamfer) {
    if (!source || !target) return;
    KyrIDrwDimTolerance_var sourceTolerance = source->GetTolerance();
    if (!KyrCheckPointer(sourceTolerance.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimTolerance_var targetTolerance = target->GetTolerance();
    if (!KyrCheckPointer(targetTolerance.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrUnicodeString name;
    // An empty name is not copied, so the target then keeps its own tolerance.
    if (sourceTolerance->GetToleranceName(name) && name.GetLengthInChar() > 0) targetTolerance->SetToleranceName(name);

    // The second format comes first and is passed over unless the dimension is a chamfer. A
    // missing format leaves the loop, so a chamfer without its second format does not get its own
    // format copied either.
    for (int number : {kSecondValueFormat, kOwnFormat}) {
        if (number == kSecondValueFormat && !chamfer) continue;
        KyrIDrwDimFormat_var sourceFormat = source->GetFormat(number);
        if (!KyrCheckPointer(sourceFormat.get(), KYR_CHECK_NULL_HANDLER)) break;
        KyrIDrwDimFormat_var targetFormat = target->GetFormat(number);
        if (!KyrCheckPointer(targetFormat.get(), KYR_CHECK_NULL_HANDLER)) break;
        KyrUnicodeString label;
        if (sourceFormat->GetLabel(label) && label.GetLengthInChar() > 0) targetFormat->SetLabel(label);
    }
}

// The stored position read as an unsigned octet from the block; false when it lies beyond the count.
bool WithinFamily(KyrIEarlySpec* early, const char* block, int slot, int count) {
    early->SelectBlock(block);
    // With a count of 5, stored positions 0 to 5 pass and 6 fails.
    return early->GetOctet(slot) <= count;
}

// The checks of one part (main or dual) of the value, in order: tolerance, number format, the chamfer's format.
HRESULT CheckPart(KyrIEarlySpec* early, bool dual, bool chamfer, int tolerances, int formats) {
    // Main and dual parts use the same slot number in two different blocks, so the block name
    // makes the difference.
    if (!WithinFamily(early, dual ? "DimTolDual" : "DimTolMain", DimToleranceBlock.NoDescr().SlotIndex, tolerances))
        return E_FAIL;
    if (!WithinFamily(early, dual ? "DimValCompDual" : "DimValCompMain", DimValueComponentBlock.NumDescrFmt().SlotIndex,
                      formats))
        return E_FAIL;
    if (chamfer) {
        // A chamfer block that cannot be selected is reported but does not fail the part.
        if (KyrCheckBool(SUCCEEDED(early->SelectBlock("DimValChfFmt")), "")) {
            // Here main and dual share one block and differ by slot, unlike the two checks above.
            const int slot =
                dual ? DimChamfValueBlock.DualNumDescrFmt().SlotIndex : DimChamfValueBlock.MainNumDescrFmt().SlotIndex;
            if (early->GetOctet(slot) > formats) return E_FAIL;
        }
    }
    return S_OK;
}
}  // namespace

// Returns no status: a missing dimension or value leaves the target as it is.
void KyrDrwDimCCPServices::ApplyDescriptions(const KyrIDrwDimDimension_var& source,
                                             const KyrIDrwDimDimension_var& target) {
    if (!source || !target) return;
    KyrIDrwDimValue_var targetValue = target->GetValue();
    if (!KyrCheckPointer(targetValue.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimValue_var sourceValue = source->GetValue();
    if (!KyrCheckPointer(sourceValue.get(), KYR_CHECK_NULL_HANDLER)) return;
    // The target's type decides, whatever the type of the source.
    const bool chamfer = target->GetDimType() == kChamferType;
    CopyComponentDescriptions(sourceValue->GetMainComponent(), targetValue->GetMainComponent(), chamfer);
    // Both dimensions must display a dual value; otherwise the target's dual part is left alone.
    if (sourceValue->GetDualValueDisplay() != 0 && targetValue->GetDualValueDisplay() != 0)
        CopyComponentDescriptions(sourceValue->GetDualComponent(), targetValue->GetDualComponent(), chamfer);
}

// E_FAIL means a stored position lies beyond the standard's count, and E_UNEXPECTED that the data
// for the check could not be reached. The feature is not changed in either case.
HRESULT KyrDrwDimCCPServices::CheckDescriptions(KyrISpecObject* feature, KyrIAnnotationStandard* standard) {
    if (!KyrCheckPointer(feature, "")) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension(feature);
    // Features that are not dimensions, and those that answer KyrIAnnDimension, pass without a
    // check.
    if (!dimension || KyrIAnnDimension_var(feature)) return S_OK;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    int tolerances = 0, formats = 0;
    // A caller's standard is used directly; without one, the standard is fetched from the drawing
    // that contains the feature.
    if (standard) {
        tolerances = standard->GetDescriptionCount("TOLERANCE");
        formats = standard->GetDescriptionCount("NUMERICAL_DISPLAY");
    } else {
        KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
        KyrIDrwAccessContainer_var access(container.get());
        if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrIAnnotationStandard* found = nullptr;
        access->GetLgcContainer(IID_KyrIAnnotationStandard, reinterpret_cast<void**>(&found));
        // The handle takes over the reference received above and releases it at the end of this
        // branch, so both counts are read before then.
        KyrIAnnotationStandard_var drawingStandard = KyrAdopt(found);
        if (!KyrCheckPointer(drawingStandard.get(), "")) return E_UNEXPECTED;
        tolerances = drawingStandard->GetDescriptionCount("TOLERANCE");
        formats = drawingStandard->GetDescriptionCount("NUMERICAL_DISPLAY");
    }

    const bool chamfer = dimension->GetDimType() == kChamferType;
    KyrIEarlySpec_var early(value.get());
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (FAILED(CheckPart(early.get(), false, chamfer, tolerances, formats))) return E_FAIL;
    // The dual blocks are read only when a dual value is displayed, so a position left in them
    // otherwise has no effect.
    if (value->GetDualValueDisplay() != 0 && FAILED(CheckPart(early.get(), true, chamfer, tolerances, formats)))
        return E_FAIL;
    return S_OK;
}
