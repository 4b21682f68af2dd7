/*
 * Presents the list attribute "_FtrList" of a feature as its children. KyrSpecDescendantsOf gives
 * the extension only to a feature that has this attribute as a list. Append and GetDirectChildren
 * go back from the extension to its feature and work on the list there, so the extension holds no
 * children of its own.
 */
#include "KyrIDescendants.h"

#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"

const KyrIID IID_KyrIDescendants = {0x23a10001, 0x6c0f, 0x4d2e, {0x8a, 0x51, 0x00, 0x00, 0x00, 0x23, 0xa1, 0x01}};
KyrImplementInterface(KyrIDescendants, IID_KyrIDescendants);

namespace {
const char* const kChildren = "_FtrList";

// The descendants of one feature: an extension of it, reading and writing its list of children.
class KyrSpecDescendants : public KyrIDescendants {
    KyrDeclareClass;

public:
    HRESULT Append(KyrISpecObject* child) override {
        if (!child) return E_INVALIDARG;
        KyrSpecObject* feature = KyrSpecObject::FromComponent(GetImpl());
        if (!feature) return E_FAIL;
        // With no index given, the write to a list appends; any failure is answered as E_FAIL.
        return SUCCEEDED(feature->SetSpecObject(KyrSpecInternKey(kChildren), child)) ? S_OK : E_FAIL;
    }
    int GetDirectChildren(KyrListValKyrBaseUnknown_var& children) override {
        KyrSpecObject* feature = KyrSpecObject::FromComponent(GetImpl());
        if (!feature) return 0;
        KyrISpecAttrKey* key = KyrSpecInternKey(kChildren);
        int count = 0;
        for (int position = 1, size = feature->GetListSize(key); position <= size; ++position) {
            // GetSpecObject answers a reference the caller owns, so the handle adopts it.
            KyrISpecObject_var child = KyrAdopt(feature->GetSpecObject(key, position));
            // A null element is neither added nor counted: of three elements with the second null,
            // two are appended and 2 is answered.
            if (!child) continue;
            children.Append(KyrBaseUnknown_var(child.get()));
            ++count;
        }
        return count;
    }
};
KyrImplementClass(KyrSpecDescendants, Implementation, KyrIDescendants, KyrNull);
}  // namespace

KyrIDescendants* KyrSpecDescendantsOf(KyrSpecObject* feature) {
    if (!feature) return nullptr;
    KyrISpecAttrKey* key = KyrSpecInternKey(kChildren);
    if (!feature->IsDefined(key) || feature->GetType(key) != KyrSpecKindList) return nullptr;
    KyrBaseUnknown* extension =
        feature->GetOrCreateExtension(KyrSpecDescendants::MetaObject(), [] { return new KyrSpecDescendants; });
    return dynamic_cast<KyrIDescendants*>(extension);
}
