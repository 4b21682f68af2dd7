// The operation that carries a drawing container's annotations over when its drafting standard is replaced:
// before the replacement it records what the annotations depend on in the standard that goes (thicknesses,
// cumulated-text settings, parent name, welding displays, custom frames of old standards); after it, it
// converts the annotations to the new standard.
#pragma once
#include <cwchar>

#include "KyrDftFrameDictionary.h"
#include "KyrDftStdImportOp.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrUnicodeString.h"

class KyrDftLegacyStdImportOp : public KyrDftStdImportOp {
public:
    // The number of previous line thicknesses recorded, and the value of one the standard did not give.
    static constexpr int kThicknessCount = 62;
    static constexpr double kMissingThickness = -1.0;

    explicit KyrDftLegacyStdImportOp(KyrIContainer* container);
    ~KyrDftLegacyStdImportOp() override;

    HRESULT BeforeImport() override;
    HRESULT AfterImport() override;

    // The 1-based index of the recorded previous thickness nearest to the thickness (ties to the lower index;
    // missing entries other than the first never chosen).
    int NearestValueIndex(double thickness) const;

private:
    HRESULT UpdateDimension(KyrIDrwDimDimension_var dimension, KyrUnicodeString previousParent);
    HRESULT UpdateCumulatedSystem(KyrIDrwDimSystem* system);

    double _previousThicknesses[kThicknessCount];
    int _previousCumulatedReference = 0;
    int _previousAnnotationVersion = 0;
    double _previousCumulatedPosition = 0.0;
    wchar_t* _previousParentName = nullptr;
    KyrDftFrameDictionary _previousFrames;
    KyrUnicodeString _previousWeldingDisplay;
    KyrUnicodeString _previousStaggeredDisplay;
};
