// The export data of the drafting objects other than dimensions: annotations and leaders, texts, associative
// orientations and positions, dimension early objects and parameter links. Each repairs or checks the exported
// copy of its object in one call; S_FALSE asks the host to call again once what it waits for is exported.
#pragma once
#include "KyrDrwTlvPDFExportDataAdapter.h"
#include "KyrITlvPDFExportData.h"

// Annotations and leaders: the adapter's behaviour.
class KyrEDrwAnnotationTlvPDFExportData : public KyrDrwTlvPDFExportDataAdapter {
    KyrDeclareClass;
};

// Texts: the text's parameter-link mediator runs first; a text without mediator keeps its geometry connection.
class KyrEDrwTextTlvPDFExportData : public KyrDrwTlvPDFExportDataAdapter {
    KyrDeclareClass;

public:
    HRESULT ExportData(KyrBaseUnknown_Associations* associations, const KyrITlvExportContext_var& context) override;
};

// Associative orientations: wait for the reference's export, then refresh on it.
class KyrEDrwAssocOriPDFExportData : public KyrITlvPDFExportData {
    KyrDeclareClass;

public:
    HRESULT ExportData(KyrBaseUnknown_Associations* associations, const KyrITlvExportContext_var& context) override;
};

// Associative positions: wait for both references' export, then re-bind them and take the source's point.
class KyrEDrwAssocposTlvPDFExportData : public KyrITlvPDFExportData {
    KyrDeclareClass;

public:
    HRESULT ExportData(KyrBaseUnknown_Associations* associations, const KyrITlvExportContext_var& context) override;
};

// Dimension early objects: wait for the components of the geometry connection "DimInst" links; nothing changes.
class KyrEDrwDimensionEarlyTlvPDFExportData : public KyrITlvPDFExportData {
    KyrDeclareClass;

public:
    HRESULT ExportData(KyrBaseUnknown_Associations* associations, const KyrITlvExportContext_var& context) override;
};

// Parameter links: a link whose parameter no longer resolves loses it.
class KyrEDrwParmIntLinkTlvPDFExportData : public KyrITlvPDFExportData {
    KyrDeclareClass;

public:
    HRESULT ExportData(KyrBaseUnknown_Associations* associations, const KyrITlvExportContext_var& context) override;
};
