// The paste of a drafting dimension into a view: the dimension goes to the target view or to its dimension
// system, keeps its constraint element when that can follow it into the view (re-aggregating connectors and
// constraint elements), is rebuilt as a pasted dimension, isolated when its references cannot follow, and
// connected to the display. Any failure raises "Unpastable Dimension", so that the host deletes the copy.
#pragma once
#include "KyrDrwElementAdapter.h"
#include "KyrIAnn2DPresentationContext.h"

class KyrEDrwDimDrwElement : public KyrDrwElementAdapter {
    KyrDeclareClass;

public:
    void AdjustForPaste(KyrISpecObject_var& target) override;
    // The pointed geometry into the first list, the constraint element (handler or data set) into the second.
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;

    HRESULT SafeAdjustForPaste(const KyrISpecObject_var& target);
    // Whether the elements of the constraint element lie in the target view: S_OK, S_FALSE when one lies in
    // another view, or an error. The applicative connectors of a data set are given to the dimension on the way.
    HRESULT CheckElementsAvailability(KyrBaseUnknown* dimension, KyrBaseUnknown* view, KyrBaseUnknown* constraint);
    // S_OK when the element is in the target view or in none yet, S_FALSE when it is in another one.
    HRESULT CheckAggregatedView(KyrBaseUnknown* element, KyrBaseUnknown* view);
    // Where the pasted dimension now lives: its dimension system, or the view it was added to.
    KyrBaseUnknown_var AggregateInTarget(KyrBaseUnknown* dimension, KyrBaseUnknown* view);
    // 0 when the constraint element can stay (put in the view when it had no father), 1 when it belongs to
    // another view or has lost its elements, E_UNEXPECTED on missing input.
    HRESULT AdjustConnectors(KyrBaseUnknown* view, KyrBaseUnknown* constraint);
    HRESULT IsolateIfNeeded(KyrBaseUnknown* dimension, KyrBaseUnknown* view, KyrBaseUnknown* constraint,
                            bool forceIsolation);
    HRESULT ConnectVisu(KyrBaseUnknown* dimension, KyrBaseUnknown* parent);
    // Re-associates the dimension with the element it was pasted on, when that element is in the dimension's view;
    // the dimension is then placed by the constraint element the re-association gave it (the one given is gone).
    HRESULT ReassociateOnTarget(KyrBaseUnknown* dimension, KyrBaseUnknown* target, KyrBaseUnknown* constraint);

private:
    // Clears the constraint link, aggregates, isolates and connects: the paste of a dimension that keeps no
    // constraint element.
    HRESULT PasteIsolated(KyrBaseUnknown* view);
};
