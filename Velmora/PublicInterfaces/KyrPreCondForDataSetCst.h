// The preconditions of dimensional data sets as constraints, looked up by name by the host. The owning annotation
// dimension of a data set is the father of its father, when that answers KyrIAnnDimension. KyrPreCondForDataSetCst:
// 1 when it exists and is constrained; KyrPreCondForDataSetCst2: 1 when it exists; else 0.
#pragma once

class KyrBaseUnknown;

extern "C" {
int KyrPreCondForDataSetCst(KyrBaseUnknown* object);
int KyrPreCondForDataSetCst2(KyrBaseUnknown* object);
}
