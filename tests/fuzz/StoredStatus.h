// The stored analysis codes ("StatusAttr") of a feature as a plain list, empty when it has none.
#pragma once
#include <vector>

#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"

inline std::vector<int> StoredStatus(const KyrISpecObject_var& feature) {
    std::vector<int> list;
    KyrISpecAttribute_var status = KyrAdopt(feature->GetAttribute("StatusAttr"));
    if (status)
        for (int i = 1; i <= status->GetListSize(); ++i) list.push_back(status->GetInteger(i));
    return list;
}
