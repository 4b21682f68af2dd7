// The base of the export-data extensions of annotations and texts: an exported copy drops its geometry
// connection, whose geometry was not exported with it.
#pragma once
#include "KyrITlvPDFExportData.h"

class KyrDrwTlvPDFExportDataAdapter : public KyrITlvPDFExportData {
public:
    // Removes the copy's geometry connection and answers the removal's status; S_OK when it has none. Both
    // arguments are ignored.
    HRESULT ExportData(KyrBaseUnknown_Associations* associations, const KyrITlvExportContext_var& context) override;
};
