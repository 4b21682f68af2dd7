// The isolation of a drafting dimension ("DrwDimension"): it freezes what its geometry links decide, cuts the
// links, marks the dimension isolated, rebuilds it and, when it no longer looks as before, writes the saved look
// back and falls back on the dimension's own annotation isolation.
#pragma once
#include "KyrIIsolate.h"

class KyrDrwDimIsolate : public KyrIIsolate {
    KyrDeclareClass;

public:
    HRESULT Isolate(int mode) override;
};

// The steps of the isolation, each given the extension object (so any of its interfaces of the dimension).
namespace KyrDrwDimIsolateSteps {
// S_OK when the connectors can be isolated, E_FAIL when the links must be deleted instead.
HRESULT CheckRegularIsolation(KyrBaseUnknown* ext);
// The visibility of the extension lines as the isolation compares it (the legacy element's flags mended in for
// dimensions older than 51500); S_OK.
HRESULT GetExtensionLineVisibility(KyrBaseUnknown* ext, int& left, int& right);
// A measuring direction given by a connector becomes a fixed angle.
HRESULT FreezeMeasuringDirection(KyrBaseUnknown* ext, bool checkFailed);
// The limiting elements of a partial dimension go when the check failed or one is a connector of kind 1.
HRESULT DropLimitingElements(KyrBaseUnknown* ext, bool checkFailed);
// An angle dimension takes the sector that reproduces its value and points before isolation.
HRESULT RecoverAngleSector(KyrBaseUnknown* ext, double oldValue);
}  // namespace KyrDrwDimIsolateSteps
