/*
 * Settles the export of an associative position by the state of its one or two references. A
 * position without a first reference is destroyed and counts as exported. Otherwise each reference
 * present must be exported: a pending one gives S_FALSE and a failed one E_FAIL. Once they are,
 * the position is set on its references again and takes its point from the source object found
 * through the associations.
 */
#include "KyrAssocDatumExportTraces.h"
#include "KyrEDrwOtherTlvPDFExportData.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwAssociativePosition.h"
#include "KyrInternalCheck.h"
#include "KyrTrace.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwAssocPosTlvPDFExportData");

KyrImplementExtension(KyrEDrwAssocposTlvPDFExportData, CacheExtension, KyrBaseUnknown, "DrwAssociativePosition");

namespace {
// Reports under the line number the caller passes and returns E_FAIL, for checks that report and
// leave in one statement.
HRESULT Failed(int line, const char* kind = KYR_CHECK_ON_POINTER, const char* detail = KYR_CHECK_NULL_HANDLER) {
    KyrReportInternalCheck(kind, detail, kyrCheckSource, line);
    return E_FAIL;
}
}  // namespace

HRESULT KyrEDrwAssocposTlvPDFExportData::ExportData(KyrBaseUnknown_Associations* associations,
                                                    const KyrITlvExportContext_var& context) {
    KyrBaseUnknown* copy = GetImpl();
    KyrDibTraAutoInOutAndIndent scope(g_assocDatumTool, "KyrEDrwAssocposTlvPDFExportData::ExportData");
    const char* indent = scope.Indentation();
    g_assocDatumTool.TraPrint("%sname=%s @=%X\n", indent, KyrAssocDatumAliasOf(copy).c_str(),
                              KyrAssocDatumAddress(copy));
    if (!context) return Failed(60);
    KyrIDrwAssociativePosition_var position(copy);
    if (!position) return Failed(62);

    KyrBaseUnknown_var first, second;
    position->GetReferences(first, second);
    // The first reference alone decides here: a position that has only a second one is destroyed
    // too.
    if (!first) {
        g_assocDatumTool.TraPrint(
            "%sThe AssocPos does not have any reference or they have been destroyed: the export is successfull\n",
            indent);
        position->DestroyPosition(0, 0);
        return S_OK;
    }
    g_assocDatumTool.TraPrint("%sThe AssocPos first reference is : name=%s @=%X\n", indent,
                              KyrAssocDatumAliasOf(first.get()).c_str(), KyrAssocDatumAddress(first.get()));
    // Preset to the failed value, so that only an answer from the context can let the export go
    // on.
    int status = 1;
    if (context->GetExportStatus(first.get(), status) != 0) return Failed(83, KYR_CHECK_BOOL_IS_FALSE, "");
    if (status == 2) {
        g_assocDatumTool.TraPrint("%sThe AssocPos reference export status is still undefined. Wait and see...\n",
                                  indent);
        // Nothing has been changed on the position at this point, so the export can be asked for
        // again once the reference is decided.
        return S_FALSE;
    }
    if (status == 1) {
        g_assocDatumTool.TraPrint("%sThe AssocPos reference export status is ko. AssocPos status is ko too...\n",
                                  indent);
        return E_FAIL;
    }
    if (second) {
        g_assocDatumTool.TraPrint("%sThe AssocPos secondary reference is : name=%s @=%X\n", indent,
                                  KyrAssocDatumAliasOf(second.get()).c_str(), KyrAssocDatumAddress(second.get()));
        // Preset to 1 and the call tested, so that an unanswered query never reads as exported.
        int secondStatus = 1;
        if (context->GetExportStatus(second.get(), secondStatus) != 0) return E_FAIL;
        // The second reference is looked at only after the first has passed. With a first status
        // of 0 and a second of 2 the whole position is pending, and S_FALSE is returned.
        if (secondStatus == 2) return S_FALSE;
        if (secondStatus == 1) return E_FAIL;
    } else {
        g_assocDatumTool.TraPrint(
            "%sThe AssocPos does not have a secondary reference or it has been destroyed\n", indent);
    }

    KyrBaseUnknown_var source = associations ? associations->WasAssociatedTo(copy) : nullptr;
    KyrIDrwAssociativePosition_var sourcePosition(source.get());
    // A position with no source has no point to take over, so the export fails before its
    // references are set again.
    if (!sourcePosition) return Failed(110);
    KyrMathPoint2D point(0.0, 0.0);
    // The point is read from the source and not from the copy, which therefore gets the source's
    // coordinates together with its own references.
    sourcePosition->GetPoint(point);
    if (FAILED(position->SetReferences(first.get(), second.get(), 0))) position->DestroyPosition(0, 0);
    if (FAILED(position->SetPositionPoint(point, 1))) position->DestroyPosition(0, 0);
    return S_OK;
}
