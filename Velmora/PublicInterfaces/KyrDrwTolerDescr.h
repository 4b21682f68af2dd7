// The tolerance description of a standard (type "TOLERANCE"): 20 typed fields whose names begin with "Tol",
// telling how the tolerance of a value is written.
#pragma once
#include "KyrDrwStdDescription.h"

class KyrDrwTolerDescr : public KyrDrwStdDescription {
public:
    // Field positions, 1 to 20.
    enum Field {
        TolName = 1,
        TolType,
        TolSepar_1,
        TolSepar_2,
        TolSymbolH,
        TolSepTo_1,
        TolSepTo_2,
        TolSepTo_3,
        TolTrailing,
        TolFractLine,
        TolPtOnValue,
        TolAnchorPt,
        TolIntX,
        TolIntY,
        TolExtY,
        TolExtX,
        TolMergeSame,
        TolShowNull,
        TolScale,
        TolDispFact,
        FieldCount = TolDispFact
    };

    KyrDrwTolerDescr();

    int CheckConsistency() override;
    int CreateDescriptionInModel() override;
    int LoadDescriptionFromModel() override;
    const char* Type() const override { return "TOLERANCE"; }
    KyrUnicodeString Name() override;
    int GetFieldStrings(const char* field, KyrUnicodeString& displayName, KyrUnicodeString& comment) override;
};
