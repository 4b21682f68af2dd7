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
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    early->SelectBlock("DimInst");
    KyrBaseUnknown_var link = KyrAdopt(early->GetLink(DimensionInstanceBlock.Constraint().SlotIndex));
    KyrIAnnGeometryConnection_var connection(link.get());
    if (!connection) return S_OK;
    KyrOmxBaseVector components;
    connection->GetComponentVector(components);
    for (int i = 0; i < components.Size(); ++i) {
        int status = 1;
        if (context) context->GetExportStatus(components[i], status);
        if (status == 2) return S_FALSE;
    }
    return S_OK;
}
