// Services that prepare the selections of a dimension creation: the drafting connectors (or the elements
// themselves) that tie a new dimension to its references, with the associativity record of each, and the
// conversion of 3D selections into 2D ones for a creation tried again. They keep no state.
#pragma once
#include "KyrAnnAssociativity.h"
#include "KyrAnnSelection.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimType.h"
#include "KyrIDrwConnector.h"

class KyrDrwDimFactoryServices {
public:
    // For each of the one to three selections (positions 1 to 3 of the list, 0 to 2 of the arrays), the element
    // the dimension hangs on, in outputs (a connector, a draw item or a geometry), and its associativity record
    // completed. The given connectors (each may be null) are used where the road takes them. The answer: -1
    // failure (wrong count, null view or selection, a view that is no feature in a container, a 3D selection
    // that cannot be made 2D); 2 selections of different annotable types; 3 a 2D selection linked through its
    // geometry, its draw item or its own connector; 4 a connector made on temporary geometry; 5 a given connector
    // of kind 2; otherwise the annotable type of the first selection (3 when it was not read). A later position
    // overwrites 2, 4 and 5; 3 is set only while no code is.
    static int CreateConnectorsFromSelections(KyrDrwDimType type, KyrBaseUnknown* view,
                                              KyrListPtrKyrAnnSelection* selections, KyrAnnAssociativity records[3],
                                              KyrBaseUnknown_var outputs[3], const KyrIDrwConnector_var given[3]);
    // Reformats the 3D selections as 2D for the measuring mode when the setting "DimForce2D" of "DraftingOptions"
    // is 1, there are one or two selections, none is an applicative connector and one is a 3D element: true once
    // every selection was gone through (each must be a KyrAnn3D2DSelection; those before a refused one stay
    // reformatted), false otherwise.
    static bool ConvertSelectionsTo2D(KyrListPtrKyrAnnSelection& selections, KyrDrwDimMeasuringMode mode);
    // The connector's own associativity into the record; nothing for a null connector. A connector that is no
    // feature is reported (the record is still filled).
    static void FillAssociativityFromConnector(KyrIDrwConnector* connector, KyrAnnAssociativity* record);
};
