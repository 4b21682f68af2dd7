// A unit (numerical-display) description of a drafting standard, as the standard hands it out: shared, and
// built from its name and 33 values in a fixed order.
#pragma once
#include <memory>
#include <vector>

#include "KyrUnicodeString.h"

// Holds the numerical-display values of one unit description as plain public members, with no
// logic of its own. Code that builds one can fill it freely, while holders of the shared form get
// read access only.
class DibStdUnitDescription {
public:
    DibStdUnitDescription() = default;
    // Neighbouring arguments often share a type, so exchanging fact1 and fact2, for instance,
    // compiles without an error; the order must be kept.
    DibStdUnitDescription(const KyrUnicodeString& name, int type, int unit, double globFact, int nulFac1, int nulFac2,
                          int exise, const KyrUnicodeString& sep1000, double fact1, double fact2, double fact3,
                          double valPos1, double valPos2, double valPos3, const KyrUnicodeString& separ1,
                          const KyrUnicodeString& separ2, const KyrUnicodeString& separ3, double sepScl1,
                          double sepScl2, double sepScl3, double sepPos1, double sepPos2, double sepPos3, double restX,
                          double restY, int finZer, const KyrUnicodeString& sepNum, int typFrac, int sepDen,
                          double operY, int nulOther, double resScl, int nbFact);

    KyrUnicodeString name;
    int type = 0;
    int unit = 0;
    double globFact = 0.0;
    // Two entries only, unlike the arrays of three below: an index that runs over fact or valPos
    // must not be used here.
    int nulFac[2] = {0, 0};
    int exise = 0;
    KyrUnicodeString sep1000;
    double fact[3] = {0.0, 0.0, 0.0};
    double valPos[3] = {0.0, 0.0, 0.0};
    KyrUnicodeString separ[3];
    double sepScl[3] = {0.0, 0.0, 0.0};
    double sepPos[3] = {0.0, 0.0, 0.0};
    double restX = 0.0;
    double restY = 0.0;
    int finZer = 0;
    KyrUnicodeString sepNum;
    int typFrac = 0;
    int sepDen = 0;
    double operY = 0.0;
    int nulOther = 0;
    double resScl = 0.0;
    int nbFact = 0;
};

// Points to a const object, so a change means building a new description rather than altering one
// that others share.
typedef std::shared_ptr<const DibStdUnitDescription> DibStdUnitDescriptionShared;
// Copying the sequence copies pointers, and both sequences then share the same descriptions.
typedef std::vector<DibStdUnitDescriptionShared> DibStdUnitDescriptionSeq;
