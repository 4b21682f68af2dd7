// The sketch editor of the drafting views ("View") as the dimension creation uses it, answered only when the
// session asks for it. Its edition is the view's own sketch edit mode (KyrISketch): BeginEdition opens it,
// EndEdition closes it and the state query answers it; each call is recorded.
#pragma once
#include <string>
#include <vector>

#include "KyrSmartPtr.h"

struct TestViewSketchData {
    bool sketch = false;                      // whether the views answer their sketch editor
    std::vector<std::string> calls;           // "BeginEdition", "EndEdition", "RefreshEditor", in order
    int solves = 0;                           // the evaluations asked (Solve)
    KyrBaseUnknown_var horizontal, vertical;  // the axis elements it answers (none by default)
};

namespace TestViewSketch {
void Attach();
TestViewSketchData& Data();
}  // namespace TestViewSketch
