// The release rule of an associated end point of an arrow or leader: the point may be written when it has no
// association, or when its association can be released (the attribute holding it is then unset).
#pragma once
#include "KyrISpecAttrAccess.h"

// True when the point whose association the attribute under key holds is free to move. A feature without
// attribute access, or a null key, counts as free.
bool KyrDrwIsPointFree(KyrBaseUnknown* feature, KyrISpecAttrKey* key);
