/*
 * Makes a DrwDetail object answer as an annotation of type Ann2DSymbol. Its external name is its
 * alias, and its annotation set is its father feature. Standard, presentation context and
 * definition are not held by the object: each is asked of its first leader, which FirstLeader
 * supplies, so an object without leaders answers S_FALSE to these three.
 */
#include "KyrEAnnAnnotationDitto.h"

#include "KyrAnnModelToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIAlias.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEAnnAnnotationDitto");

KyrImplementExtension(KyrEAnnAnnotationDitto, CacheExtension, KyrBaseUnknown, "DrwDetail");

KyrString KyrEAnnAnnotationDitto::GetAnnType() {
    static const KyrString type("Ann2DSymbol");
    return type;
}

KyrUnicodeString KyrEAnnAnnotationDitto::GetExternalName() {
    KyrIAlias_var alias(GetImpl());
    // A missing alias interface gives an empty name, and no error code sets it apart from an alias
    // that is itself empty.
    if (!KyrCheckPointer(alias, KYR_CHECK_NULL_HANDLER)) return KyrUnicodeString();
    return alias->GetAlias();
}

HRESULT KyrEAnnAnnotationDitto::SetExternalName(const KyrUnicodeString& name) {
    KyrIAlias_var alias(GetImpl());
    if (!KyrCheckPointer(alias, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    alias->SetAlias(name);
    return S_OK;
}

HRESULT KyrEAnnAnnotationDitto::GetAnnotationSet(KyrBaseUnknown_var& set) {
    // Cleared first, so that a failing return cannot leave the caller holding an earlier set.
    set = nullptr;
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!KyrCheckPointer(father, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Only the direct father is tried; there is no climb to a higher ancestor.
    KyrIAnnAnnotationSet_var annotationSet(father.get());
    if (!KyrCheckPointer(annotationSet, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    set = annotationSet.get();
    return S_OK;
}

HRESULT KyrEAnnAnnotationDitto::FirstLeader(KyrIDrwLeader_var& leader) {
    leader = nullptr;
    KyrIDrwEltWithLeader_var withLeader(GetImpl());
    if (!KyrCheckPointer(withLeader, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Having no leader is an ordinary case, not an error. SUCCEEDED accepts S_FALSE as well, so
    // callers must compare with S_OK before they use the leader.
    if (withLeader->GetNbLeader() < 1) return S_FALSE;
    leader = withLeader->GetLeader(1);
    if (!KyrCheckPointer(leader, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEAnnAnnotationDitto::GetStandard(KyrIDrwStandard_var& standard) {
    standard = nullptr;
    KyrIDrwLeader_var leader;
    const HRESULT hr = FirstLeader(leader);
    // S_OK guarantees a leader that is not null. S_FALSE and failures are passed on unchanged,
    // with the output left null.
    return hr == S_OK ? KyrAnnModelToolbox::GetStandard(leader.get(), standard) : hr;
}

HRESULT KyrEAnnAnnotationDitto::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    context = nullptr;
    KyrIDrwLeader_var leader;
    const HRESULT hr = FirstLeader(leader);
    return hr == S_OK ? KyrAnnModelToolbox::Get2DPresentationContext(leader.get(), context) : hr;
}

HRESULT KyrEAnnAnnotationDitto::GetDefinition(KyrIAnnAnnotation_var& definition) {
    definition = nullptr;
    KyrIDrwLeader_var leader;
    const HRESULT hr = FirstLeader(leader);
    return hr == S_OK ? KyrAnnModelToolbox::GetDefinition(leader.get(), definition) : hr;
}
