#include "KyrEDrwAnnotationEltInView.h"

#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwAnnotationEltInView");

namespace {
// A view of this kind holds annotations of the view around it.
constexpr int kNotAViewKind = 14;
}  // namespace

KyrMetaClass* KyrEDrwAnnotationEltInView::MetaObject() {
    static KyrMetaClass* meta = [] {
        KyrMetaClass* made =
            KyrMetaClass::Create("KyrEDrwAnnotationEltInView", CacheExtension, "DrwAnnotation", KYR_FRAMEWORK,
                                 KyrBaseUnknown::MetaObject(), sizeof(KyrEDrwAnnotationEltInView));
        for (const char* lateType : {"DrwArrow", "DrwLeader", "AnnDimension", "DrwDimSystem", "AnnCallout"})
            made->SetExtensionOf(lateType);
        return made;
    }();
    return meta;
}
KyrMetaClass* KyrEDrwAnnotationEltInView::GetMetaObject() const {
    return MetaObject();
}

KyrIView_var KyrEDrwAnnotationEltInView::GetView() {
    KyrISpecObject_var current(GetImpl());
    if (!KyrCheckPointer(current.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    while (current) {
        KyrIView_var view(current.get());
        if (view && view->GetViewType() != kNotAViewKind) return view;
        current = KyrAdopt(current->GetFather());
    }
    return nullptr;
}
