// The export data of a drafting dimension: the exported copy is rebuilt and made to look like the dimension it
// was copied from, trying what a rebuild may have chosen differently (angle sector, side of each constraint
// element, automatic placement and value side), then forcing the source's points and value, and as a last
// resort taking the source's drawn legacy element.
#pragma once
#include <vector>

#include "KyrIDimCst.h"
#include "KyrIDrwDimDimension.h"
#include "KyrITlvPDFExportData.h"
#include "KyrMathPoint2D.h"

class KyrETlvPDFExportDataForDim : public KyrITlvPDFExportData {
    KyrDeclareClass;

public:
    HRESULT ExportData(KyrBaseUnknown_Associations* associations, const KyrITlvExportContext_var& context) override;

private:
    // The kind of a constraint element: its connector's associativity kind, 4 for an element that is no
    // connector; E_UNEXPECTED for a null element.
    HRESULT GetKindOfElement(KyrBaseUnknown* element, int& kind);
    // Sets the kind of element index (1 or 2) of the constraint, on its connector and in the constraint's two
    // associativity records.
    HRESULT SetKindOfElement(KyrIDimCst* constraint, int index, int kind);
    // The points of the dimension's drawn line and other elements, three per element, in order.
    HRESULT GetGraphicPoints(const KyrIDrwDimDimension_var& dimension, std::vector<KyrMathPoint2D>& points);
};
