// Registration entries of the legacy annotation container module.
#include "Extension_AnnotationStandard.h"
#include "Extension_LgcDimension.h"
#include "Extension_LgcDimensionSystem.h"
#include "KyrDrwMappingTable.h"
#include "KyrEDrwMappingTableLifeCycleObject.h"
#include "KyrELgcTextNewDuplicate.h"
#include "KyrVelmoraModules.h"

KyrRegModule KyrAnnLgcContainerModule() {
    // Static because the answer holds a pointer to the table, which must outlive the call.
    static const KyrRegEntry entries[] = {
        KyrBOAEntry(KyrIAnnotationStandard, Extension_AnnotationStandard, "LgcAnndCont"),
        KyrBOAEntry(KyrIDrwMappingTable, KyrDrwMappingTable, "LgcAnndCont"),
        KyrBOAEntry(LifeCycleObject, KyrEDrwMappingTableLifeCycleObject, "DrwMappingTable"),
        KyrBOAEntry(KyrILgcDimension, Extension_LgcDimension, "Kyr_98_2"),
        KyrBOAEntry(KyrILgcDimensionSystem, Extension_LgcDimensionSystem, "Kyr_98_3"),
        KyrBOAEntry(KyrINewDuplicate, KyrELgcTextNewDuplicate, "Kyr_98_1"),
        KyrInterfaceEntry(KyrILgcDimensionSystem),
    };
    // The count is computed from the table, so a new entry needs no other change here. The type
    // name in an entry has to match the one its class was implemented with, such as Kyr_98_2 for
    // Extension_LgcDimension.
    return {"KyrAnnLgcContainer.m", entries, sizeof entries / sizeof entries[0]};
}
