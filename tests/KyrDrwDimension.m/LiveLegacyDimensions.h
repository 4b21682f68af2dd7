// The live dimension elements of a legacy model: elements alive whose entity's plug is a legacy dimension.
#pragma once
#include <vector>

#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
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

// The numbers of the legacy model's dimension elements still alive.
inline std::vector<int> LiveDimensionElements(KyrvaModel* legacy) {
    std::vector<int> live;
    for (int number : legacy->Numbers())
        if (legacy->GetElement(number)->alive && legacy->GetElement(number)->lateType == KyrLgcDimensionType)
            live.push_back(number);
    return live;
}

// The number of the legacy element the dimension links, 0 when none.
inline int LinkedElement(KyrBaseUnknown* dimension) {
    KyrILinkableObject_var linked;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension), linked);
    KyrILgcDimension_var element(linked.get());
    return element ? element->GetJele() : 0;
}
