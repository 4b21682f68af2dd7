// What a dimension answers of the view it is placed in until the drafting contexts of views are built: the
// dimension answers KyrIAnnEltInContext with its view, or with a drafting context a test gives it, which answers
// the constraint or parameter of a generated dimension from data the test sets.
#pragma once
#include <vector>

#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDraftingContext.h"

struct TestDraftingContextData {
    HRESULT status = E_FAIL;             // what the generated-dimension operation answers
    KyrBaseUnknown_var answer;           // the object it gives on success
    std::vector<int> versions;           // the annotation versions it was asked with, in order
    std::vector<KyrBaseUnknown*> infos;  // the generated-dimension information it was given (no reference)
};

namespace TestDraftingContext {
// Makes the session's dimensions (or the features of another late type) answer KyrIAnnEltInContext.
void Attach(const char* lateType = "DrwDimension");
// A new drafting context, answering KyrIAnn2DPresentationContext and KyrIAnnDraftingContext.
KyrBaseUnknown_var NewContext();
// The data a context made by NewContext answers (set by the test).
TestDraftingContextData& Of(KyrBaseUnknown* context);
// The context the dimension answers in place of its view; null gives the view back.
void PlaceIn(KyrBaseUnknown* dimension, KyrBaseUnknown* context);
// Whether the dimension answers KyrIAnnEltInContext at all (it does until a test says otherwise).
void SetAnswered(KyrBaseUnknown* dimension, bool answered);
}  // namespace TestDraftingContext
