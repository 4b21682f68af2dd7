// A journal around the library's representation of a geometry connection in a view: once attached, the features
// of late type "TestGeometryConnection" answer a representation that hands every call to a representation of the
// connection in the view given (the library's own), and records what builds give it that the library's
// representation keeps to itself: the build mode of each computation, the angle computation modes and the
// measuring modes set. A test may also make the reading of the parents fail.
#pragma once
#include <vector>

#include "KyrBaseUnknown.h"

struct TestJournalData {
    std::vector<int> computeModes;         // the build mode of each computation, in order
    std::vector<int> geometricAngleModes;  // the angle computation modes set, in order
    int measuringMode = -1, representationMode = -1;  // as the location data last gave them
    HRESULT parentsStatus = S_OK;  // when not S_OK, what the parents' reading (and so the computation) answers
};

namespace TestRepresentationJournal {
// Makes the session's "TestGeometryConnection" features answer the journal, computing in the view given (held).
void Attach(KyrBaseUnknown* view);
// The journal of a connection.
TestJournalData& Of(KyrBaseUnknown* connection);
}  // namespace TestRepresentationJournal
