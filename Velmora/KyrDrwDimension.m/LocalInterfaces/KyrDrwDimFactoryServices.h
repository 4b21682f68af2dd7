// Services that prepare the selections of a dimension creation: drafting connectors made from the selections,
// and the associativity record a connector fills. They keep no state.
#pragma once
#include "KyrAnnAssociativity.h"
#include "KyrAnnSelection.h"
#include "KyrDrwDimType.h"
#include "KyrIDrwConnector.h"

class KyrDrwDimFactoryServices {
public:
    // The elements the dimension's connection is made on, one per selection position (outputs), from the
    // selections of the view and the connectors the caller already has (given, each possibly null), with the
    // associativity records completed. Answers -1 on failure (one to three selections, a view that is a feature
    // of a container and no null selection are needed; beside a 2D draw item every 3D selection must be seen in
    // the view), 2 when the selections are of different annotable types, 3 when a 2D selection is linked through
    // its draw item, its own connector or its geometry, 5 when a given connector of a 2D selection is of the
    // connector kind 2, otherwise the annotable type of the first selection. A draw item is used as it is: no
    // connector on temporary geometry is built here.
    static int CreateConnectorsFromSelections(KyrDrwDimType type, KyrBaseUnknown* view,
                                              KyrListPtrKyrAnnSelection* selections, KyrAnnAssociativity records[3],
                                              KyrBaseUnknown_var outputs[3], const KyrIDrwConnector_var given[3]);
    // The connector's own associativity into the record; nothing with a null connector. A connector that is no
    // feature is reported (the record stays filled).
    static void FillAssociativityFromConnector(KyrIDrwConnector* connector, KyrAnnAssociativity* record);
};
