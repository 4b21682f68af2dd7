// Doubles of what a dimension's constraint answers for the isolation: a 2D constraint (late type parent
// "ConstraintDRW", so that the library's constraint-geometry handler reads it) with its type, elements 1 to 3 and
// integer setting, and the dimension representation, scripted per angle sector (the
// value and seven points a computation gives), counting its computations. Features of late type
// "TestDimConstraint" answer both; features of late type "TestMadeConstraint" (a constraint made for a dimension
// to be associated with) answer them too and are also a geometry connection on their elements, resolved to
// themselves; features of late type "TestDimConnector" answer a drafting connector of a kind the test sets; all
// record their removal. Every call the doubles take is recorded in the session's call
// journal (TestCallJournal); they never call back into the library.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "KyrIDrwConnector.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrMathPoint2D.h"

namespace TestCallJournal {
// The calls recorded in this session, in order.
std::vector<std::string>& Calls();
void Record(const std::string& call);
}  // namespace TestCallJournal

struct TestSectorResult {
    double value = 0;
    KyrMathPoint2D points[7];
};

struct TestConstraintData {
    std::string name = "constraint";
    KyrBaseUnknown_var elements[3];  // the elements 1 to 3 (null where absent); SetConstrainedElement writes them
    int type = 0;                    // GetCstType (2: a distance between two elements)
    int setting = 0;                 // the angle sector read and written unchanged (GetDimCstAngleSector)
    std::vector<int> settingsWritten;
    bool representation = true;  // whether the representation is answered
    // The computation: per sector the value and points it gives (a sector without a script gives value 0 and
    // points at the origin), and the computation (1-based) that fails, 0 for none.
    std::map<int, TestSectorResult> sectors;
    int failingCompute = 0;
    int computes = 0;
    int sector = -1;  // the sector last given
    std::vector<int> sectorsComputed;
    double oldValue = 0;
    double moveValue = 0;  // the double of SetMoveData
    int moveMode = -1, measuringMode = -1, representationMode = -1;
    double locationOffset = 0;
    KyrMathPoint2D location;
};

struct TestConnectorData {
    std::string name = "connector";
    int kind = 1;
    HRESULT kindStatus = S_OK;                 // E_NOTIMPL: the kind is left as the caller preset it
    std::vector<KyrBaseUnknown_var> elements;  // what GetElements answers (the geometry it stands on)
    // Its removal raises a host error once recorded.
    bool removalRaises = false;
};

namespace TestDimConstraint {
// Makes features of the two late types answer the doubles.
void Attach();
TestConstraintData& Of(KyrBaseUnknown* constraint);
TestConnectorData& ConnectorOf(KyrBaseUnknown* connector);
}  // namespace TestDimConstraint
