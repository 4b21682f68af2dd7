// The bridge between a dimension and the legacy annotation standard its legacy element is drawn with: the
// standard-driven settings at creation, the dimension's current state before its element is made, and the
// element's own properties after. The build never reads their outcome.
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrUnicodeString.h"

class KyrAnnDescription;

class KyrDrwDimBridgeZeoLgc {
public:
    // Copies the standard-driven settings of the drawing onto the new dimension (mode 0 at creation, 2 when
    // the build re-initialises) and names the legacy standard after the drawing's standard family.
    static void InitAtCreation(KyrIDrwDimDimension_var dimension, int type, int mode);
    // Copies the dimension's current state into the legacy standard before its legacy element is made, and
    // sets the legacy fields of the description the element is made from.
    static void InitLgcCurrentState(const KyrIDrwDimDimension_var& dimension, KyrAnnDescription& description);
    // Brings the dimension's legacy element to the dimension's own settings once it is made.
    static void ModifyLgcObject(const KyrIDrwDimDimension_var& dimension);
    // The number a text spells: the host's status (negative for a text that is no number) and value.
    static int GetDoubleFromText(KyrUnicodeString& text, double& value);
};
