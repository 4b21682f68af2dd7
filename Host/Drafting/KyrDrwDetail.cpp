#include "KyrDrwDetail.h"

KyrMetaClass* KyrDrwDetail::MetaObject() {
    static KyrMetaClass* meta = KyrMetaClass::Create("DrwDetail", Implementation, "DrwDetail", KYR_FRAMEWORK,
                                                     KyrDrwView::MetaObject(), sizeof(KyrDrwDetail));
    return meta;
}

// The meta class exists once a detail sheet does, so that it is found by name.
KyrDrwDetail::KyrDrwDetail(const char* name) : KyrDrwView("DrwDetail", name) { MetaObject(); }
