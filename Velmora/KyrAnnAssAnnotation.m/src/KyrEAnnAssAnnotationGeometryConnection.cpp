/*
 * Presents the shapes linked to an annotation as a geometry connection. The reading methods all
 * start from the one element stored in the annotation's attribute, and the two list methods share
 * a loop that passes its shapes to a lambda. Removal is delegated to RemoveGeometries of the
 * annotation interface, so that linking rules stay in one place. Nothing is cached: each call
 * reads the attribute again.
 */
#include "KyrEAnnAssAnnotationGeometryConnection.h"

#include "KyrIAnnAssAnnotation.h"
#include "KyrIHvqBase.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetKyrAnnotationModeler.h"

KyrImplementClass(KyrEAnnAssAnnotationGeometryConnection, CacheExtension, KyrBaseUnknown, AnnAssAnnotation);
KyrCheckSource("Velmora\\KyrAnnAssAnnotation.m\\src\\KyrEAnnAssAnnotationGeometryConnection");

namespace {
// The annotation's stored element: S_OK with it (null when the attribute is empty); E_UNEXPECTED, reported, without
// attribute access or for a stored object that is no assembly-side element.
HRESULT StoredElement(KyrBaseUnknown* feature, KyrIHvqBase_var& element, bool checkKind) {
    element = nullptr;
    KyrISpecAttrAccess_var access(feature);
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get());
    KyrBaseUnknown_var stored = KyrAdopt(access->GetLink(key));
    if (!stored) return S_OK;
    element = KyrIHvqBase_var(stored.get());
    // The attribute holds an object of another kind. With checkKind this is reported and fails;
    // without it the answer is S_FALSE and a null element. FAILED does not catch S_FALSE, so
    // ForEachStoredShape goes on to its null test and returns S_OK without handing over a shape.
    if (!element) return checkKind && !KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER) ? E_UNEXPECTED : S_FALSE;
    return S_OK;
}

// Hands each shape of the stored element, in order, to `take`; nothing without an element.
template <class Take>
HRESULT ForEachStoredShape(KyrBaseUnknown* feature, bool checkKind, Take take) {
    KyrIHvqBase_var element;
    const HRESULT hr = StoredElement(feature, element, checkKind);
    if (FAILED(hr)) return hr;
    if (!element) return S_OK;
    int count = 0;
    if (!KyrCheckBool(SUCCEEDED(element->GetElementCount(count)), "")) return E_UNEXPECTED;
    // Elements are numbered from 1: a count of 3 reads 1, 2 and 3, and a count of 0 skips the
    // loop.
    for (int i = 1; i <= count; ++i) {
        KyrBaseUnknown_var shape;
        element->GetElement(i, shape);
        take(shape);
    }
    return S_OK;
}
}  // namespace

int KyrEAnnAssAnnotationGeometryConnection::GetComponentCount() {
    KyrIHvqBase_var element;
    // Zero covers an annotation without geometry as well as a failed read, so a caller cannot tell
    // them apart by the count.
    if (StoredElement(GetImpl(), element, true) != S_OK || !element) return 0;
    int count = 0;
    if (!KyrCheckBool(SUCCEEDED(element->GetElementCount(count)), "")) return 0;
    return count;
}

HRESULT KyrEAnnAssAnnotationGeometryConnection::RemoveAllTargets() {
    KyrIAnnAssAnnotation_var annotation(GetImpl());
    if (!KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(annotation->RemoveGeometries()), "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEAnnAssAnnotationGeometryConnection::RemoveComponent(KyrBaseUnknown*) {
    KyrReportInternalCheck("", "Not yet implemented", kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}

HRESULT KyrEAnnAssAnnotationGeometryConnection::IsComponent(KyrBaseUnknown*) {
    KyrReportInternalCheck("", "Not yet implemented", kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}

// Emptied first, so old content never mixes with the result, even on failure. A stored object of
// the wrong kind makes this call fail.
HRESULT KyrEAnnAssAnnotationGeometryConnection::GetGeometries(KyrListValKyrBaseUnknown_var& geometries) {
    geometries.RemoveAll();
    return ForEachStoredShape(GetImpl(), true, [&](const KyrBaseUnknown_var& shape) { geometries.Append(shape); });
}

// Differs from GetGeometries in passing false for checkKind: a stored object of the wrong kind
// yields an empty vector and S_OK.
HRESULT KyrEAnnAssAnnotationGeometryConnection::GetComponentVector(KyrOmxBaseVector& components) {
    components.RemoveAll();
    return ForEachStoredShape(GetImpl(), false,
                              [&](const KyrBaseUnknown_var& shape) { components.Append(shape.get()); });
}

HRESULT KyrEAnnAssAnnotationGeometryConnection::GetResolvedConnection(KyrBaseUnknown_var& connection) {
    connection = nullptr;
    return S_FALSE;
}
