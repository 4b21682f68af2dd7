// Reaches the private data of the dimension model from the tests.
#pragma once
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIDrwDimDimensionMdl.h"

struct KyrDrwDimDimensionMdlTestAccess {
    // The multiple-tolerance status the dimension's model keeps, as it is: its getter computes an unknown one
    // (-1) first. -2 when the dimension has no model of the library.
    static int MultiTolStatus(KyrBaseUnknown* dimension) {
        KyrIDrwDimDimensionMdl_var model(dimension);
        auto* own = dynamic_cast<KyrDrwDimDimensionMdl*>(model.get());
        return own ? own->_multiTolStatus : -2;
    }
};
