// Services for the legacy element linked to an annotation component: read, set and remove the link.
#pragma once
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILinkableObject.h"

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

    KyrDrwAnnComponentServices() = delete;
};
