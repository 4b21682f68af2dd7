// Services around the build of a dimension: its impossible-update state, the local integer "UpdateKO" of the
// dimension feature (absent or 0: no state; above 0: the state).
#pragma once
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrSmartPtr.h"

class KyrAnnAssociativity;
class KyrAnnDescription;
class KyrAnnSelection;
template <class T>
class KyrListVal;
typedef KyrListVal<KyrAnnSelection*> KyrListPtrKyrAnnSelection;
enum KyrDrwDimType : int;

class KyrDrwDimBuildToolbox {
public:
    KyrDrwDimBuildToolbox() = delete;
    // True when the feature holds the state; value (when given) receives the stored integer, 0 when none.
    static unsigned char HasImpossibleUpdateColor(KyrBaseUnknown* object, int* value);
    // Gives the feature the state with the value, refreshes its analysis codes and, with dispatch, dispatches
    // its modification.
    static void SetImpossibleUpdateColor(KyrBaseUnknown* object, int dispatch, int value);
    // Removes the state and refreshes the analysis codes.
    static void UnsetImpossibleUpdateColor(KyrBaseUnknown* object);
    // Puts the associativity of a new dimension on its constraint: one selection, the first record; a distance
    // from two, its orientation and side as its geometries give them, then its first two records; an offset
    // distance from two, the same orientation and the negative side when both records are of kind 8 (else the
    // positive one), then its first two records; any other type the first record. The status of the storage;
    // E_UNEXPECTED for a null handler.
    static HRESULT PutAssoToCst(const KyrListPtrKyrAnnSelection& selections, const KyrAnnDescription& description,
                                KyrIAnnDimConstraintGeomHandler_var& handler,
                                KyrAnnAssociativity* const associativities, KyrDrwDimType type);
};
