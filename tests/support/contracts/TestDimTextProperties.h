// The text properties of a dimension ("DrwDimension", KyrIDrwTextProperties) as its display reads them: whether
// its value is bold, as a test set it (not bold by default). The other properties answer as the interface's
// defaults.
#pragma once
#include "KyrIDrwTextProperties.h"

class TestDimTextProperties : public KyrIDrwTextProperties {
  public:
    HRESULT GetScaleMode(int& mode) override;
    HRESULT SetScaleMode(int) override { return E_NOTIMPL; }
    HRESULT GetFontSize(double& size) override;
    HRESULT SetFontSize(double) override { return E_NOTIMPL; }
    HRESULT GetLineSpacing(double& spacing) override;
    HRESULT SetLineSpacing(double) override { return E_NOTIMPL; }
    HRESULT IsWrapped(int& mode) override;
    HRESULT GetWrappingWidth(double& width) override;
    HRESULT SetWrappingWidth(int, double) override { return E_NOTIMPL; }
    HRESULT GetBold(KyrBoolean& bold) override;

    // Makes the dimensions of the session answer it.
    static void Attach();
    static void SetBold(KyrBaseUnknown* dimension, bool bold);
};
