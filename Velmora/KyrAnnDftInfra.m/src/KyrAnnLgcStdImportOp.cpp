/*
 * Finishes a legacy annotation standard import by upgrading the standard in the drafting
 * container, after a reset when the mode is 1. Nothing is done, with S_OK, when the creation of
 * legacy containers is switched off.
 */
#include "KyrAnnLgcStdImportOp.h"

#include "KyrAnnotationStandardToolbox.h"
#include "KyrInternalCheck.h"
#include "KyrNewDimActivation.h"

KyrCheckSource("KyrAnnDftInfra.m/src/KyrAnnLgcStdImportOp.cpp");

HRESULT KyrAnnLgcStdImportOp::AfterImport() {
    KyrIContainer* container = GetDftContainer();
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (KyrNewDimActivation::NoLgcContCreation()) return S_OK;
    // A failed reset is reported but does not stop the upgrade, whereas a failed upgrade makes the
    // whole step fail.
    if (_mode == 1)
        KyrCheckBool(!FAILED(KyrAnnotationStandardToolbox::ResetLgcAnnotationStandard(container, true, true)),
                     "Internal error");
    if (!KyrCheckBool(!FAILED(KyrAnnotationStandardToolbox::UpgradeLgcAnnotationStandard(container)), ""))
        return E_UNEXPECTED;
    return S_OK;
}
