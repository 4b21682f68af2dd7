// The text properties of a dimension ("DrwDimension", KyrIDrwTextProperties) as its display reads them: whether
// its value is bold, as a test set it (not bold by default). The other properties are the host base's.
#pragma once
#include "KyrDrwExtITextProperties.h"

class TestDimTextProperties : public KyrDrwExtITextProperties {
  public:
    HRESULT GetBold(KyrBoolean& bold) override;

    // Makes the dimensions of the session answer it.
    static void Attach();
    // The same for the annotations of another late type.
    static void AttachTo(const char* lateType);
    static void SetBold(KyrBaseUnknown* dimension, bool bold);
};
