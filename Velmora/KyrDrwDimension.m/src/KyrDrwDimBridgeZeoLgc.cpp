// The legacy standard keeps the settings it has: the legacy element is drawn with the description alone.
#include "KyrDrwDimBridgeZeoLgc.h"

void KyrDrwDimBridgeZeoLgc::InitAtCreation(KyrIDrwDimDimension_var, int, int) {}
void KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(const KyrIDrwDimDimension_var&, KyrAnnDescription&) {}
void KyrDrwDimBridgeZeoLgc::ModifyLgcObject(const KyrIDrwDimDimension_var&) {}
