// A detail-sheet template ("DIFTextTemplate", "DIFTableTemplate", "DIFLabelTemplate", "DIFDetailTemplate" and
// their "PCCMem" forms): a feature carrying at most one annotation as its component, answered through its library
// access. Each late type has its own meta class, found by the late type's name.
#pragma once
#include "KyrIDifTemplateLibraryAccess.h"
#include "KyrSpecObject.h"

class KyrDifTemplate : public KyrSpecObject, public KyrIDifTemplateLibraryAccess {
public:
    // A template of that late type in the container given (none: in no container).
    static KyrSmartPtr<KyrDifTemplate> Create(const char* lateType, const char* name, KyrSpecContainer* container);
    KyrDifTemplate(const char* lateType, const char* name);
    KyrMetaClass* GetMetaObject() const override { return _meta; }
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrBaseUnknown_var GetAnnotation() override;
    KyrISpecObject_var GetAnnotationFather(int index) override;

    // The annotation becomes the template's component (it must have no father yet); null takes it away.
    HRESULT SetAnnotation(KyrBaseUnknown* annotation);
    // A template made without library access (an unreadable library).
    void SetWithoutLibraryAccess(bool without) { _withoutAccess = without; }

private:
    KyrMetaClass* _meta;
    bool _withoutAccess = false;
};
