// The live dimension elements of a legacy model: elements alive whose entity's plug is a legacy dimension.
#pragma once
#include "KyrILgcDimension.h"
#include "KyrLgcElement.h"
#include "KyrvaModel.h"

inline int LiveDimensions(KyrvaModel* legacy) {
    int count = 0;
    for (int number : legacy->Numbers()) {
        KyrvaEntity* entity = legacy->GetEntity(number);
        KyrBaseUnknown* plug = entity ? entity->GetPlug() : nullptr;
        KyrLgcElement* element = legacy->GetElement(number);
        if (element && element->alive && KyrILgcDimension_var(plug)) ++count;
    }
    return count;
}
