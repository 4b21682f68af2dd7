// A journal around the library's representation of a view's dimensional constraint ("ConstraintDYS"): once
// attached, those constraints answer a representation that is the library's own and records, per constraint, the
// build origin of each computation and the angle computation modes set. Nothing is scripted: every answer is the
// library's.
#pragma once
#include <map>
#include <vector>

#include "KyrDictionary.h"
#include "KyrDrwCstDimRep.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

struct ConstraintRepresentationRecord {
    std::vector<int> computeModes;         // the build origin of each computation, in order
    std::vector<int> geometricAngleModes;  // the angle computation modes set, in order
};

class ConstraintRepresentationJournal : public KyrDrwCstDimRep {
public:
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin) override {
        Of(GetImpl()).computeModes.push_back(origin);
        return KyrDrwCstDimRep::Compute(description, origin);
    }
    HRESULT SetGeometricAngleComputation(KyrAnnAngleComputation computation) override {
        Of(GetImpl()).geometricAngleModes.push_back(computation);
        return KyrDrwCstDimRep::SetGeometricAngleComputation(computation);
    }

    // Makes the session's "ConstraintDYS" constraints answer the journal.
    static void Attach() {
        KyrDictionary::AttachFake(
            "ConstraintDYS", IID_KyrIDrwDimRepresentation,
            [] { return static_cast<KyrBaseUnknown*>(new ConstraintRepresentationJournal); },
            &KyrCastTo<KyrIDrwDimRepresentation, ConstraintRepresentationJournal>, true);
    }
    // The record of a constraint (its implementation, not held).
    static ConstraintRepresentationRecord& Of(KyrBaseUnknown* constraint) {
        struct State : KyrSessionState {
            std::map<KyrBaseUnknown*, ConstraintRepresentationRecord> records;
        };
        return KyrHostSession::State<State>().records[constraint ? constraint->GetImpl() : nullptr];
    }
};
