// The legacy annotation standard of a drawing's legacy annotation container, as the legacy-generation
// annotations give it: its numerical-display and tolerance descriptions are those of the current legacy model.
// Only the description operations answer; the others keep what their callers preset.
#pragma once
#include "KyrIAnnotationStandard.h"

class TestAnnotationStandard : public KyrIAnnotationStandard {
public:
    void SetStandardName(KyrUnicodeString) override {}
    KyrUnicodeString GetStandardName() override { return KyrUnicodeString(); }
    void InitStandard() override {}
    void ReloadStandard() override {}
    void ResetLegacyContext() override {}
    void GetParameter(const KyrLgcStdParameter*, void*, int*, int) override {}
    HRESULT SetParameter(const KyrLgcStdParameter*, const void*) override { return S_FALSE; }
    void SynchronizeFontMapping() override {}
    int CreateLegacyFont(const KyrUnicodeString&, int, double, double, char identifier[9], bool) override;
    void CollectGarbage() override {}
    int GetDescriptionCount(const char* type) override;
    int HasDescription(const char* type, KyrUnicodeString name, int& found) override;
    int GetDescriptionName(const char* type, int index, KyrUnicodeString& name) override;
    int AddDescription(KyrDrwStdDescription*) override { return 0; }
    KyrDrwStdDescription* GetDescriptionAt(const char* type, int index) override;
    KyrDrwStdDescription* GetDescription(const char* type, KyrUnicodeString name) override;
    HRESULT GetProjectElementData(KyrvaEntity*, double**, int*, double**, int*) override { return E_FAIL; }
    bool IsSameProjectElement(const double*, int, const double*, int) override { return false; }
    HRESULT CopyProjectElement(const double*, int, const double*, int) override { return E_FAIL; }
    HRESULT CopyStandard(KyrIAnnotationStandard*, KyrBaseUnknown*) override { return E_FAIL; }
    bool IsFontMappingFlagSet() override { return false; }
    void SetFontMappingFlag() override {}
    HRESULT Activate() override { return S_OK; }

    // Makes the legacy annotation containers ("LgcAnndCont") of the session answer it.
    static void Attach();
};
