#include "KyrEDimDataSetCstforQsl.h"

#include "KyrAnnDimServices.h"
#include "KyrDataSetOwner.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnEltInContext.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDimensionQslIntegration.m\\src\\KyrEDimDataSetCstforQsl");

KyrImplementExtension(KyrEDimDataSetCstforQsl, DataExtension, KyrMfCstPRT, "AnnDimensionalDataSet");

HRESULT KyrEDimDataSetCstforQsl::GetHybridType(int* type) {
    if (!type) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrIAnnDimension_var dimension = KyrDataSetOwningDimension(GetImpl(), [](int) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
    });
    if (!dimension) return E_UNEXPECTED;
    if (KyrIAnnDimensionAngle_var(dimension.get()))
        *type = 2;
    else if (KyrIAnnDimensionLength_var(dimension.get()))
        *type = 10;
    else if (KyrIAnnDimensionDiameter_var(dimension.get()) || KyrIAnnDimensionRadius_var(dimension.get()))
        *type = 4;
    else
        *type = 1;
    return S_OK;
}

HRESULT KyrEDimDataSetCstforQsl::GetHybridGeometries(KyrListValKyrBaseUnknown_var& first,
                                                     KyrListValKyrBaseUnknown_var& second,
                                                     KyrListValKyrBaseUnknown_var& third) {
    KyrListValKyrBaseUnknown_var* lists[3] = {&first, &second, &third};
    for (KyrListValKyrBaseUnknown_var* list : lists) *list = KyrListValKyrBaseUnknown_var();
    KyrIAnnDimensionalDataSet_var dataSet(GetImpl());
    if (!KyrCheckPointer(dataSet.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var items;
    dataSet->ListComponents(items);
    if (!KyrCheckBool(items.Size() >= 1, "")) return E_UNEXPECTED;
    for (int i = 1; i <= 3 && i <= items.Size(); ++i) {
        KyrBaseUnknown_var element = KyrAnnDimServices::GetReferencedElement(items[i].get());
        if (!element) break;
        KyrIAnnEltInContext_var inContext(element.get());
        if (!KyrCheckPointer(inContext.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrIAnn2DPresentationContext_var context;
        inContext->GetPresentationContext(context);
        // An element the solver sees as it is (2D geometry of the view) takes part unchanged.
        lists[i - 1]->Append(element);
    }
    return S_OK;
}

KyrListValKyrBaseUnknown_var KyrEDimDataSetCstforQsl::ListElements() {
    KyrReportInternalCheck("", "Not Implemented", kyrCheckSource, __LINE__);
    return {};
}
