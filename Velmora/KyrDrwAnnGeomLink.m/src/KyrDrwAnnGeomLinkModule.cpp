// Registration entries of the geometry-link module.
#include "Kyr2DAssocSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrE2DAssocSelAnnBaseRef.h"
#include "KyrEAnnGeometryConnection.h"
#include "KyrEAnnGeometryConnectionBreakExternal.h"
#include "KyrEAnnGeometryConnectionLifeCycleObject.h"
#include "KyrEAnnGeometryConnectionNavFilter.h"
#include "KyrEAnnGeometryConnectionProvider.h"
#include "KyrEAnnGeometryConnectionServices.h"
#include "KyrEAnnGeometryConnectionSynchroMediator.h"
#include "KyrEAnnGeometryConnectionSynchronizeExternal.h"
#include "KyrEAnnReferencedGeometryDatum.h"
#include "KyrEAnnReferencedGeometryDatumAnnotableElt.h"
#include "KyrEAnnReferencedGeometryDatumMf3DBehavior.h"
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
        // Made only by the factory: its creation function answers null.
        KyrRegEntry{KyrRegImplementation, "Kyr2DAssocSelection", "KyrI2DAssocSelection",
                    &KyrI2DAssocSelection::ClassId(), "Kyr2DAssocSelection",
                    "CreateBOAKyrI2DAssocSelectionKyr2DAssocSelection", &Kyr2DAssocSelection::MetaObject, nullptr,
                    &KyrCastTo<KyrI2DAssocSelection, Kyr2DAssocSelection>},
        KyrBOAEntry(KyrIAnnBaseReference, KyrE2DAssocSelAnnBaseRef, "Kyr2DAssocSelection"),
        KyrBOAEntry(KyrIAnnGeometryConnection, KyrEAnnGeometryConnection, "AnnGeometryConnection"),
        KyrBOAEntry(KyrIBreakExternal, KyrEAnnGeometryConnectionBreakExternal, "AnnGeometryConnection"),
        KyrBOAEntry(LifeCycleObject, KyrEAnnGeometryConnectionLifeCycleObject, "AnnGeometryConnection"),
        KyrBOAEntry(KyrINavigateFilter, KyrEAnnGeometryConnectionNavFilter, "AnnGeometryConnection"),
        KyrBOAEntry(KyrIAnnGeometryConnectionServices, KyrEAnnGeometryConnectionServices, "AnnGeometryConnection"),
        KyrBOAEntry(KyrIAnnReferencedGeometryDatum, KyrEAnnReferencedGeometryDatum, "AnnReferencedGeometryDatum"),
        KyrBOAEntry(KyrIAnnAnnotableElt, KyrEAnnReferencedGeometryDatumAnnotableElt, "AnnReferencedGeometryDatum"),
        KyrBOAEntry(KyrIMf3DBehavior, KyrEAnnReferencedGeometryDatumMf3DBehavior, "AnnReferencedGeometryDatum"),
        KyrBOAEntry(KyrIAnnGeometryConnectionProvider, KyrEAnnGeometryConnectionProvider, "PCCMemPdmxReference"),
        KyrBOAEntry(KyrIAnnGeometryConnectionSynchroMediator, KyrEAnnGeometryConnectionSynchroMediator,
                    "AnnGeometryConnection"),
        KyrBOAEntry(KyrISynchronizeExternal, KyrEAnnGeometryConnectionSynchronizeExternal, "AnnGeometryConnection"),
    };
    return {"KyrDrwAnnGeomLink.m", entries, sizeof entries / sizeof entries[0]};
}
