// The mode texts of a constraint of the constraint modeler: driving (constrained), measured, and the answer of
// an object that has no constraint; and the sign-mode text of a dimensional constraint.
#pragma once
#include "KyrUnicodeString.h"

extern const KyrUnicodeString KyrCstVal_Mode_Constrained;
extern const KyrUnicodeString KyrCstVal_Mode_Measured;
extern const KyrUnicodeString CstMode_ERROR;
extern const KyrUnicodeString CstMode_Signed;
