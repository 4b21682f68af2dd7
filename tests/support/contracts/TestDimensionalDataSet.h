// What the host's dimensional data sets (late type "AnnDimensionalDataSet") answer as geometry connections: their
// components in order as the connected geometries, resolved to themselves.
#pragma once

namespace TestDimensionalDataSet {
void Attach();
}  // namespace TestDimensionalDataSet
