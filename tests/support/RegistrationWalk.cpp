#include "RegistrationWalk.h"

#include "KyrDictionary.h"

namespace RegistrationWalk {
KyrBaseUnknown* NewObjectOfLateType(const char* lateType) {
    // An implementation class registered under its own name.
    if (KyrBaseUnknown* made = KyrDictionary::CreateInstance(lateType)) return made;
    return nullptr;
}
}  // namespace RegistrationWalk
