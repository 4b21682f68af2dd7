/*
 * Presents an AnnDimensionalDataSet as a dimensional constraint, mainly through its value
 * parameter. A constrained dimension gives the parameter stored on it, a measuring one a parameter
 * made from the current measure. Support, context and elements are answered as null.
 */
#include "KyrEDimDataSetDimCst.h"

#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrDataSetOwner.h"
#include "KyrExtensionClass.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrParmDictionary.h"
#include "KyrPnx.h"

KyrCheckSource("Velmora\\KyrAnnDimensionQslIntegration.m\\src\\KyrEDimDataSetDimCst");

KyrImplementExtension(KyrEDimDataSetDimCst, CacheExtension, KyrBaseUnknown, "AnnDimensionalDataSet");

KyrUnicodeString KyrEDimDataSetDimCst::GetSignMode() {
    return CstMode_Signed;
}

KyrUnicodeString KyrEDimDataSetDimCst::GetOrientation() {
    return KyrUnicodeString(KyrCstVal_Orient_Same);
}

KyrIPnxParm_var KyrEDimDataSetDimCst::GetValueParameter() {
    KyrIAnnDimension_var dimension = KyrDataSetOwningDimension(
        GetImpl(), [](int) { KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__); });
    if (!dimension) return nullptr;
    const bool angle = KyrIAnnDimensionAngle_var(dimension.get()) != nullptr;
    // The state at the moment of the call decides, so a parameter obtained before the dimension
    // changes mode must be asked for again afterwards.
    if (dimension->IsConstrained()) {
        KyrISpecAttrAccess_var access(dimension.get());
        if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
        // Kinds other than the angle, radius and diameter included, are looked up under the length
        // key.
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(angle ? "valAsAngle" : "valAsLength"));
        if (!KyrCheckPointer(key.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
        return KyrAdopt(KyrPnx_GetParm(access.get(), key.get(), 1));
    }
    KyrIPnxParmFactory_var factory = KyrParmDictionary::GetVolatileFactory();
    if (!KyrCheckPointer(factory.get(), "")) return nullptr;
    // A measured angle is an angle parameter of the measure itself; a length is turned into metres.
    const double measured = dimension->GetMeasuredValue();
    // A measured length of 25 becomes 0.025 here, while an angle goes in unscaled.
    KyrISpecObject_var made = KyrAdopt(angle ? factory->CreateAngle("DimensionValue", measured)
                                             : factory->CreateLength("DimensionValue", measured * 0.001));
    return KyrIPnxParm_var(made.get());
}

HRESULT KyrEDimDataSetDimCst::GetDimSupport(KyrBaseUnknown_var& support) {
    support = nullptr;
    return E_FAIL;
}

// Unlike GetDimSupport and GetDimContext, this succeeds with three nulls, so callers must test the
// elements and not the status.
HRESULT KyrEDimDataSetDimCst::GetDimCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3,
                                                KyrIContainer*) {
    e1 = nullptr;
    e2 = nullptr;
    e3 = nullptr;
    return S_OK;
}

HRESULT KyrEDimDataSetDimCst::GetDimContext(KyrBaseUnknown_var& context) {
    context = nullptr;
    return E_FAIL;
}

// The array comes from new[] and is not kept here, so the caller has to free it with delete[].
// Without a parameter the count is 0 and the answer null.
KyrBaseUnknown_var* KyrEDimDataSetDimCst::ListValueParameters(int& count) {
    KyrIPnxParm_var parameter = GetValueParameter();
    if (!parameter) {
        count = 0;
        return nullptr;
    }
    count = 1;
    auto* parameters = new KyrBaseUnknown_var[1];
    parameters[0] = KyrBaseUnknown_var(parameter.get());
    return parameters;
}
