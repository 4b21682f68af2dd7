// The legacy services of the drafting views ("View") with constraints made on given elements: the services of
// TestViewLegacyServices, and CreateConstraint recording each request (in the list below and, as
// "CreateConstraint <type>", in the session's call journal) and answering what the session's maker makes on the
// elements, or nothing without a maker.
#pragma once
#include <functional>
#include <vector>

#include "KyrISpecObject.h"

struct TestViewConstraintRequest {
    int type;
    KyrBaseUnknown* elements[3];
    double value;
    int mode;
};

namespace TestViewConstraints {
// Makes the session's views answer these services (in place of TestViewLegacyServices).
void Attach();
std::vector<TestViewConstraintRequest>& Requests();
// Makes the constraint of a request on its three elements (null where absent).
std::function<KyrISpecObject_var(KyrBaseUnknown* const elements[3])>& Maker();
}  // namespace TestViewConstraints
