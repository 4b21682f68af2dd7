// The stand-in's contextual link services: each link made is a host object held for the session (a feature's
// link attribute holds it weakly) and every call is recorded for tests.
#pragma once
#include <string>
#include <vector>

#include "KyrBaseUnknown_WR.h"
#include "PLMIContextualLinkServices.h"

// One call of the services, as recorded.
struct PLMContextualLinkCall {
    std::string operation;  // "CreateContextualLink" or "RemoveContextualLink"
    KyrBaseUnknown_WR consumer;
    std::string role;
    int consumerFlag = 0;
    KyrBaseUnknown_WR pointed, context;  // the descriptors given (create)
    int value = 0;                       // the value (create) or the mode (remove)
    bool nullOptions = true;             // the three trailing arguments were null (create)
    KyrBaseUnknown_WR link;              // the link made (create)
    HRESULT answer = S_OK;
};

namespace PLMContextualLinks {
// A new instance of the services (what "PLMContextualLinkServices" makes); caller's reference.
KyrBaseUnknown* NewServices();
// A new link to the pointed descriptor seen from the context descriptor, held for the session; caller's reference.
PLMIContextualLink* NewLink(PLMIOmbVirtualObjectDescriptor* pointed, PLMIOmbVirtualObjectDescriptor* context);
// The calls of the session's services, in order.
const std::vector<PLMContextualLinkCall>& Calls();
// Session settings: what the next creations (removals) answer instead of their own work, for that many calls (every
// call when negative). An answer other than S_OK (S_FALSE included) makes no link (removes none); S_OK goes back to
// the work itself.
void SetCreateAnswer(HRESULT answer, int calls = -1);
void SetRemoveAnswer(HRESULT answer, int calls = -1);
// The links the session's services made whose pointed object is the target (compared by implementation) and whose
// consumer still keeps them under their role (that role only, when one is given), in the order made; the index is
// kept by target.
std::vector<KyrBaseUnknown_var> LinksPointingAt(KyrBaseUnknown* target, const char* role = nullptr);
}  // namespace PLMContextualLinks
