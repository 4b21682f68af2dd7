// The operation that resets or upgrades the legacy annotation standard of a drawing container, with its mode
// (1 asks for a reset before the upgrade).
#pragma once
#include "KyrDftStdImportOp.h"

class KyrAnnLgcStdImportOp : public KyrDftStdImportOp {
public:
    KyrAnnLgcStdImportOp(KyrIContainer* container, int mode) : KyrDftStdImportOp(container), _mode(mode) {}
    int GetMode() const { return _mode; }

    // Does nothing.
    HRESULT BeforeImport() override { return S_OK; }
    // Resets (mode 1) and upgrades the legacy annotation standard of the container.
    HRESULT AfterImport() override;

private:
    int _mode;
};
