// Keeps a dimension's references to the number-format and tolerance descriptions of its drafting standard sound
// across a copy: the names are copied from one dimension onto another, and the stored positions are checked
// against a standard.
#pragma once
#include "KyrIDrwDimDimension.h"

class KyrISpecObject;
class KyrIAnnotationStandard;

class KyrDrwDimCCPServices {
public:
    // Copies the tolerance-description names and number-format labels of the source's value onto the target's
    // (the main part, and the dual part when both display their dual value), so that the target resolves them in
    // its own standard. Nothing for a null dimension.
    static void ApplyDescriptions(const KyrIDrwDimDimension_var& source, const KyrIDrwDimDimension_var& target);
    // Checks every stored description position of a drafting dimension against the counts of the standard
    // (null: the standard of the feature's drawing). S_OK, E_FAIL for a position beyond its family, E_UNEXPECTED
    // after a failed check. Anything that is not a drafting dimension passes.
    static HRESULT CheckDescriptions(KyrISpecObject* feature, KyrIAnnotationStandard* standard);

    KyrDrwDimCCPServices() = delete;
};
