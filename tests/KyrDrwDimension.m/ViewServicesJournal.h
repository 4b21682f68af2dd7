// A journal around the views' own legacy services: once attached, the session's views ("View") answer services
// that hand every call to the library's, and record the constraints and dimensional constraints asked of them, with
// what they were asked on and what the library's services answered, a test's hook run with each. Nothing is computed
// or made here.
#pragma once
#include <functional>
#include <vector>

#include "KyrAnnDescription.h"
#include "KyrDictionary.h"
#include "KyrEAnnViewLegacyServices.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

// One request for a constraint (CreateConstraint: dimensional false) or a dimensional constraint.
struct ViewServicesRequest {
    bool dimensional = false;
    int kind = 0;                    // the constraint type asked
    int type = -1;                   // the dimension type (dimensional requests)
    KyrBaseUnknown* view = nullptr;  // the support given (dimensional requests)
    int selections = 0;
    std::vector<KyrBaseUnknown*> elements;  // the three elements, as the services left them
    int descriptionMode = -1;
    double value = 0.0;  // CreateConstraint's value and mode
    int mode = 0;
    KyrBaseUnknown* made = nullptr;  // what the services answered (null when nothing was made)
};

class ViewServicesJournal : public KyrEAnnViewLegacyServices {
public:
    KyrBaseUnknown_var CreateConstraint(int constraintType, const KyrBaseUnknown_var& e1, const KyrBaseUnknown_var& e2,
                                        const KyrBaseUnknown_var& e3, double value, int mode) override {
        ViewServicesRequest request;
        request.kind = constraintType;
        request.elements = {e1.get(), e2.get(), e3.get()};
        request.value = value;
        request.mode = mode;
        if (OnRequest()) OnRequest()(request);
        KyrBaseUnknown_var made = KyrEAnnViewLegacyServices::CreateConstraint(constraintType, e1, e2, e3, value, mode);
        request.made = made ? made->GetImpl() : nullptr;
        Requests().push_back(request);
        return made;
    }
    KyrIDimCst_var CreateDimensionalConstraint(int constraintType, KyrDrwDimType dimensionType, KyrBaseUnknown* support,
                                               const KyrListPtrKyrAnnSelection& selections,
                                               KyrAnnAssociativity* associativity, KyrBaseUnknown_var* elements,
                                               const KyrAnnDescription& description) override {
        ViewServicesRequest request;
        request.dimensional = true;
        request.kind = constraintType;
        request.type = dimensionType;
        request.view = support ? support->GetImpl() : nullptr;
        request.selections = selections.Size();
        request.descriptionMode = description.GetMode();
        if (OnRequest()) OnRequest()(request);
        KyrIDimCst_var made = KyrEAnnViewLegacyServices::CreateDimensionalConstraint(
            constraintType, dimensionType, support, selections, associativity, elements, description);
        for (int i = 0; i < 3; ++i) request.elements.push_back(elements ? elements[i].get() : nullptr);
        request.made = made ? made->GetImpl() : nullptr;
        Requests().push_back(request);
        return made;
    }

    // Makes the session's views answer the journal.
    static void Attach() {
        KyrDictionary::AttachFake(
            "View", IID_KyrIAnnViewLegacyServices, [] { return static_cast<KyrBaseUnknown*>(new ViewServicesJournal); },
            &KyrCastTo<KyrIAnnViewLegacyServices, ViewServicesJournal>, true);
    }
    // The requests of the session, in order.
    static std::vector<ViewServicesRequest>& Requests() {
        struct State : KyrSessionState {
            std::vector<ViewServicesRequest> requests;
        };
        return KyrHostSession::State<State>().requests;
    }
    // Run with each request before it is handed on (its answer not known yet).
    static std::function<void(const ViewServicesRequest&)>& OnRequest() {
        struct State : KyrSessionState {
            std::function<void(const ViewServicesRequest&)> hook;
        };
        return KyrHostSession::State<State>().hook;
    }
    // The dimensional requests of the session, in order.
    static std::vector<ViewServicesRequest> Dimensional() {
        std::vector<ViewServicesRequest> dimensional;
        for (const ViewServicesRequest& request : Requests())
            if (request.dimensional) dimensional.push_back(request);
        return dimensional;
    }
};
