/*
 * Tells the assembly update what annotation sets and annotations depend on, and updates single
 * annotations. A set depends on the annotations in its list, an annotation on the root element
 * reached through its stored geometry connection. UnitPLMUpdate recomputes the annotation feature
 * and sets _pending; GetUnitStatus then follows the connected element until that reports 3, and
 * clears the flag. The remaining class supplies the display name of a relation from the message
 * catalogue.
 */
#include "KyrEAnnAssUpdateActors.h"

#include "KyrError.h"
#include "KyrIHvqBase.h"
#include "KyrIHvzBase.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetKyrAnnotationModeler.h"
#include "KyrMsgCatalog.h"

KyrImplementClass(KyrEAnnAssAnnotationSetUpdateActor, CacheExtension, KyrAssemblyUpdateActorADP, AnnAssAnnotationSet);
KyrImplementClass(KyrEAnnAssAnnotationUpdateActor, DataExtension, KyrAssemblyUpdateActorADP, AnnAssAnnotation);
KyrImplementClass(KyrAssUpdActorRelationReference33DPRIMARY_PRESENT, Implementation, KyrAssUpdActorRelationReference3,
                  KyrNull);

namespace {
KyrCheckSource("Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotationUpdateActor");
// The check source above names the annotation actor, so the set's actor passes this one explicitly
// when it reports.
const char* const kSetSource = "Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotationSetUpdateActor";

// The assembly-side element a 3D annotation keeps, or null.
KyrIHvqBase_var StoredElement(KyrBaseUnknown* annotation) {
    // Null stands for a missing attribute access, an empty link and a linked object without
    // KyrIHvqBase alike; the caller reports it.
    KyrISpecAttrAccess_var access(annotation);
    if (!access) return nullptr;
    KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get());
    KyrBaseUnknown_var stored = KyrAdopt(access->GetLink(key));
    return KyrIHvqBase_var(stored.get());
}
}  // namespace

HRESULT KyrEAnnAssAnnotationSetUpdateActor::GetInDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSetSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationSetListAnnotations(access.get());
    KyrListValKyrBaseUnknown_var annotations;
    const int count = access->GetListSize(key);
    // Positions run from 1 to count inclusive. An empty list still gives an iterator, over no
    // dependencies, and S_OK.
    for (int i = 1; i <= count; ++i) {
        KyrISpecObject_var member = KyrAdopt(access->GetSpecObject(key, i));
        annotations.Append(KyrBaseUnknown_var(member.get()));
    }
    iterator = KyrAdopt(new KyrEPLMUpdDepIterListCBU(annotations, 3, 0));
    return S_OK;
}

// Follows the stored link to its element, that element's link object and finally the root element,
// which becomes the single dependency. A break anywhere in this chain answers E_UNEXPECTED and
// leaves the iterator untouched.
HRESULT KyrEAnnAssAnnotationUpdateActor::GetInDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) {
    KyrISpecAttrAccess_var access(GetImpl());
    KyrBaseUnknown_var stored;
    if (access)
        stored = KyrAdopt(
            access->GetLink(KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get())));
    if (!KyrCheckPointer(stored, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIHvqBase_var element(stored.get());
    if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var owner;
    // The status is not read: an owner left empty gives a null linkObject, which the check below
    // catches.
    element->GetLinkObject(owner);
    KyrIHvzBase_var linkObject(owner.get());
    if (!KyrCheckPointer(linkObject, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The object the link object relates: its root element, as the toolbox's element creation takes it.
    KyrBaseUnknown_var related;
    linkObject->GetRootElement(related);
    if (!KyrCheckPointer(related, "")) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var one;
    one.Append(related);
    iterator = KyrAdopt(new KyrEPLMUpdDepIterListCBU(one, 3, 0));
    return S_OK;
}

// The status stays -3 when the connected element or its actor cannot be reached, and _pending
// stays set, so the next call asks again.
HRESULT KyrEAnnAssAnnotationUpdateActor::GetUnitStatus(int& status) {
    status = -3;
    if (_pending == 0) {
        status = 3;
        return S_OK;
    }
    KyrIHvqBase_var element = StoredElement(GetImpl());
    if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAssemblyUpdateActor_var actor(element.get());
    if (!KyrCheckPointer(actor, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Starting at 0 makes an actor that writes nothing count as not yet at 3.
    int elementStatus = 0;
    actor->GetUnitStatus(elementStatus);
    if (elementStatus == 3) {
        // Later calls answer 3 without asking the element, until UnitPLMUpdate sets the flag
        // again.
        _pending = 0;
        status = 3;
    } else {
        status = 0;
    }
    return S_OK;
}

HRESULT KyrEAnnAssAnnotationUpdateActor::UnitPLMUpdate(KyrEPLMUpdDepIterListCBU_var&) {
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Marked out of date first, so that IsUpToDate below tells the outcome of this update and not
    // of an earlier one.
    feature->SetUpToDate(0);
    HRESULT answer = S_OK;
    // The update's failure (an error raised, or the feature left not up to date) is the caller's to know.
    try {
        feature->Update();
        if (!feature->IsUpToDate()) answer = E_FAIL;
    } catch (KyrError* error) {
        // The error goes no further than this handler, so its reference is released here.
        if (error) error->Release();
        answer = E_FAIL;
    }
    // Set after a failed update too: the status then depends on the connected element, while the
    // failure travels in the answer.
    _pending = 1;
    return answer;
}

int KyrAssUpdActorRelationReference33DPRIMARY_PRESENT::GetRelationDisplayName(KyrUnicodeString& name) {
    name = KyrMsgCatalog::BuildMessage("KyrAnnAttrLinkPLMUpdateActor",
                                       "KyrAssUpdActorRelationReference33DPRIMARY_PRESENT.Alias", nullptr, 0,
                                       KyrUnicodeString("AnnDefinitionProxy"));
    return 0;
}
