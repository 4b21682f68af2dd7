#include "KyrExtIDftLegacyStdImportOpFactory.h"

#include <new>

#include "KyrDftLegacyStdImportOp.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrExtIDftLegacyStdImportOpFactory");

KyrMetaClass* KyrExtIDftLegacyStdImportOpFactory::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made =
            KyrMetaClass::Create("KyrExtIDftLegacyStdImportOpFactory", CacheExtension, "KyrDrwCont", KYR_FRAMEWORK,
                                 KyrBaseUnknown::MetaObject(), sizeof(KyrExtIDftLegacyStdImportOpFactory));
        // The factory serves the other drawing container as well.
        made->SetExtensionOf("KyrTlvCont");
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrExtIDftLegacyStdImportOpFactory::GetMetaObject() const {
    return MetaObject();
}

KyrDftStdImportOp* KyrExtIDftLegacyStdImportOpFactory::CreateStdImportOp() {
    KyrIContainer_var container(GetImpl());
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    return new (std::nothrow) KyrDftLegacyStdImportOp(container);
}
