// Knowledge parameters of features.
#pragma once
#include "KyrIPnxParm.h"
#include "KyrISpecObject.h"

class KyrISpecAttrAccess;

// Knowledge booleans, as the knowledge operations take them.
class KyrPnx {
public:
    enum Boolean { False = 0, True = 1 };
};

class KyrISpecAttrKey;

// The parameter of a knowledge-parameter attribute (kind 11) of the feature, made on first use and kept for the
// session; caller's reference. Null for a null access or key, an attribute the feature lacks or one of another
// kind, or a mode other than 1.
KyrIPnxParm* KyrPnx_GetParm(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int mode);
// 1 when the object is a knowledge parameter made as a new literal (marked with KyrPnx_MarkNewLitt in this
// stand-in), 0 otherwise and for null.
unsigned char KyrPnx_IsNewLitt(KyrBaseUnknown* parameter);
// Marks a knowledge parameter as a new literal for the rest of the session (or unmarks it).
void KyrPnx_MarkNewLitt(KyrBaseUnknown* parameter, bool literal);
// The object a knowledge-parameter attribute (kind 11) of the feature holds (null when none). True when the
// attribute could be read: False, object null, for a null access or key, an attribute the feature lacks or one
// of another kind, or a mode other than 0.
KyrPnx::Boolean KyrPnx_GetSpecObject(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, KyrBaseUnknown_var& object,
                                     int mode);
// Writes the object into a knowledge-parameter attribute of the feature (null clears it); False when it cannot be
// read as one (as above) or the write fails.
KyrPnx::Boolean KyrPnx_SetSpecObject(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, KyrISpecObject* object,
                                     int mode);
