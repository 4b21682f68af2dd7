/*
 * Defines the interface ID of the template library access and implements the interface under it.
 */
#include "KyrIDifTemplateLibraryAccess.h"

const KyrIID IID_KyrIDifTemplateLibraryAccess = {
    0xdb674e37, 0x616b, 0x47d9, {0xae, 0x7e, 0xed, 0x59, 0xf5, 0x9a, 0xe4, 0xe9}};
KyrImplementInterface(KyrIDifTemplateLibraryAccess, IID_KyrIDifTemplateLibraryAccess);
