#include "KyrDrwSymmetricSystemEngine.h"

KyrDrwSymmetricSystemEngine::KyrDrwSymmetricSystemEngine(const KyrListValKyrBaseUnknown_var& members,
                                                         KyrDrwSystOffsetMode offsetMode, double offset,
                                                         KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                                         int valuePlacementMode)
    : KyrDrwSystemEngine(members, offsetMode, offset, valueAlignment, valueOffset, valuePlacementMode) {
    _systemType = 4;
}

KyrDrwSymmetricSystemEngine::~KyrDrwSymmetricSystemEngine() = default;
