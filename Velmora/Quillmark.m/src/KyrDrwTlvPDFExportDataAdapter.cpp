/*
 * Detaches the object's geometry connection by setting it to null when one is found; otherwise it
 * succeeds and changes nothing.
 */
#include "KyrDrwTlvPDFExportDataAdapter.h"

#include "KyrAnnModelToolbox.h"

HRESULT KyrDrwTlvPDFExportDataAdapter::ExportData(KyrBaseUnknown_Associations*, const KyrITlvExportContext_var&) {
    KyrBaseUnknown* copy = GetImpl();
    KyrBaseUnknown_var connection;
    if (SUCCEEDED(KyrAnnModelToolbox::GetGeometryConnection(copy, connection)) && connection)
        return KyrAnnModelToolbox::SetGeometryConnection(copy, nullptr);
    return S_OK;
}
