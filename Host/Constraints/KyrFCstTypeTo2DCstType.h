// The 2D constraint type of a constraint type code, as the sketcher's analysis takes it.
#pragma once

// The stand-in's sketcher numbers its 2D types as the constraint types: the code itself.
int KyrFCstTypeTo2DCstType(int constraintType);
