/*
 * Defines the shared mode texts; the CstMode_ texts spell their own names, the KyrCstVal_ ones do
 * not.
 */
#include "KyrCstModes.h"

const KyrUnicodeString KyrCstVal_Mode_Constrained("Constrained");
const KyrUnicodeString KyrCstVal_Mode_Measured("Measured");
const KyrUnicodeString CstMode_ERROR("CstMode_ERROR");
const KyrUnicodeString CstMode_Signed("CstMode_Signed");
