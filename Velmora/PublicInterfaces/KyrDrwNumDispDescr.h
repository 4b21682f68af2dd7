// The numerical-display description of a standard (type "NUMERICAL_DISPLAY"): 34 typed fields whose names
// begin with "ND", telling how a measured value is written.
#pragma once
#include "DibStdUnitDescription.h"
#include "KyrDrwStdDescription.h"

class KyrDrwNumDispDescr : public KyrDrwStdDescription {
public:
    // Field positions, 1 to 34.
    enum Field {
        NDName = 1,
        NDType,
        NDFact,
        NDUnit,
        NDGlobFact,
        NDExise,
        NDSep1000,
        NDFact_1,
        NDSepar_1,
        NDValPos_1,
        NDNulFac_1,
        NDSepPos_1,
        NDSepScl_1,
        NDFact_2,
        NDSepar_2,
        NDValPos_2,
        NDNulFac_2,
        NDSepPos_2,
        NDSepScl_2,
        NDFact_3,
        NDSepar_3,
        NDValPos_3,
        NDNulFac_3,
        NDSepPos_3,
        NDSepScl_3,
        NDNulOther,
        NDResScl,
        NDFinZer,
        NDSepNum,
        NDTypFrac,
        NDSepDen,
        NDOperY,
        NDRestY,
        NDRestX,
        FieldCount = NDRestX
    };

    KyrDrwNumDispDescr();
    // Every field set from the unit description; a null one leaves the fields not set.
    explicit KyrDrwNumDispDescr(const DibStdUnitDescription* unit);

    int CheckConsistency() override;
    int CreateDescriptionInModel() override;
    int LoadDescriptionFromModel() override;
    const char* Type() const override { return "NUMERICAL_DISPLAY"; }
    KyrUnicodeString Name() override;
    int GetFieldStrings(const char* field, KyrUnicodeString& displayName, KyrUnicodeString& comment) override;
};
