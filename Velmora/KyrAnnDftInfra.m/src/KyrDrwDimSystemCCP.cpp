/*
 * Decides which objects go along when a dimension system is copied, and in what order they stand
 * in the boundary. GetObjectsToExtract adds the system's dimensions to the list of objects to
 * extract, for one format only. DoPostProcessBoundaryExtract then lets each dimension compute its
 * boundary, puts what they bring at the front of the boundary, or takes the system out when a
 * dimension cannot follow. Objects are compared by COM identity, so two different interface
 * pointers on one object count as the same.
 */
#include "KyrDrwDimSystemCCP.h"

#include "KyrDrwAnnCCPTrace.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimSystemCCP");

KyrImplementExtension(KyrDrwDimSystemCCP, CacheExtension, ObjectCCP_SPEC, "DrwDimSystem");

namespace {
bool SameObject(KyrBaseUnknown* a, KyrBaseUnknown* b) {
    // A null matches only another null, so the identity test below never gets a null pointer.
    if (!a || !b) return a == b;
    return KyrOmxAreCOMEqual(a, b) != 0;
}

bool Holds(const KyrListValKyrBaseUnknown_var& boundary, KyrBaseUnknown* element) {
    if (!element) return false;
    for (const KyrBaseUnknown_var& entry : boundary)
        if (SameObject(entry, element)) return true;
    return false;
}

// Keeps the first occurrence of each element.
void RemoveDuplicates(KyrListValKyrBaseUnknown_var& boundary) {
    // Walking j down from the end keeps the positions still to visit valid after a removal. In [A,
    // B, A], i = 1 and j = 3 match, position 3 goes and [A, B] is left.
    for (int i = 1; i <= boundary.Size(); ++i)
        for (int j = boundary.Size(); j > i; --j)
            if (SameObject(boundary[i], boundary[j])) boundary.RemovePosition(j);
}
}  // namespace

HRESULT KyrDrwDimSystemCCP::GetObjectsToExtract(KyrListValKyrBaseUnknown_var& objects, const KyrFormat* format) {
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrDrwDimSystemCCP::GetObjectsToExtract");
    if (!KyrCheckPointer(format, "")) return E_UNEXPECTED;
    // S_FALSE is a success code: another format leaves the list as it was without reporting an
    // error.
    if (!format->Match("KyrPrtCont")) return S_FALSE;
    KyrIDrwDimSystem_var system(GetImpl());
    if (!KyrCheckPointer(system.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A listing that fails gives nothing further to extract.
    KyrListValKyrBaseUnknown_var members;
    if (FAILED(system->GetDimensions(members))) return S_FALSE;
    objects.Append(members);
    return S_OK;
}

HRESULT KyrDrwDimSystemCCP::DoPostProcessBoundaryExtract(KyrListValKyrBaseUnknown_var& boundary,
                                                         const KyrListValKyrBaseUnknown_var* objects,
                                                         const KyrFormat* format, int) {
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrDrwDimSystemCCP::DoPostProcessBoundaryExtract");
    KyrBaseUnknown* object = GetImpl();
    KyrIDrwDimSystem_var system(object);
    if (!system) {
        // The extension lives on systems only: a broken invariant.
        KyrCheckBool(false, "AssertionFailed:NULL_var!=sys");
        return E_UNEXPECTED;
    }

    KyrListValKyrBaseUnknown_var members;
    if (SUCCEEDED(system->GetDimensions(members)) && members.Size() > 0) {
        KyrListValKyrBaseUnknown_var collected;
        for (int i = 1; i <= members.Size(); ++i) {
            KyrICutAndPastable_var member(members[i].get());
            // A member without this interface is passed over; it does not keep the system home.
            if (!member) continue;
            // Each member computes its own boundary on a copy; one that cannot be copied keeps the system home.
            KyrListValKyrBaseUnknown_var trial = boundary;
            // The size before the call separates what the member appended from what was there.
            // With 4 entries before and 6 after, positions 5 and 6 are collected.
            const int before = trial.Size();
            // A non-zero answer is not enough: the member must also be in its own boundary. The
            // boundary itself is untouched up to here, so on this exit only the system is taken
            // out.
            if (member->BoundaryExtract(trial, objects, format) == 0 || !Holds(trial, members[i])) {
                RemoveEltFromBoundary(KyrBaseUnknown_var(object), boundary);
                return S_OK;
            }
            for (int k = before + 1; k <= trial.Size(); ++k) collected.Append(trial[k]);
        }
        // What the members take along goes first, the last collected at the head; the members themselves are
        // not added here.
        for (const KyrBaseUnknown_var& element : collected)
            if (!KyrIDrwDimDimension_var(element.get())) boundary.InsertAt(1, element);
    }
    // Two members can bring the same element, and an element may already stand in the boundary, so
    // duplicates are removed once everything has been inserted.
    RemoveDuplicates(boundary);
    return S_OK;
}

HRESULT KyrDrwDimSystemCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                KyrListValKyrBaseUnknown_var*, int) {
    KyrDibTraAutoInOutAndIndent scope(g_drwAnnCCP, "KyrDrwDimSystemCCP::DoPostProcessUpdate");
    return S_OK;
}

HRESULT KyrDrwDimSystemCCP::DoIsolate() {
    return S_OK;
}
