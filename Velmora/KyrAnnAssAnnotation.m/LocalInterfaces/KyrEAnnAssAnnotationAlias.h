// The name of a 3D annotation: its property "Alias", the host's default name when that cannot be read.
#pragma once
#include "KyrEOsmAlias.h"

class KyrEAnnAssAnnotationAlias : public KyrEOsmAlias {
    KyrDeclareClass;

public:
    void SetAlias(const KyrUnicodeString& alias) override;
    KyrUnicodeString GetAlias() override;
};
