// A journal around the library's representation of a geometry connection in a view: once attached, the features of the
// late type given (a view's 2D constraint, say) answer a representation that hands every call to a representation of
// the connection in the view given (the library's own), and records what builds give it that the library's
// representation keeps to itself: the location and move data, the sectors and old values set, the build mode and the
// sector of each computation, the angle computation modes. A test may also script what the library's representation
// cannot be made to answer on real geometry: the reading of the parents failing, the computation failing while a sector
// is set, the move data, sector or points the computation gives back, and the description's extension-line visibility
// codes kept as the build gave them.
#pragma once
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "KyrBaseUnknown.h"
#include "KyrMathPoint2D.h"

struct TestMoveData {
    int mode = 0, domain = 0;
    double shift = 0.0;
};

struct TestJournalData {
    std::vector<int> computeModes;         // the build mode of each computation, in order
    std::vector<int> computedSectors;      // the sector set when each computation ran
    std::vector<int> geometricAngleModes;  // the angle computation modes set, in order
    std::vector<int> sectorsSet;           // the angle sectors set, in order
    std::vector<double> oldValues;         // the old values set, in order
    int measuringMode = -1, representationMode = -1;  // as the location data last gave them
    int locations = 0;                                // the location data set, counted
    std::optional<KyrMathPoint2D> position;           // the location point last given
    bool limitingPointsGiven = false;
    double locationOffset = 0.0;
    std::optional<TestMoveData> moveData;  // the move data last set
    std::array<KyrMathPoint2D, 7> oldPoints;  // the old points of the description the last computation was given
    HRESULT parentsStatus = S_OK;  // when not S_OK, what the parents' reading (and so the computation) answers

    // Scripted answers.
    std::set<int> failingSectors;         // a computation while one of these sectors is set answers E_FAIL
    std::optional<TestMoveData> movedTo;  // what GetMoveData answers in place of the library's
    int computedSector = -1;              // what GetComputedSector answers when not negative
    bool keepsVisibility = false;  // the computed description keeps the extension-line codes it was given
    // The points (D1, D2, D3, E1, E2, EC, P7) a successful computation answers in place of the library's, which
    // leaves D3, EC and P7 to the build; its value stays the library's.
    std::optional<std::array<KyrMathPoint2D, 7>> points;

    // Empties the lists of calls made, keeping what the test scripted.
    void ForgetCalls() {
        computeModes.clear();
        computedSectors.clear();
        geometricAngleModes.clear();
        sectorsSet.clear();
        oldValues.clear();
    }
};

namespace TestRepresentationJournal {
// Makes the session's features of the late type given (a geometry connection, such as a view's 2D constraint)
// answer the journal, computing in the view given (held).
void Attach(KyrBaseUnknown* view, const char* lateType);
// The journal of a connection.
TestJournalData& Of(KyrBaseUnknown* connection);
}  // namespace TestRepresentationJournal
