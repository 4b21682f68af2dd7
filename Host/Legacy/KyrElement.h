// The base of the legacy model's geometric elements: callers tell legacy geometry by the class kind
// "KyrElement".
#pragma once
#include "KyrBaseUnknown.h"

class KyrElement : public virtual KyrBaseUnknown {
    KyrDeclareClass;
};
