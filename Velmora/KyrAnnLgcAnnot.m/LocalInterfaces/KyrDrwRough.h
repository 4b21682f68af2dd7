// The legacy roughness symbol ("DrwRough") through the roughness interface: a simple text whose roughness type,
// contact area, mode and inversion are read; every change is refused.
#pragma once
#include "KyrDrwSimpleText.h"
#include "KyrIDrwRough.h"

class KyrDrwRough : public KyrDrwSimpleTextAdapter, public virtual KyrIDrwRough {
    KyrDeclareClass;

public:
    // "AnnRoughnessSymbol".
    KyrString GetType() override;
    void SetRoughType(int type) override;
    int GetRoughType() override;
    void SetRoughContact(int contact) override;
    int GetRoughContact() override;
    void SetRoughMode(int mode) override;
    int GetRoughMode() override;
    void SetText(int index, const KyrUnicodeString& text) override;
    HRESULT SetRoughInvert(int invert) override;
    HRESULT GetRoughInvert(int* invert) override;
    // A roughness symbol has no scoring of its own: 0.
    int GetGlobalTextScoring() override;
};
