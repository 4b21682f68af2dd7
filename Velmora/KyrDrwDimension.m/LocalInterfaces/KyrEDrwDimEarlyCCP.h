// The copy and paste of a dimension early object ("KyrDrwDimensionEarly"): once pasted, a constraint left in
// another container is unlinked, and a geometry connection is taken for a copy in the paste.
#pragma once
#include "ObjectCCP_EARLYSPEC.h"

class KyrEDrwDimEarlyCCP : public ObjectCCP_EARLYSPEC {
    KyrDeclareClass;

public:
    int Update(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
               KyrListValKyrBaseUnknown_var* objects) override;
};
