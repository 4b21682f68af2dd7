/*
 * Presents the three element slots of a constraint as the geometry connection of an annotation.
 * The methods get the constraint through Cst, which reports a missing one, and then walk the slots
 * by number. A slot may be empty, and removing an element empties its slot without moving the
 * others.
 */
#include "KyrEConstraintAnnGeometryConnection.h"

#include "KyrExtensionClass.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrEConstraintAnnGeometryConnection");

KyrImplementExtension(KyrEConstraintAnnGeometryConnection, DataExtension, KyrBaseUnknown, "ConstraintDRW",
                      "ConstraintDYS");

namespace {
// The constraint's elements are numbered 1 to 3.
constexpr int kElements = 3;

// Whether the two are the same object (compared as components).
bool Same(KyrBaseUnknown* a, KyrBaseUnknown* b) {
    // Two null pointers do not count as the same, so an empty slot never matches a null argument.
    return a && b && a->IsEqual(b);
}
}  // namespace

// Callers pass their own __LINE__, so the report names the calling method's line. They must still
// test the result for null.
KyrICst_var KyrEConstraintAnnGeometryConnection::Cst(int line) {
    KyrICst_var cst(GetImpl());
    if (!cst) KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
    return cst;
}

int KyrEConstraintAnnGeometryConnection::GetComponentCount() {
    KyrICst_var cst = Cst(__LINE__);
    if (!cst) return 0;
    // Counts filled slots, which is not the highest slot number: with slots 1 and 3 filled the
    // result is 2.
    int count = 0;
    for (int i = 1; i <= kElements; ++i)
        if (cst->GetCstElement(i)) ++count;
    return count;
}

HRESULT KyrEConstraintAnnGeometryConnection::RemoveAllTargets() {
    KyrICst_var cst = Cst(__LINE__);
    if (!cst) return E_UNEXPECTED;
    for (int i = kElements; i >= 1; --i)
        if (cst->GetCstElement(i)) cst->SetCstElement(i, nullptr);
    return S_OK;
}

HRESULT KyrEConstraintAnnGeometryConnection::RemoveComponent(KyrBaseUnknown* component) {
    KyrICst_var cst = Cst(__LINE__);
    if (!cst) return E_UNEXPECTED;
    if (!component) return E_INVALIDARG;
    // S_FALSE remains when no slot holds the component. The loop does not stop at a match, so a
    // component held in slots 1 and 3 is removed from both.
    HRESULT status = S_FALSE;
    for (int i = 1; i <= kElements; ++i) {
        KyrBaseUnknown_var element = cst->GetCstElement(i);
        if (!Same(element.get(), component)) continue;
        cst->SetCstElement(i, nullptr);
        status = S_OK;
    }
    return status;
}

// A null object is not an error here, unlike in RemoveComponent: it matches nothing and gives
// S_FALSE.
HRESULT KyrEConstraintAnnGeometryConnection::IsComponent(KyrBaseUnknown* object) {
    KyrICst_var cst = Cst(__LINE__);
    if (!cst) return E_UNEXPECTED;
    for (int i = 1; i <= kElements; ++i) {
        KyrBaseUnknown_var element = cst->GetCstElement(i);
        if (Same(element.get(), object)) return S_OK;
    }
    return S_FALSE;
}

HRESULT KyrEConstraintAnnGeometryConnection::GetGeometries(KyrListValKyrBaseUnknown_var& geometries) {
    // The caller's list is cleared first, so old entries are gone even when the constraint is
    // missing. The elements then follow in slot order, and one held in two slots appears twice.
    geometries = KyrListValKyrBaseUnknown_var();
    KyrICst_var cst = Cst(__LINE__);
    if (!cst) return E_UNEXPECTED;
    for (int i = 1; i <= kElements; ++i) {
        KyrBaseUnknown_var element = cst->GetCstElement(i);
        if (element) geometries.Append(element);
    }
    return S_OK;
}

HRESULT KyrEConstraintAnnGeometryConnection::GetResolvedConnection(KyrBaseUnknown_var& connection) {
    // Cleared before the test, so that a failure never leaves an old connection in the caller's
    // handle.
    connection = nullptr;
    if (!Cst(__LINE__)) return E_UNEXPECTED;
    // A constraint is no proxy: it is the connection itself.
    connection = KyrBaseUnknown_var(GetImpl());
    return S_OK;
}
