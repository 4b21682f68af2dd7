/*
 * Adds a constraint service that tests can steer to the legacy services of a view. A request goes
 * into the session's list and the journal, and then to the maker function a test has installed,
 * whose result is the answer. Requests and Maker return references into that same state.
 */
#include "contracts/TestViewConstraints.h"

#include <string>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"
#include "contracts/TestDimConstraintDoubles.h"
#include "contracts/TestViewLegacyServices.h"

namespace {
struct ConstraintsState : KyrSessionState {
    std::vector<TestViewConstraintRequest> requests;
    std::function<KyrISpecObject_var(KyrBaseUnknown* const elements[3])> maker;
};
ConstraintsState& State() {
    return KyrHostSession::State<ConstraintsState>();
}

class ConstraintMakingView : public TestViewLegacyServices {
public:
    KyrBaseUnknown_var CreateConstraint(int type, const KyrBaseUnknown_var& e1, const KyrBaseUnknown_var& e2,
                                        const KyrBaseUnknown_var& e3, double value, int mode) override {
        ConstraintsState& state = State();
        KyrBaseUnknown* const elements[3] = {e1.get(), e2.get(), e3.get()};
        // Stored as raw pointers, so the request does not keep its elements alive. It is recorded
        // before the maker is checked and therefore appears even when nothing is made.
        state.requests.push_back({type, {elements[0], elements[1], elements[2]}, value, mode});
        TestCallJournal::Record("CreateConstraint " + std::to_string(type));
        // Calling an empty std::function would throw, so a missing maker answers null instead.
        if (!state.maker) return nullptr;
        KyrISpecObject_var made = state.maker(elements);
        return KyrBaseUnknown_var(made.get());
    }
};
}  // namespace

namespace TestViewConstraints {
void Attach() {
    // Unlike TestViewLegacyServices::Attach, this does not attach TestGeometryConnection, whose
    // late type the inherited CreateDimensionalConstraint gives its features.
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnViewLegacyServices, [] { return static_cast<KyrBaseUnknown*>(new ConstraintMakingView); },
        &KyrCastTo<KyrIAnnViewLegacyServices, ConstraintMakingView>, true);
}
std::vector<TestViewConstraintRequest>& Requests() {
    return State().requests;
}
std::function<KyrISpecObject_var(KyrBaseUnknown* const elements[3])>& Maker() {
    return State().maker;
}
}  // namespace TestViewConstraints
