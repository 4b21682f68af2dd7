// Services for the legacy element linked to an annotation component: read, set and remove the link.
#pragma once
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILinkableObject.h"
#include "KyrISpecObject.h"

class KyrDrwAnnComponentServices {
public:
    // The linked legacy element (a legacy dimension, text or dimension system). E_FAIL when the link is not
    // defined or holds no value; E_UNEXPECTED after a failed check. The output stays null on failure.
    static HRESULT GetLgcObject(KyrIDrwAnnotationComponent_var component, KyrILinkableObject_var& element);
    // Links the element, replacing (not destroying) one already linked. E_FAIL when the component has no
    // link attribute; E_UNEXPECTED for an element of another kind or a component without attribute access.
    static HRESULT SetLgcObject(KyrIDrwAnnotationComponent_var component, KyrILinkableObject_var element);
    // Removes the link's value: S_OK when one was removed, S_FALSE when there was none.
    static HRESULT UnsetLinkToLgcObject(KyrIDrwAnnotationComponent_var component);

    // The annotation version number stamped on the object: the status of the host's version services.
    static HRESULT GetVersionNumber(KyrBaseUnknown* object, int& version);
    // Stamps the version: only 51304 and the configuration's current version may be written (else E_UNEXPECTED
    // after a failed check). A dimension early object keeps it in its block "DimStyle"; any other annotation
    // through the host's annotation versioning.
    static HRESULT SetVersionNumber(KyrBaseUnknown* object, int version);
    static HRESULT SetCurrentVersionNumber(KyrBaseUnknown* object);

    // Removes the linked legacy element (a legacy dimension or text) through its life cycle, validates its model
    // when validate is not 0, then removes the link's value. E_UNEXPECTED after a failed check (another kind of
    // element, an element without life cycle, a component without attribute access).
    static HRESULT DestroyLgcObject(KyrIDrwAnnotationComponent_var component, int validate);

    // Duplicates the source's legacy element into the legacy annotation container of the target's drawing and
    // links the copy to the target (a null target is the source itself). The flags: destroy the target's own
    // element first, clear the target's link when no copy is made, rebuild a dimension target (reduced update).
    // S_FALSE while the target's drawing is the source of a copy; S_OK without an element to copy; E_FAIL when
    // no copy is made or the copy's description positions do not fit the target's standard (the copy is then
    // destroyed and the link cleared); E_UNEXPECTED after a failed check.
    static HRESULT DuplicateLgcObject(KyrIDrwAnnotationComponent_var source, KyrIDrwAnnotationComponent_var target,
                                      unsigned char destroyFirst, unsigned char unsetOnFailure,
                                      unsigned char rebuildDimension);
    // Drops the link of a copied feature and updates it: the unlink's status, E_FAIL for a null feature.
    static HRESULT AdjustForCopy(KyrISpecObject_var feature);

    KyrDrwAnnComponentServices() = delete;
};
