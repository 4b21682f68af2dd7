// A tolerance description of a drafting standard, as the standard hands it out: shared, and built from its
// name and 19 values in a fixed order.
#pragma once
#include <memory>
#include <vector>

#include "KyrUnicodeString.h"

class DibStdToleranceDescription {
public:
    DibStdToleranceDescription() = default;
    DibStdToleranceDescription(const KyrUnicodeString& name, int type, int separ1, int separ2, double symbolH,
                               int sepTo1, int sepTo2, int sepTo3, int trailing, int fractLine, int ptOnValue,
                               int anchorPt, double intX, double intY, double extX, double extY, int mergeSame,
                               int showNull, double scale, double dispFact);

    KyrUnicodeString name;
    int type = 0;
    int separ[2] = {0, 0};
    double symbolH = 0.0;
    int sepTo[3] = {0, 0, 0};
    int trailing = 0;
    int fractLine = 0;
    int ptOnValue = 0;
    int anchorPt = 0;
    double intX = 0.0;
    double intY = 0.0;
    double extX = 0.0;
    double extY = 0.0;
    int mergeSame = 0;
    int showNull = 0;
    double scale = 0.0;
    double dispFact = 0.0;
};

typedef std::shared_ptr<const DibStdToleranceDescription> DibStdToleranceDescriptionShared;
typedef std::vector<DibStdToleranceDescriptionShared> DibStdToleranceDescriptionSeq;
