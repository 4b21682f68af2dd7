/*
 * Holds back a dimension's early specification while a component of the geometry connection it
 * links to has export status 2: the answer is then S_FALSE, otherwise S_OK. A missing
 * KyrIEarlySpec is reported and gives E_UNEXPECTED.
 */
#include "KyrDimEarlyAttrTable.h"
#include "KyrEDrwOtherTlvPDFExportData.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIEarlySpec.h"
#include "KyrInternalCheck.h"
#include "KyrOmxBaseVector.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEDrwDimensionEarlyTlvPDFExportData");

KyrImplementExtension(KyrEDrwDimensionEarlyTlvPDFExportData, CacheExtension, KyrBaseUnknown, "KyrDrwDimensionEarly");

HRESULT KyrEDrwDimensionEarlyTlvPDFExportData::ExportData(KyrBaseUnknown_Associations*,
                                                          const KyrITlvExportContext_var& context) {
    KyrIEarlySpec_var early(GetImpl());
    if (!early) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, 37);
        return E_UNEXPECTED;
    }
    early->SelectBlock("DimInst");
    KyrBaseUnknown_var link = KyrAdopt(early->GetLink(DimensionInstanceBlock.Constraint().SlotIndex));
    KyrIAnnGeometryConnection_var connection(link.get());
    // A link without a geometry connection leaves nothing to wait for, so this is a success and
    // not a reported error.
    if (!connection) return S_OK;
    KyrOmxBaseVector components;
    connection->GetComponentVector(components);
    for (int i = 0; i < components.Size(); ++i) {
        // Preset to 1; without a context nothing reads as undecided.
        int status = 1;
        if (context) context->GetExportStatus(components[i], status);
        // The first status 2 settles the answer: with 1, 2, 1 the third component is not asked.
        if (status == 2) return S_FALSE;
    }
    return S_OK;
}
