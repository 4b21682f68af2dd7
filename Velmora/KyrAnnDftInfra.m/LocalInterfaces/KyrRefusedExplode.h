// The explode refusal of annotations that are never exploded: a failed internal check with an empty kind naming
// the explode operation, reported from the refusing class's source; answers E_NOTIMPL.
#pragma once
#include "KyrTypes.h"

HRESULT KyrRefuseExplode(const char* operation, const char* source, int line);
