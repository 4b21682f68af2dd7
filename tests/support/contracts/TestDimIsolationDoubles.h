// A double of the dimension's own annotation isolation (KyrIAnnIsolate), on "DrwDimension": it records its calls
// in the session's call journal and answers what the test set; it never calls back into the library.
#pragma once
#include <functional>
#include <vector>

#include "KyrIAnnIsolate.h"

struct TestDimLocalData {
    std::function<void()> onIsolate;  // run by KyrIAnnIsolate::Isolate
    HRESULT isolate = S_OK;  // KyrIAnnIsolate::Isolate
    std::vector<int> isolateModes;
    bool answersIsolate = true;  // whether the dimension answers KyrIAnnIsolate
};

namespace TestDimIsolationDoubles {
// Puts the double in place of what the session's dimensions answer for the annotation isolation.
void Attach();
TestDimLocalData& Of(KyrBaseUnknown* dimension);
}  // namespace TestDimIsolationDoubles

class TestDimAnnIsolate : public KyrIAnnIsolate {
public:
    HRESULT Isolate(int mode) override;
};
