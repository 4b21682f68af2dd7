// The traces of the drawing-update observables: the channel "DRWUPDATE" and a scope per traced operation, which
// prints the entry line "<name> (<address>)" of the object it is given.
#pragma once
#include "KyrTrace.h"

class KyrBaseUnknown;

extern KyrTrace g_drwUpdate;

class KyrDrwUpdateTraceScope {
public:
    // Opens the scope of the function ("Class::Operation") over the shared indentation and prints the entry line
    // of the object: its display name and the address of its implementation object.
    KyrDrwUpdateTraceScope(const char* function, KyrBaseUnknown* object);
    KyrDrwUpdateTraceScope(const KyrDrwUpdateTraceScope&) = delete;
    KyrDrwUpdateTraceScope& operator=(const KyrDrwUpdateTraceScope&) = delete;
    // The blanks that start the lines printed inside the scope.
    const char* Indentation() const { return _scope.Indentation(); }

private:
    KyrDibTraAutoInOutAndIndent _scope;
};
