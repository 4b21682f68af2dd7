// The owning annotation dimension of a dimensional data set: the data set's father's father, when it answers
// KyrIAnnDimension.
#pragma once
#include <functional>

#include "KyrIAnnDimension.h"

// Null when a link is missing; missing (when given) is told which: 1 no KyrISpecObject, 2 no father, 3 no
// grandparent annotation dimension.
KyrIAnnDimension_var KyrDataSetOwningDimension(KyrBaseUnknown* dataSet,
                                               const std::function<void(int missingLink)>& missing = nullptr);
