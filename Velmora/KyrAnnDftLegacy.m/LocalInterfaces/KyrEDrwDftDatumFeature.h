// The host's datum feature ("DftDatumFeature") through the drafting datum-feature interface: its text as its one
// sub-text, and its text setter.
#pragma once
#include "KyrDrwSimpleTextDummyAdapter.h"
#include "KyrIDrwDatumFeature.h"

class KyrEDrwDftDatumFeature : public KyrDrwSimpleTextDummyAdapter, public KyrIDrwDatumFeature {
    KyrDeclareClass;

public:
    // Sub-text 1 is the whole text.
    KyrIDrwSubText_var GetSubText(int index) override;
    void SetText(const KyrUnicodeString& text) override;
};
