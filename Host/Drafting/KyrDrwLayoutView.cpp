#include "KyrDrwLayoutView.h"

KyrMetaClass* KyrDrwLayoutView::MetaObject() {
    static KyrMetaClass* meta = KyrMetaClass::Create("ViewTlv", Implementation, "ViewTlv", KYR_FRAMEWORK,
                                                     KyrDrwView::MetaObject(), sizeof(KyrDrwLayoutView));
    return meta;
}

KyrDrwLayoutView::KyrDrwLayoutView(const char* name) : KyrDrwView("ViewTlv", name) { MetaObject(); }
