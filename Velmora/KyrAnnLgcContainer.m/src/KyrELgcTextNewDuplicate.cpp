/*
 * Duplicates a legacy text into the model of a target object. Both objects are traced to their
 * entities first, and the plug of the new entity is what the caller receives.
 */
#include "KyrELgcTextNewDuplicate.h"

#include "KyrvaModel.h"

// An extension of the legacy text, declared an extension of the dimension and dimension-system elements too.
KyrMetaClass* KyrELgcTextNewDuplicate::MetaObject() {
    static KyrMetaClass* meta = [] {
        // Built once, on the first call of MetaObject, and shared afterwards.
        KyrMetaClass* made = KyrMetaClass::Create("KyrELgcTextNewDuplicate", CacheExtension, "Kyr_98_1", KYR_FRAMEWORK,
                                                  KyrBaseUnknown::MetaObject(), sizeof(KyrELgcTextNewDuplicate));
        made->SetExtensionOf("Kyr_98_2");
        made->SetExtensionOf("Kyr_98_3");
        return made;
    }();
    return meta;
}

KyrMetaClass* KyrELgcTextNewDuplicate::GetMetaObject() const {
    return MetaObject();
}

KyrListValKyrBaseUnknown_var* KyrELgcTextNewDuplicate::Duplicate(KyrBaseUnknown_var target) {
    // The caller owns this list. It is empty, never null, when either side lacks an implementation
    // or entity, or the duplicate has no plug.
    auto* answer = new KyrListValKyrBaseUnknown_var;
    KyrBaseUnknown* self = GetImpl(0);
    KyrvaEntity* entity = self ? KyrvaPlug::GetEntity(self) : nullptr;
    KyrBaseUnknown* other = target ? target->GetImpl(0) : nullptr;
    KyrvaEntity* targetEntity = other ? KyrvaPlug::GetEntity(other) : nullptr;
    if (!self || !entity || !other || !targetEntity) return answer;
    if (KyrvaEntity* made = entity->Duplicate(targetEntity, 1, 2))
        if (KyrBaseUnknown* plug = made->GetPlug()) answer->Append(KyrBaseUnknown_var(plug));
    return answer;
}
