// The character-graphism description of a legacy standard (type "CHARACTER_GRAPHISM"): eleven typed fields of
// text settings tied to a legacy font, loaded from the legacy standard by name.
#pragma once
#include "KyrDrwStdDescription.h"

class KyrDrwGraphDescr : public KyrDrwStdDescription {
public:
    // Field positions, 1 to 11.
    enum Field { GNMGRC = 1, GPOLCA, GCHASS, GHAUCA, GHTFLA, GVALRA, GLARCA, GHAUTE, GTAUHO, GANGIN, GSPICA,
                 FieldCount = GSPICA };

    KyrDrwGraphDescr();

    int CheckConsistency() override;
    // Character graphisms are written by the legacy standard's CreateLegacyFont: reports a check, answers 0.
    int CreateDescriptionInModel() override;
    int LoadDescriptionFromModel() override;
    const char* Type() const override { return "CHARACTER_GRAPHISM"; }
    // Not provided: reports a check and answers an empty name (0).
    KyrUnicodeString Name() override;
    int GetFieldStrings(const char* field, KyrUnicodeString& displayName, KyrUnicodeString& comment) override;
};
