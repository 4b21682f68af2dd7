// The graphic limits of a dimension in a view generated from 3D geometry: the drawn items of the view each of
// its extension lines must reach. Constructed with the dimension's view and constraint-geometry handler, applied
// once to the dimension's description.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

class KyrAnnDescription;

class KyrDrwDimGraphicLimit {
public:
    KyrDrwDimGraphicLimit(KyrBaseUnknown_var view, KyrIAnnDimConstraintGeomHandler_var handler);
    KyrDrwDimGraphicLimit(const KyrDrwDimGraphicLimit&) = default;
    KyrDrwDimGraphicLimit& operator=(const KyrDrwDimGraphicLimit&) = default;
    virtual ~KyrDrwDimGraphicLimit();

    // Writes the limits into the description. A view without a hidden-line result, or a dimension type that has
    // no extension lines to limit, leaves the description as it is.
    virtual void operator()(KyrAnnDescription& description);

    // The number of extension lines the dimension type of the description has to limit; 0 for none.
    static int CountExtensionLines(const KyrAnnDescription& description);

    // Lists into cells the cells that stand for the faces and edges given: the cells an edge bounds within the
    // body (replacing what cells held, once any entry is no edge or an edge bounds some), an edge bounding none
    // itself while nothing was replaced.
    virtual void ListCells(KyrBaseUnknown_var body, KyrListValKyrBaseUnknown_var& faces,
                           KyrListValKyrBaseUnknown_var& cells);

private:
    KyrBaseUnknown_var _view;
    KyrIAnnDimConstraintGeomHandler_var _handler;
    // The hidden-line view of the view's generation result, set by the first application.
    KyrBaseUnknown_var _hiddenLineView;
};
