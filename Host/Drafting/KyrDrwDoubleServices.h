// Numbers read from the texts of drafting annotations.
#pragma once
#include "KyrUnicodeString.h"

class KyrDrwDoubleServices {
public:
    // The number the text spells (blanks around it allowed, a comma taken for the decimal point): 0 and the
    // value, or -1 with the value unchanged for a text that is no number (empty, trailing characters, out of
    // the range of a double).
    static int GetDoubleFromText(KyrUnicodeString& text, double& value);

    KyrDrwDoubleServices() = delete;
};
