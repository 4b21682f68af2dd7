#include "KyrExtIAnnLgcStdImportOpFactory.h"

#include <new>

#include "KyrAnnLgcStdImportOp.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrExtIAnnLgcStdImportOpFactory");

KyrMetaClass* KyrExtIAnnLgcStdImportOpFactory::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made =
            KyrMetaClass::Create("KyrExtIAnnLgcStdImportOpFactory", CacheExtension, "KyrDrwCont", KYR_FRAMEWORK,
                                 KyrBaseUnknown::MetaObject(), sizeof(KyrExtIAnnLgcStdImportOpFactory));
        // The factory serves the other drawing container as well.
        made->SetExtensionOf("KyrTlvCont");
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrExtIAnnLgcStdImportOpFactory::GetMetaObject() const {
    return MetaObject();
}

KyrDftStdImportOp* KyrExtIAnnLgcStdImportOpFactory::CreateStdImportOp(KyrBaseUnknown*, int mode) {
    KyrIContainer_var container(GetImpl());
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    return new (std::nothrow) KyrAnnLgcStdImportOp(container, mode);
}
