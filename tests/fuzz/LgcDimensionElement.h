// A legacy dimension element of a fuzz target: made through the legacy dimension factory from a description of a
// horizontal distance of 50 in a legacy model of its own, made current, with its dimension interface and the
// legacy element the stand-in keeps for it.
#pragma once
#include <string>

#include "FuzzCheck.h"
#include "KyrAnnDescription.h"
#include "KyrILgcDimension.h"
#include "KyrUnicodeString.h"
#include "KyrvaModel.h"
#include "LgcDimensionFactory.h"

struct FuzzLgcDimension {
    static KyrAnnDescription Description(const std::string& valueText) {
        KyrAnnDescription description(0);
        KyrMathPoint2D points[7] = {{0, 10}, {50, 10}, {25, 10}, {0, 0}, {50, 0}, {25, 0}, {0, 0}};
        description.SetPoints(points);
        description.SetValue(50.0);
        description.SetStringValue(KyrUnicodeString(valueText));
        description.SetLgcValuePosition(KyrMathPoint2D(20, 11));
        return description;
    }

    explicit FuzzLgcDimension(const std::string& valueText = "50") {
        model = KyrvaModel::Create("Drawing");
        KyrvaModel::SetCurrent(model);
        component = LgcDimensionFactory::CreateLgcDimension(model->GetContainer(), Description(valueText));
        FUZZ_REQUIRE(component != nullptr);
        dimension = KyrILgcDimension_var(component.get());
        FUZZ_REQUIRE(dimension != nullptr);
        KyrvaEntity* entity = GetKyrvaEntity(component);
        element = entity ? entity->GetElement() : nullptr;
        FUZZ_REQUIRE(element && element->textElement > 0);
    }
    KyrLgcElement* Text() { return model->GetElement(element->textElement); }

    KyrvaModel* model = nullptr;
    KyrBaseUnknown_var component;
    KyrILgcDimension_var dimension;
    KyrLgcElement* element = nullptr;
};
