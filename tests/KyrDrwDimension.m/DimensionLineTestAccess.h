// Reaches the private representation members of the dimension line from tests.
#pragma once
#include "KyrDrwDimDimensionLine.h"

// The private representation members of the line.
struct KyrDrwDimDimensionLineTestAccess {
    static HRESULT GetRepresentation(KyrDrwDimDimensionLine* line, KyrDrwDimRepresentation& representation) {
        return line->_GetDrwDimRepresentation(representation);
    }
    static HRESULT SetRepresentation(KyrDrwDimDimensionLine* line, KyrDrwDimRepresentation representation) {
        return line->_SetDrwDimRepresentation(representation);
    }
};
