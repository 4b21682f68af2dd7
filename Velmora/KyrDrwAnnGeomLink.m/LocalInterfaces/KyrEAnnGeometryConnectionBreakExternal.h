// The break of a geometry connection's external links: its components are marked not up to date and its proxy
// link is cut; the components stay.
#pragma once
#include "KyrIBreakExternal.h"

class KyrEAnnGeometryConnectionBreakExternal : public KyrIBreakExternal {
    KyrDeclareClass;

public:
    HRESULT BreakExternal() override;
};
