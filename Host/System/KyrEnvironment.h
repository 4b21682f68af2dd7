// Environment switches. A switch counts as on when the variable is defined, whatever its value, even empty.
// The session holds an overlay over the process environment: a test may define a variable or hide one the
// process defines; without an overlay entry the process environment answers.
#pragma once
#include "KyrTypes.h"

// The variable's value, or null when it is not defined. The text stays valid until the overlay of that name
// changes or the session ends.
const char* KyrGetEnv(const char* name);
// When defined: S_OK and a copy of the value made with malloc, which the caller frees with free(). Else
// E_FAIL and a null value. A null name or output answers E_INVALIDARG.
HRESULT KyrGetEnvValue(const char* name, char** value);

// The session overlay.
void KyrSetEnvOverlay(const char* name, const char* value);  // defines the variable in the session
void KyrHideEnvOverlay(const char* name);                    // the variable reads as undefined in the session
void KyrResetEnvOverlay(const char* name);                   // the process environment answers again

// The overlay entry of a name: 0 none, 1 defined (value set), 2 hidden.
int KyrGetEnvOverlay(const char* name, const char** value);
