// The sketch editor of the drafting views ("View") as the dimension creation uses it, answered only when the
// session asks for it: an edition state that BeginEdition sets to 1 and EndEdition to 0, each call recorded.
#pragma once
#include <string>
#include <vector>

struct TestViewSketchData {
    bool sketch = false;  // whether the views answer their sketch editor
    int editionState = 0;
    std::vector<std::string> calls;  // "BeginEdition", "EndEdition", in order
    int solves = 0;                  // the evaluations asked (Solve)
};

namespace TestViewSketch {
void Attach();
TestViewSketchData& Data();
}  // namespace TestViewSketch
