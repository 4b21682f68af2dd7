/*
 * Defines the mediator interface's identifier; the header's extern declaration gives this const
 * external linkage.
 */
#include "KyrIPrdLinkableObjectMediator.h"

const KyrIID IID_KyrIPrdLinkableObjectMediator = {0x3c71a2e4, 0x5d08, 0x4b93, {0x8e, 0x21, 0x6a, 0xf4, 0x0b, 0x97, 0xc5, 0x12}};
KyrImplementInterface(KyrIPrdLinkableObjectMediator, IID_KyrIPrdLinkableObjectMediator);
