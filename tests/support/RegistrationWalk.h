// Makes a new host object of a given late type, the way the host would make one, so that the registration
// walk can query it. Each family of late types (features, early objects, views, implementation classes) is
// made by the stand-in facility that owns it.
#pragma once
#include "KyrBaseUnknown.h"

namespace RegistrationWalk {
// A new object of that late type carrying the caller's reference, or null when nothing can make one.
KyrBaseUnknown* NewObjectOfLateType(const char* lateType);
// Gives the object what the precondition of a guarded entry asks (a dimension system the type of the interface
// its type alone answers), so that the entry answers on it.
void MeetPrecondition(KyrBaseUnknown* object, const KyrIID& iid);
}  // namespace RegistrationWalk
