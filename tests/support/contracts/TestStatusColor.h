// The status colour of a dimension ("DrwDimension", KyrIAnnStatusProperties) as its display reads it: each
// dimension answers the colour a test gave it, S_OK; a dimension without one answers E_FAIL (no colour applies).
#pragma once
#include "KyrIAnnStatusProperties.h"

class TestStatusColor : public KyrIAnnStatusProperties {
  public:
    HRESULT NotifyStatusColorChanged() override { return S_OK; }
    HRESULT GetStatusColor(int& red, int& green, int& blue) override;

    // Makes the dimensions of the session answer it.
    static void Attach();
    // The colour a dimension answers from now on.
    static void Set(KyrBaseUnknown* dimension, int red, int green, int blue);
};
