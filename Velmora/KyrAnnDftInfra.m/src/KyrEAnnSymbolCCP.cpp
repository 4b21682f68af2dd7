#include "KyrEAnnSymbolCCP.h"

#include "KyrAnnModelToolbox.h"
#include "KyrIAnnSymbolModel.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnSymbolCCP");

KyrMetaClass* KyrEAnnSymbolCCP::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made = KyrMetaClass::Create("KyrEAnnSymbolCCP", CacheExtension, "DrwAnnSymbol", KYR_FRAMEWORK,
                                                  ObjectCCP_SPEC::MetaObject(), sizeof(KyrEAnnSymbolCCP));
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrEAnnSymbolCCP::GetMetaObject() const {
    return MetaObject();
}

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
