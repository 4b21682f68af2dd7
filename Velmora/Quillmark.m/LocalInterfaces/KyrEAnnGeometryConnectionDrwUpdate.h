// The drawing-update composites: a geometry connection depends on its connected geometries, a drafting
// constraint on its constrained geometries (elements 3, 2 and 1, in that order), each kept when it is itself an
// observable of the drawing update. A constraint depends on them under protocol 2 only.
#pragma once
#include "KyrCompDrwUpdateAdapter.h"

class KyrEAnnGeometryConnectionDrwUpdate : public KyrAnnDrwUpdateAdapter {
    KyrDeclareClass;

public:
    // Its connected elements that are observables; empty without connection or with a count outside 1 to 3.
    KyrListValKyrISpecObject_var GetListDependencies() override;
    // Keeps the list: S_OK.
    HRESULT FilterDependencies(KyrListValKyrBaseUnknown_var& dependencies) override;
};

class KyrEDrwConstraintDrwUpdate : public KyrAnnDrwUpdateAdapter {
    KyrDeclareClass;

public:
    KyrListValKyrISpecObject_var GetListDependencies() override;
    // Protocol 1 empties the list, 2 keeps it: S_OK; an unreadable or unexpected protocol: E_UNEXPECTED.
    HRESULT FilterDependencies(KyrListValKyrBaseUnknown_var& dependencies) override;
};
