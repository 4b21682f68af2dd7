/*
 * Settles the export of an associative orientation by the state of its reference. An orientation
 * without a reference is destroyed and counts as exported, an undecided reference gives S_FALSE,
 * and a failed one gives E_FAIL. Otherwise the orientation must have a source in the associations,
 * and it is then refreshed on its reference.
 */
#include "KyrAssocDatumExportTraces.h"
#include "KyrEDrwOtherTlvPDFExportData.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrInternalCheck.h"
#include "KyrTrace.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwAssocOriPDFExportData");

KyrImplementExtension(KyrEDrwAssocOriPDFExportData, CacheExtension, KyrBaseUnknown, "DrwAssociativeOrientation");

namespace {
// Reports under the line number the caller passes and returns E_FAIL, so that a check can report
// and leave in one statement. The defaults describe a null interface pointer.
HRESULT Failed(int line, const char* kind = KYR_CHECK_ON_POINTER, const char* detail = KYR_CHECK_NULL_HANDLER) {
    KyrReportInternalCheck(kind, detail, kyrCheckSource, line);
    return E_FAIL;
}
}  // namespace

HRESULT KyrEDrwAssocOriPDFExportData::ExportData(KyrBaseUnknown_Associations* associations,
                                                 const KyrITlvExportContext_var& context) {
    KyrBaseUnknown* copy = GetImpl();
    KyrDibTraAutoInOutAndIndent scope(g_assocDatumTool, "KyrEDrwAssocOriPDFExportData::ExportData");
    const char* indent = scope.Indentation();
    g_assocDatumTool.TraPrint("%sname=%s @=%X\n", indent, KyrAssocDatumAliasOf(copy).c_str(),
                              KyrAssocDatumAddress(copy));
    if (!context) return Failed(57);
    KyrIDrwAssociativeOrientation_var orientation(copy);
    if (!orientation) return Failed(59);

    KyrBaseUnknown_var reference;
    orientation->GetReference(reference);
    if (!reference) {
        g_assocDatumTool.TraPrint(
            "%sThe AssocOrient does not have any reference or it has been destroyed: the export is successfull\n",
            indent);
        orientation->DestroyOrientation(0);
        return S_OK;
    }
    g_assocDatumTool.TraPrint("%sThe AssocOrient reference is : name=%s @=%X\n", indent,
                              KyrAssocDatumAliasOf(reference.get()).c_str(), KyrAssocDatumAddress(reference.get()));
    // Preset to 1, which is read below as a failed export, so a query that leaves it alone cannot
    // pass for a success.
    int status = 1;
    if (context->GetExportStatus(reference.get(), status) != 0) return Failed(72, KYR_CHECK_BOOL_IS_FALSE, "");
    if (status == 2) {
        g_assocDatumTool.TraPrint("%sThe AssocOrient reference export status is still undefined. Wait and see...\n",
                                  indent);
        // S_FALSE is a success code for SUCCEEDED and FAILED, so a caller must compare with it
        // directly to see that the export is still pending.
        return S_FALSE;
    }
    if (status == 1) {
        g_assocDatumTool.TraPrint("%sThe AssocOrient reference export status is ko. AssocPos status is ko too...\n",
                                  indent);
        return E_FAIL;
    }
    // Without associations the source stays null and the check below ends the export. The source
    // only has to exist as an orientation; nothing is read from it.
    KyrBaseUnknown_var source = associations ? associations->WasAssociatedTo(copy) : nullptr;
    KyrIDrwAssociativeOrientation_var sourceOrientation(source.get());
    if (!sourceOrientation) return Failed(86);
    // A refresh that fails does not fail the export: the orientation is destroyed and S_OK is
    // still returned.
    if (FAILED(orientation->RefreshOnReference(reference.get(), nullptr, nullptr, 1))) {
        KyrReportInternalCheck("", "Impossible to refresh the Associative orientation -> It will be destroyed",
                               kyrCheckSource, 92);
        orientation->DestroyOrientation(0);
    }
    return S_OK;
}
