// A 2D associative selection as the base reference of an annotation: its base connector is its element's; its
// drafting connector is a local connector on the element, or, for an element of another document, the component
// of the annotation's geometry connection made or extended through a facade of the one selection.
#pragma once
#include "KyrIAnnBaseReference.h"
#include "KyrIAnnPresentation.h"

class KyrAnnSelection;
class KyrIAnnSelectionSetFacade;

class KyrE2DAssocSelAnnBaseRef : public KyrIAnnBaseReference {
    KyrDeclareClass;

public:
    HRESULT ConnectAnnotation(KyrBaseUnknown* requester, KyrBaseUnknown* cell, KyrBaseUnknown_var& connector) override;
    HRESULT CreateConnector(KyrBaseUnknown* context, KyrBaseUnknown* reference, const double* point,
                            KyrBaseUnknown_var& connector) override;

    // The annotation the associative reference belongs to, through its fathers (an arrow, or the owner of a
    // leader, or any other object), as its presentation.
    static HRESULT FindOwningAnnotation(KyrBaseUnknown* reference, KyrIAnnPresentation_var& annotation);
    // The object that carries the annotation's geometry connection: the annotation, or a ditto's first leader.
    static HRESULT GetConnectionOwner(KyrBaseUnknown* annotation, KyrBaseUnknown_var& owner);
    // A local connector on the element for the associative reference: S_OK when one is made, E_FAIL when none,
    // E_INVALIDARG for an element of another document, E_UNEXPECTED after a failed check.
    static HRESULT CreateLocalConnector(KyrBaseUnknown* view, KyrBaseUnknown* reference, KyrBaseUnknown* element,
                                        KyrBaseUnknown_var& connector);
};
