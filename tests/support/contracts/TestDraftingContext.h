// Where a dimension is placed until annotations answer their view themselves: the session's dimensions answer
// KyrIAnnEltInContext with their view, or with a context a test places them in.
#pragma once
#include "KyrBaseUnknown.h"

namespace TestDraftingContext {
// Makes the session's dimensions (or the features of another late type) answer KyrIAnnEltInContext.
void Attach(const char* lateType = "DrwDimension");
// The context the dimension answers in place of its view; null gives the view back.
void PlaceIn(KyrBaseUnknown* dimension, KyrBaseUnknown* context);
// Whether the dimension answers KyrIAnnEltInContext at all (it does until a test says otherwise).
void SetAnswered(KyrBaseUnknown* dimension, bool answered);
}  // namespace TestDraftingContext
