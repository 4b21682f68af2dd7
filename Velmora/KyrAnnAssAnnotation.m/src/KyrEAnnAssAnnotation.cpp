/*
 * Carries the name, the owning set and the geometry of a 3D annotation, holding no data in the
 * object itself. Names pass through the alias interface of the same feature, and geometry goes
 * through one link attribute that refers to a single assembly-side element. AddGeometry climbs
 * from the annotation to its set and on to the link object to create that element on first use;
 * RemoveGeometries asks the element for its link object, clears the attribute and deletes the
 * element.
 */
#include "KyrEAnnAssAnnotation.h"

#include "KyrAnnHvzToolbox.h"
#include "KyrIAlias.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetKyrAnnotationModeler.h"
#include "KyrPLMComponentInterfacesServices.h"

KyrImplementClass(KyrEAnnAssAnnotation, CacheExtension, KyrBaseUnknown, AnnAssAnnotation);
KyrCheckSource("Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotation");

// Defines what the header's macro of the same name declared, which is possible because the header
// undefines it at its end. Each class declared there needs its line here, or its GetType stays
// without a body. The word differs from the late type: AnnAssText answers "AnnText".
#define KYR_ANN_ASS_TYPE(Class, LateType, Word)   \
    KyrImplementClass(Class, CacheExtension, KyrBaseUnknown, LateType); \
    KyrString Class::GetType() {                  \
        static const KyrString word(Word);        \
        return word;                              \
    }
KYR_ANN_ASS_TYPE(KyrEAnnAss2DSymbol, AnnAss2DSymbol, "Ann2DSymbol")
KYR_ANN_ASS_TYPE(KyrEAnnAssArrow, AnnAssArrow, "AnnArrow")
KYR_ANN_ASS_TYPE(KyrEAnnAssBalloon, AnnAssBalloon, "AnnBalloon")
KYR_ANN_ASS_TYPE(KyrEAnnAssCoordDimension, AnnAssCoordDimension, "AnnCoordDimension")
KYR_ANN_ASS_TYPE(KyrEAnnAssDatumFeature, AnnAssDatumFeature, "AnnDatumFeature")
KYR_ANN_ASS_TYPE(KyrEAnnAssDatumTarget, AnnAssDatumTarget, "AnnDatumTarget")
KYR_ANN_ASS_TYPE(KyrEAnnAssDimension, AnnAssDimension, "AnnDimension")
KYR_ANN_ASS_TYPE(KyrEAnnAssGDT, AnnAssGDT, "AnnGDT")
KYR_ANN_ASS_TYPE(KyrEAnnAssIndicatorEdge, AnnAssIndicatorEdge, "AnnIndicatorEdge")
KYR_ANN_ASS_TYPE(KyrEAnnAssRoughness, AnnAssRoughness, "AnnRoughness")
KYR_ANN_ASS_TYPE(KyrEAnnAssTable, AnnAssTable, "AnnTable")
KYR_ANN_ASS_TYPE(KyrEAnnAssText, AnnAssText, "AnnText")
KYR_ANN_ASS_TYPE(KyrEAnnAssWelding, AnnAssWelding, "AnnWelding")
#undef KYR_ANN_ASS_TYPE

KyrUnicodeString KyrEAnnAssAnnotation::GetName() {
    KyrIAlias_var alias(GetImpl());
    if (!KyrCheckPointer(alias, KYR_CHECK_NULL_HANDLER)) return KyrUnicodeString();
    return alias->GetAlias();
}

HRESULT KyrEAnnAssAnnotation::SetName(const KyrUnicodeString& name) {
    KyrIAlias_var alias(GetImpl());
    if (!KyrCheckPointer(alias, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    alias->SetAlias(name);
    return S_OK;
}

// The set is the father of the feature, so nothing is searched. The result is cleared first and
// stays null on each failing path, including a father that is no annotation set.
HRESULT KyrEAnnAssAnnotation::GetAnnotationSet(KyrIAnnAnnotationSet_var& set) {
    set = nullptr;
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!KyrCheckPointer(father, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    set = KyrIAnnAnnotationSet_var(father.get());
    if (!KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

// Goes from the annotation to its set, from the set to the component that holds it, and from there
// to the assembly interface. It therefore works only for an annotation that already has a set as
// father.
HRESULT KyrEAnnAssAnnotation::GetLinkObject(KyrIHvzAssemblyBase_var& linkObject) {
    linkObject = nullptr;
    KyrIAnnAnnotationSet_var set;
    if (FAILED(GetAnnotationSet(set))) return E_FAIL;
    KyrIPLMComponent_var component;
    if (!KyrCheckBool(SUCCEEDED(KyrPLMComponentInterfacesServices::GetPLMComponentOf(set.get(), component)), ""))
        return E_UNEXPECTED;
    if (!KyrCheckPointer(component, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    linkObject = KyrIHvzAssemblyBase_var(component.get());
    if (!KyrCheckPointer(linkObject, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

// Repeated calls collect in one element: on a fresh annotation the first call creates and links
// the element and appends its geometry, and a second call finds the link and appends to the same
// element, which then has two.
HRESULT KyrEAnnAssAnnotation::AddGeometry(PLMIOmbVirtualObjectDescriptor* geometry) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIHvzAssemblyBase_var linkObject;
    if (!KyrCheckBool(SUCCEEDED(GetLinkObject(linkObject)), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(linkObject, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get());
    KyrBaseUnknown_var stored = KyrAdopt(access->GetLink(key));
    KyrIHvqBase_var element(stored.get());
    // Tests the stored object and not the converted element. An object of another kind is thus not
    // overwritten with a new element; it leaves the element null and ends at the pointer check
    // below.
    if (!stored) {
        KyrAnnHvzToolbox::CreateHvq(linkObject.get(), element);
        access->SetLink(key, element.get());
    }
    if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(KyrAnnHvzToolbox::AppendLinkedElement(element.get(), geometry)), ""))
        return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEAnnAssAnnotation::RemoveGeometries() {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get());
    KyrBaseUnknown_var stored = KyrAdopt(access->GetLink(key));
    // Nothing linked counts as success, so the call can be repeated, for example by the set and
    // afterwards by the life cycle removal.
    if (!stored) return S_OK;
    KyrIHvqBase_var element(stored.get());
    KyrBaseUnknown_var owner;
    if (!KyrCheckBool(element && SUCCEEDED(element->GetLinkObject(owner)), "")) return E_UNEXPECTED;
    KyrIHvzAssemblyBase_var linkObject(owner.get());
    if (!KyrCheckPointer(linkObject, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The attribute is emptied before the element is deleted, so that it does not refer to a
    // deleted element. The local handle still names the element for the deletion and for putting
    // the link back.
    if (!KyrCheckBool(SUCCEEDED(access->Reset(key)), "")) return E_UNEXPECTED;
    // Only S_OK counts as deleted. Any other code, even a success code such as S_FALSE, restores
    // the link and is reported.
    if (!KyrCheckBool(KyrAnnHvzToolbox::DeleteHvq(linkObject.get(), element.get()) == S_OK, "")) {
        // The element is still there: the annotation keeps it rather than leave it unreachable.
        access->SetLink(key, element.get());
        return E_UNEXPECTED;
    }
    return S_OK;
}
