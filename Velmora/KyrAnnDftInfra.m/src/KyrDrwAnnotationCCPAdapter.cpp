/*
 * Adjusts an annotation's copy and paste at two moments: when the set of elements to copy is
 * extracted, and when the pasted object is updated. At extraction, the elements the annotation
 * points at are added to the boundary, unless the format is a layout one. At update, a pasted
 * annotation in a layout format is isolated instead, and in mode 0 an annotation with a father is
 * connected and subscribed. Both steps share the same format test, so a format added to it changes
 * both.
 */
#include "KyrDrwAnnotationCCPAdapter.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnCCPTrace.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnIsolate.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwElement.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnotationCCPAdapter");

KyrTrace g_drwAnnCCP("DRW_AnnCCP", "Copy and paste of annotations", 0, "STDERR", 1024);

namespace {
// The containers whose pasted annotations stand alone: the 2D layout and the tolerancing technology.
bool IsLayoutFormat(const KyrFormat* format) {
    // A null format counts as no layout, so the update can pass its format on without testing it.
    return format && (format->Match("KyrTlvDrwCont") || format->Match("KyrWqsDrwCont"));
}

KyrUnicodeString NameOf(KyrBaseUnknown* object) {
    KyrISpecObject_var feature(object);
    return feature ? feature->GetName() : KyrUnicodeString();
}
}  // namespace

KyrDrwAnnotationCCPAdapter::KyrDrwAnnotationCCPAdapter() = default;
KyrDrwAnnotationCCPAdapter::~KyrDrwAnnotationCCPAdapter() = default;

HRESULT KyrDrwAnnotationCCPAdapter::DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                                                 const KyrListValKyrBaseUnknown_var*,
                                                                 const KyrFormat* format, int mode) {
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrDrwAnnotationCCPAdapter::DoPostProcessBoundaryExtract");
    KyrBaseUnknown* object = GetImpl();
    g_drwAnnCCP.TraPrint("name=%s @=%x", NameOf(object).ConvertToChar(), KyrCCPTraceAddress(object));
    // Only mode 0 with a known format extends the boundary; in the other cases it is left as
    // received, and that is a success.
    if (mode != 0 || !format) return S_OK;
    g_drwAnnCCP.TraPrint("%sFormat=%s, In Clipboard ? %s\n", scope.Indentation(), format->Name(), "NO");
    if (IsLayoutFormat(format)) return S_OK;

    KyrIDrwElement_var element(object);
    if (!KyrCheckPointer(element.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var first, second;
    element->GetPointedElements(first, second);
    // These lists count from 1. From the first list only connectors of either kind are taken,
    // whereas the second list is appended whole.
    for (int i = 1; i <= first.Size(); ++i) {
        KyrBaseUnknown* pointed = first[i];
        if (KyrIAnnApplicativeConnector_var(pointed) || KyrIDrwConnector_var(pointed)) boundary.Append(first[i]);
    }
    boundary.Append(second);
    return S_OK;
}

HRESULT KyrDrwAnnotationCCPAdapter::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat* format,
                                                        KyrListValKyrBaseUnknown_var*, int mode) {
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrDrwAnnotationCCPAdapter::DoPostProcessUpdate");
    KyrBaseUnknown* object = GetImpl();
    KyrISpecObject_var feature(object);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwSubscriber_var subscriber(object);
    // Both interfaces are required before the first change, so an object lacking either one is
    // returned with E_UNEXPECTED and unmodified.
    if (!KyrCheckPointer(subscriber.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // The pasted component must not keep pointing at its source's legacy element.
    if (KyrIDrwAnnotationComponent_var(object)) {
        KyrISpecAttrAccess_var access(object);
        if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt();
        if (access->IsDefined(key) && access->IsValuated(key)) access->UnsetAttributeValue(key);
    }
    // Isolation comes before the mode test, so it happens in every mode. Its result is not passed
    // on: a failed isolation does not stop the update.
    if (IsLayoutFormat(format)) DoIsolate();
    if (mode != 0) return S_OK;

    // GetFather's reference is adopted, so the smart pointer releases it. Without a father the
    // object is neither connected nor subscribed, and the result is still S_OK.
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (father) {
        KyrAnnModelToolbox::ConnectME(object);
        KyrAnnModelToolbox::DispatchCreate(object);
        subscriber->Subscribe();
    }
    return S_OK;
}

HRESULT KyrDrwAnnotationCCPAdapter::DoIsolate() {
    KyrIAnnIsolate_var isolate(GetImpl());
    if (!KyrCheckPointer(isolate.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return isolate->Isolate(0);
}

// Removes the first entry equal to the element; further equal entries stay. A null element or an
// empty boundary changes nothing, and a null entry met on the way ends the search.
void KyrDrwAnnotationCCPAdapter::RemoveEltFromBoundary(const KyrBaseUnknown_var& element,
                                                       KyrListValKyrBaseUnknown_var& boundary) {
    if (!element || boundary.Size() == 0) return;
    for (int i = 1; i <= boundary.Size(); ++i) {
        KyrBaseUnknown* entry = boundary[i];
        if (!KyrCheckPointer(entry, KYR_CHECK_NULL_HANDLER)) return;
        // Entries are compared with IsEqual rather than by address, because one object can be
        // reached through different interface pointers.
        if (entry->IsEqual(element)) {
            boundary.RemovePosition(i);
            // Leaving at once matters: the removal changes the list the loop is counting through.
            return;
        }
    }
}
