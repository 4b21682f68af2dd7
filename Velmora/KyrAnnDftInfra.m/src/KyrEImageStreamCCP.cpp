#include "KyrEImageStreamCCP.h"

#include "KyrAnnModelToolbox.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEImageStreamCCP");

KyrMetaClass* KyrEImageStreamCCP::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made = KyrMetaClass::Create("KyrEImageStreamCCP", CacheExtension, "AnnRasterImageStream", KYR_FRAMEWORK,
                                                  ObjectCCP_SPEC::MetaObject(), sizeof(KyrEImageStreamCCP));
        made->SetExtensionOf("AnnVectorImageStream");
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrEImageStreamCCP::GetMetaObject() const {
    return MetaObject();
}

HRESULT KyrEImageStreamCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                KyrListValKyrBaseUnknown_var*, int mode) {
    if (mode != 0) return S_OK;
    if (!KyrCheckBool(SUCCEEDED(KyrAnnModelToolbox::ConnectME(GetImpl())), "")) return E_UNEXPECTED;
    return S_OK;
}
