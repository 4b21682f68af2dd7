/*
 * Defines the factory's identifier and interface plumbing; making a connector is left to
 * implementers.
 */
#include "KyrIAnnBaseConnectorFactory.h"

const KyrIID IID_KyrIAnnBaseConnectorFactory = {
    0x03d54442, 0x527e, 0x4bce, {0xa5, 0x16, 0x09, 0x8f, 0xd2, 0x5d, 0x42, 0xab}};
KyrImplementInterface(KyrIAnnBaseConnectorFactory, IID_KyrIAnnBaseConnectorFactory);
