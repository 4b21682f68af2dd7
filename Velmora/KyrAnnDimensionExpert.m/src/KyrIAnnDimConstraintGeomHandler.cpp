/*
 * Defines the identifiers of two interfaces, the constraint geometry handler and the geometry
 * connection, and passes each to KyrImplementInterface together with its interface class.
 */
#include "KyrIAnnDimConstraintGeomHandler.h"

#include "KyrIAnnGeometryConnection.h"

const KyrIID IID_KyrIAnnDimConstraintGeomHandler = {
    0x92BD673F, 0xB1B5, 0x48E6, {0xA2, 0x3B, 0x0A, 0xFB, 0x70, 0x23, 0x73, 0x06}};
KyrImplementInterface(KyrIAnnDimConstraintGeomHandler, IID_KyrIAnnDimConstraintGeomHandler);

const KyrIID IID_KyrIAnnGeometryConnection = {
    0x3f6a2c18, 0x8e51, 0x4d97, {0xa4, 0x0b, 0x71, 0xc5, 0x2e, 0x9d, 0x06, 0xb3}};
KyrImplementInterface(KyrIAnnGeometryConnection, IID_KyrIAnnGeometryConnection);
