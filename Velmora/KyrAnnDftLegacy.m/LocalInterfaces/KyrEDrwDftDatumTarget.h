// The host's datum target ("DftDatumTarget") through the drafting datum-target interface: its upper and lower
// texts as sub-texts 1 and 2, read and written as the feature's wide strings, and its diameter flag.
#pragma once
#include "KyrDrwSimpleTextDummyAdapter.h"
#include "KyrIDrwDatumTarget.h"

class KyrEDrwDftDatumTarget : public KyrDrwSimpleTextDummyAdapter, public KyrIDrwDatumTarget {
    KyrDeclareClass;

public:
    KyrIDrwSubText_var GetSubText(int index) override;
    void SetUpText(const KyrUnicodeString& text) override;
    void SetLowText(const KyrUnicodeString& text) override;
    void SetDiameter(int diameter) override;
    // Empty when the feature cannot give the text.
    KyrUnicodeString GetUpText() override;
    KyrUnicodeString GetLowText() override;
    // 0 when the feature cannot give it.
    int GetDiameter() override;
};
