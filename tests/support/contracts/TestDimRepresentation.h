// A scripted dimension representation, for the tests that need what the library's representations cannot give:
// once attached, the features of late type "TestGeometryConnection" answer it, computing a description from what
// a test sets per angle sector (its value and seven points), measuring two points as the distance expert does or
// failing on demand, and record the inputs they are given. Tests that only read what a build hands the library's
// representation use TestRepresentationJournal instead.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "KyrBaseUnknown.h"
#include "KyrMathPoint2D.h"

struct TestSectorResult {
    double value = 0.0;
    KyrMathPoint2D points[7];
};

struct TestRepresentationData {
    bool answered = true;                     // whether the constraint answers the representation
    std::map<int, TestSectorResult> results;  // per sector; a sector without one computes value 0 and null points
    std::set<int> failingSectors;             // sectors whose computation answers E_FAIL, description untouched
    // What the representation was given.
    std::vector<double> oldValues;
    std::vector<int> sectorsSet;
    std::vector<int> computedSectors;  // the sector set when each computation ran
    std::vector<int> computeModes;     // the build mode of each computation
    std::vector<int> descriptionModes;
    std::vector<int> descriptionVersions;
    int locations = 0;
    KyrMathPoint2D position;
    bool positionGiven = false;
    int measuringMode = -1, representationMode = -1;
    bool limitingPointsGiven = false;
    double locationOffset = 0.0;
    int moves = 0;
    int positioningMode = -1, positioningDomain = -1;
    double positioningShift = 0.0;
    // Measuring two points, as the distance expert does (set by the test): the computation answers the
    // distance of the two points in the measuring mode (1 along x, 2 along y, 4 along the direction given,
    // else the true distance), the dimension line through the position (through the first point when none)
    // along the measuring direction with D3 its middle, E1 and E2 the points, EC their middle, P7 = EC.
    bool measuresDistance = false;
    // Run before each computation (a test's geometry that follows what the constraint stores, say).
    std::function<void()> beforeCompute;
    KyrMathPoint2D measured[2];
    double direction[2] = {0.0, 0.0};
    bool directionGiven = false;
    // What GetMoveData answers: the move data set, unless the test gives the result of the computation.
    bool moveResultGiven = false;
    int resultPositioningMode = 0, resultPositioningDomain = 0;
    double resultPositioningShift = 0.0;
    // What GetComputedSector answers: the sector set, unless the test gives one (not negative).
    int computedSector = -1;
    std::vector<double> slantAngles;
    // Through the experts (set by the test): with a type (not negative) and a view, the computation runs the
    // library's expert of that type on the parents the constraint's handler gives back, placed as a creation
    // places them (angles, radii, diameters and fillets by the position, else by the positioning shift and
    // domain), in the measuring and representation modes given, an angle in the sector set; it answers the
    // expert's description, E_FAIL when no expert runs.
    int expertType = -1;
    KyrBaseUnknown* expertView = nullptr;  // not held
    std::vector<int> geometricAngleModes;
    HRESULT parentsStatus = S_OK;  // what GetAnnParents answers when not S_OK (nothing read)

    // Empties the records of the calls made (what the representation was given as lists), keeping what the test
    // set.
    void ForgetCalls() {
        oldValues.clear();
        sectorsSet.clear();
        computedSectors.clear();
        computeModes.clear();
        descriptionModes.clear();
        descriptionVersions.clear();
        slantAngles.clear();
        geometricAngleModes.clear();
    }
};

namespace TestDimRepresentation {
// Makes the session's "TestGeometryConnection" features answer the representation (in place of any other).
void Attach();
// Whether Attach was called in this session.
bool Attached();
// The data the representation of a constraint answers (set by the test).
TestRepresentationData& Of(KyrBaseUnknown* constraint);
}  // namespace TestDimRepresentation
