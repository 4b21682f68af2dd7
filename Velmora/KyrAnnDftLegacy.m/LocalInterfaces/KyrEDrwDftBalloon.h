// The host's balloon ("DftBalloon") through the drafting balloon interface: its text as its one sub-text, and its
// text setter.
#pragma once
#include "KyrDrwSimpleTextDummyAdapter.h"
#include "KyrIDrwBalloon.h"

class KyrEDrwDftBalloon : public KyrDrwSimpleTextDummyAdapter, public KyrIDrwBalloon {
    KyrDeclareClass;

public:
    // Sub-text 1 is the whole text.
    KyrIDrwSubText_var GetSubText(int index) override;
    void SetText(const KyrUnicodeString& text) override;
};
