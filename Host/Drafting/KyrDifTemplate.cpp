#include "KyrDifTemplate.h"

#include "KyrDictionary.h"
#include "KyrMetaClass.h"
#include "KyrISpecAttrKey.h"
#include "KyrSpecContainer.h"

namespace {
const char* const kAnnotation = "Annotation";
}

KyrSmartPtr<KyrDifTemplate> KyrDifTemplate::Create(const char* lateType, const char* name,
                                                   KyrSpecContainer* container) {
    if (!lateType || !*lateType) return nullptr;
    auto made = KyrAdopt(new KyrDifTemplate(lateType, name && *name ? name : lateType));
    if (container) container->AddFeature(made.get());
    return made;
}

KyrDifTemplate::KyrDifTemplate(const char* lateType, const char* name)
    : KyrSpecObject(lateType, name),
      _meta(KyrMetaClass::Create(lateType, Implementation, lateType, KYR_FRAMEWORK, KyrSpecObject::MetaObject(),
                                 sizeof(KyrDifTemplate))) {
    DefineAttribute(kAnnotation, KyrSpecKindComponent);
}

void* KyrDifTemplate::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDifTemplateLibraryAccess && !_withoutAccess)
        return static_cast<KyrIDifTemplateLibraryAccess*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrBaseUnknown_var KyrDifTemplate::GetAnnotation() {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(GetSpecObject(KyrSpecInternKey(kAnnotation))));
}

KyrISpecObject_var KyrDifTemplate::GetAnnotationFather(int index) {
    return index == 0 ? KyrISpecObject_var(static_cast<KyrISpecObject*>(this)) : nullptr;
}

HRESULT KyrDifTemplate::SetAnnotation(KyrBaseUnknown* annotation) {
    return SetSpecObject(KyrSpecInternKey(kAnnotation), annotation ? KyrISpecObject_var(annotation).get() : nullptr);
}
