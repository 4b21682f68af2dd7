// The bridge between a dimension and the legacy annotation standard its legacy element is drawn with: the
// standard-driven settings at creation, the dimension's current state before its element is made, and the
// element's own properties after. The build never reads their outcome.
#pragma once
#include "KyrIDrwDimDimension.h"

class KyrAnnDescription;

class KyrDrwDimBridgeZeoLgc {
public:
    // Copies the standard-driven settings of the dimension into the legacy standard (mode 0 at creation, 2 when
    // the build re-initialises).
    static void InitAtCreation(KyrIDrwDimDimension_var dimension, int type, int mode);
    // Copies the dimension's current state into the legacy standard before its legacy element is made.
    static void InitLgcCurrentState(const KyrIDrwDimDimension_var& dimension, KyrAnnDescription& description);
    // Brings the dimension's legacy element to the dimension's own settings once it is made.
    static void ModifyLgcObject(const KyrIDrwDimDimension_var& dimension);
};
