/*
 * Defines the interface identifier of KyrIAnnSelectionSetFacade and implements the interface with
 * it.
 */
#include "KyrIAnnSelectionSetFacade.h"

const KyrIID IID_KyrIAnnSelectionSetFacade = {
    0x729606F7, 0x0DCD, 0x4D89, {0xB4, 0x5E, 0x6D, 0xE3, 0x6E, 0x6B, 0x8E, 0xF2}};
KyrImplementInterface(KyrIAnnSelectionSetFacade, IID_KyrIAnnSelectionSetFacade);
