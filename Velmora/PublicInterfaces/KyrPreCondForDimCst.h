// The precondition of dimension constraints, looked up by name by the host: 1 for an annotation dimension that
// acts as a constraint (constrained), else 0.
#pragma once

class KyrBaseUnknown;

extern "C" {
int KyrPreCondForDimCst(KyrBaseUnknown* object);
}
