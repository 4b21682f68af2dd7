// The operation that resets or upgrades the legacy annotation standard of a drawing container, with its mode.
#pragma once
#include "KyrDftStdImportOp.h"

class KyrAnnLgcStdImportOp : public KyrDftStdImportOp {
public:
    KyrAnnLgcStdImportOp(KyrIContainer* container, int mode) : KyrDftStdImportOp(container), _mode(mode) {}
    int GetMode() const { return _mode; }

private:
    int _mode;
};
