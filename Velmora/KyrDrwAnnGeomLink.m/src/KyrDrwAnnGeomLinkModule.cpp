// Registration entries of the geometry-link module.
#include "KyrAnnSelectionSetFacade.h"
#include "KyrEAnnGeometryConnection.h"
#include "KyrEAnnGeometryConnectionBreakExternal.h"
#include "KyrEAnnGeometryConnectionLifeCycleObject.h"
#include "KyrEAnnGeometryConnectionNavFilter.h"
#include "KyrIAnnSelectionSetFacade.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrDrwAnnGeomLinkModule() {
    static const KyrRegEntry entries[] = {
        KyrInterfaceEntry(KyrIAnnSelectionSetFacade),
        // Its creation function answers null: only s_CreateInstance makes a facade.
        KyrRegEntry{KyrRegImplementation, "KyrAnnSelectionSetFacade", "KyrIAnnSelectionSetFacade",
                    &KyrIAnnSelectionSetFacade::ClassId(), "KyrAnnSelectionSetFacade",
                    "CreateBOAKyrIAnnSelectionSetFacadeKyrAnnSelectionSetFacade", &KyrAnnSelectionSetFacade::MetaObject,
                    nullptr, &KyrCastTo<KyrIAnnSelectionSetFacade, KyrAnnSelectionSetFacade>},
        KyrBOAEntry(KyrIAnnGeometryConnection, KyrEAnnGeometryConnection, "AnnGeometryConnection"),
        KyrBOAEntry(KyrIBreakExternal, KyrEAnnGeometryConnectionBreakExternal, "AnnGeometryConnection"),
        KyrBOAEntry(LifeCycleObject, KyrEAnnGeometryConnectionLifeCycleObject, "AnnGeometryConnection"),
        KyrBOAEntry(KyrINavigateFilter, KyrEAnnGeometryConnectionNavFilter, "AnnGeometryConnection"),
    };
    return {"KyrDrwAnnGeomLink.m", entries, sizeof entries / sizeof entries[0]};
}
