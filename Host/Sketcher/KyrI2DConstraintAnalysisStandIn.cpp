/*
 * Answers constraint analysis queries about a view from a scripted record, without looking at any
 * geometry. Attach makes the class serve "View" objects, and Of gives the record that the session
 * state holds for a view. Both queries read that record, so whatever a caller writes through Of
 * decides their answers.
 */
#include "KyrI2DConstraintAnalysisStandIn.h"

#include "KyrDictionary.h"
#include "KyrError.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrI2DConstraintAnalysisStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct Analyses : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrI2DConstraintAnalysisScript> views;
};
}  // namespace

HRESULT KyrI2DConstraintAnalysisStandIn::Attach() {
    return KyrDictionary::AttachFake(
        "View", KyrI2DConstraintAnalysis::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrI2DConstraintAnalysisStandIn); },
        &KyrCastTo<KyrI2DConstraintAnalysis, KyrI2DConstraintAnalysisStandIn>);
}

// Keyed by implementation, so different interface pointers to one object share a record; first use
// creates one with the default answers.
KyrI2DConstraintAnalysisScript& KyrI2DConstraintAnalysisStandIn::Of(KyrBaseUnknown* view) {
    return KyrHostSession::State<Analyses>().views[view ? view->GetImpl() : nullptr];
}

HRESULT KyrI2DConstraintAnalysisStandIn::GetElementCodes(KyrBaseUnknown* element, KyrRawCollint& codes, int, int) {
    const auto& known = Of(GetImpl()).codes;
    auto found = known.find(element ? element->GetImpl() : nullptr);
    if (found != known.end())
        for (int code : found->second) codes.Append(code);
    return S_OK;
}

HRESULT KyrI2DConstraintAnalysisStandIn::CanSetConstraint(int type2D, KyrBaseUnknown*, KyrBaseUnknown*, KyrBaseUnknown*,
                                                          int& answer, KyrBaseUnknown_var& existing) {
    KyrI2DConstraintAnalysisScript& script = Of(GetImpl());
    // Journalled before the raise, so a raising call is recorded too and leaves its outputs
    // untouched.
    script.typesAsked.push_back(type2D);
    if (script.raises) KyrError::ThrowSmartPtr(new KyrError("analysis failed", "CstAnalysisRaise", "KyrSketcher"));
    answer = script.answer;
    existing = script.existing;
    return script.status;
}
