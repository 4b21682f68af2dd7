#include "KyrPreConditionBindings.h"

#include <dlfcn.h>

#include "KyrDictionary.h"
#include "KyrIAnnForeshortenedBeginingPointReference.h"

namespace {
struct Binding {
    const char* lateType;
    const KyrIID* iid;
    const char* precondition;
};

// Which precondition narrows which extension of a late type.
const Binding kBindings[] = {
    {"KyrPath2DLine", &IID_KyrIAnnForeshortenedBeginingPointReference, "KyrPreCondForPath2DLineFSBeginingPoint"},
    {"KyrRSurImpl", &IID_KyrIAnnForeshortenedBeginingPointReference, "KyrPreCondForRSurFSBeginingPoint"},
};
}  // namespace

int KyrBindNamedPreConditions() {
    int found = 0;
    for (const Binding& binding : kBindings) {
        auto condition = reinterpret_cast<KyrPreCondition>(dlsym(RTLD_DEFAULT, binding.precondition));
        if (!condition) continue;
        ++found;
        KyrDictionary::AddPreCondition(binding.precondition, condition);
        KyrDictionary::BindPreCondition(binding.lateType, *binding.iid, binding.precondition);
    }
    return found;
}
