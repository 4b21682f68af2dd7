// The plane in which the records of a constraint-driven distance are matched to the constraint's sides.
#pragma once
#include "KyrAnnAnnotable.h"
#include "KyrAnnVersionServices.h"
#include "KyrMathPlane.h"

// The first parent's view plane; in true 3D (measuring mode 5) the plane common to the 3D geometries of both
// parents, each placed by its assembly and aligned transformations, turned to face the view. The view plane is
// kept when the parents share no plane.
KyrMathPlane KyrDrwDimSideMatchingPlane(int measuringMode, const KyrAnnAnnotable& first,
                                        const KyrAnnAnnotable& second, const KyrAnnConfiguration& configuration);
