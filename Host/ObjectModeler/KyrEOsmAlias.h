// The object modeler's base of alias extensions: it answers KyrIAlias with the host's default name of the extended
// object (a feature's name, else its late type, else its class name); setting an alias is the derived extensions'.
#pragma once
#include "KyrIAlias.h"

class KyrEOsmAlias : public KyrIAlias {
    KyrDeclareClass;

public:
    KyrEOsmAlias() = default;
    KyrUnicodeString GetAlias() override;
    // The base keeps no alias.
    void SetAlias(const KyrUnicodeString&) override {}
};
