// The annotation modeler's base of the settings providers of containers: it keeps, after its own members, the
// analysis mode and five colours (red, green, blue) that a derived provider sets in its constructor, and answers
// the queries from them: the first colour for dangling annotations, the second for isolated dimensions, the third
// for driving dimensions, the fourth for fake dimensions; the fifth is kept for the host's own displays. Until set
// the mode is 0 and every colour black.
#pragma once
#include "KyrIAnnSettingsProvider.h"

class KyrAnnSettingsProviderAdapter : public KyrIAnnSettingsProvider {
public:
    KyrAnnSettingsProviderAdapter() = default;
    ~KyrAnnSettingsProviderAdapter() override = default;

    HRESULT GetAnnAnalysisMode(int& mode) override;
    HRESULT SetAnnAnalysisMode(int mode) override;
    HRESULT GetColorDanglingAnnotation(int& red, int& green, int& blue) override;
    HRESULT GetColorIsolatedDimension(int& red, int& green, int& blue) override;
    HRESULT GetColorDrivingDimension(int& red, int& green, int& blue) override;
    HRESULT GetColorFakeDimension(int& red, int& green, int& blue) override;

    // Colour index 0 to 4, in the adapter's order: S_OK; E_INVALIDARG, outputs untouched, for another index.
    HRESULT GetColor(int index, int& red, int& green, int& blue) const;

protected:
    HRESULT Answer(int index, int& red, int& green, int& blue) const;

    int _analysisMode = 0;
    int _colors[5][3] = {};
};
