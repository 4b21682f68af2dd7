#include "KyrDrwDetail.h"

KyrMetaClass* KyrDrwDetail::MetaObject() {
    static KyrMetaClass* meta = KyrMetaClass::Create("DrwDetail", Implementation, "DrwDetail", KYR_FRAMEWORK,
                                                     KyrDrwView::MetaObject(), sizeof(KyrDrwDetail));
    return meta;
}

KyrDrwDetail::KyrDrwDetail(const char* name) : KyrDrwView("DrwDetail", name) {}
