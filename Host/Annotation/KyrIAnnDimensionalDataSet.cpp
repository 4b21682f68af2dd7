/*
 * Defines the data set's identifier; the header's inline defaults refuse each operation with
 * E_NOTIMPL.
 */
#include "KyrIAnnDimensionalDataSet.h"

const KyrIID IID_KyrIAnnDimensionalDataSet = {
    0x5e1d1801, 0x180c, 0x4a02, {0x9b, 0x11, 0x00, 0x00, 0x00, 0x18, 0x0c, 0x02}};
KyrImplementInterface(KyrIAnnDimensionalDataSet, IID_KyrIAnnDimensionalDataSet);
