// The drafting dimension-model interface on an annotation dimension: every operation fails.
#pragma once
#include "KyrIDrwDrwDimMdl.h"

class KyrEDrwDrwDimMdlAnnDimension : public KyrIDrwDrwDimMdl {
    KyrDeclareClass;

public:
    HRESULT GetGenDimInfo(KyrIDftGenDimInfo*&) override { return E_FAIL; }
    HRESULT SetGenDimInfo(KyrIDftGenDimInfo*) override { return E_FAIL; }
    // Nulls the output.
    HRESULT GetLgcDimension(KyrILgcDimension_var& element) override;
    // Reports "Not yet implemented".
    HRESULT SwapRadDiam() override;
    HRESULT TransferToView(KyrBaseUnknown*) override { return E_FAIL; }
    HRESULT RequestPointBuild() override { return E_FAIL; }
    HRESULT ApplyBuildFlag() override { return E_FAIL; }
    HRESULT SetBuildFlag(int) override { return E_FAIL; }
    HRESULT GetBuildFlag(int*) override { return E_FAIL; }
};
