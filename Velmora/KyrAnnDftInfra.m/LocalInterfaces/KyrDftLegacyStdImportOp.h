// The operation that converts a legacy drafting standard into the current standard of a drawing container and
// applies it to the container's annotations.
#pragma once
#include "KyrDftStdImportOp.h"

class KyrDftLegacyStdImportOp : public KyrDftStdImportOp {
public:
    explicit KyrDftLegacyStdImportOp(KyrIContainer* container) : KyrDftStdImportOp(container) {}
};
