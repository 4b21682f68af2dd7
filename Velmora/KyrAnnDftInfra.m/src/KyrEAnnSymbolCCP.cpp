#include "KyrEAnnSymbolCCP.h"

#include "KyrExtensionClass.h"
#include "KyrAnnModelToolbox.h"
#include "KyrIAnnSymbolModel.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnSymbolCCP");

KyrImplementExtension(KyrEAnnSymbolCCP, CacheExtension, ObjectCCP_SPEC, "DrwAnnSymbol");

HRESULT KyrEAnnSymbolCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                              KyrListValKyrBaseUnknown_var* objects, int mode) {
    KyrDrwAnnotationCCPAdapter::DoPostProcessUpdate(associations, format, objects, mode);
    KyrIAnnSymbolModel_var symbol(GetImpl());
    if (!KyrCheckPointer(symbol.get(), "")) return E_UNEXPECTED;
    KyrBaseUnknown_var inner = symbol->GetInnerObject();
    if (!KyrCheckPointer(inner.get(), "")) return E_UNEXPECTED;
    KyrAnnModelToolbox::ConnectME(inner);
    return S_OK;
}
