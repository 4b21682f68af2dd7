// A dimension of a fuzz target's drawing, on the dimension contracts, linked to a new empty legacy dimension
// element of the drawing's legacy model, which becomes the current one.
#pragma once
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrILinkableObject.h"
#include "KyrLgcElement.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

struct FuzzLinkedDimension {
    explicit FuzzLinkedDimension(TestDrawing& drawing) {
        AttachDimensionContracts();
        dimension = DimensionBuilder::NewDimension(drawing);
        object = KyrIDrwDimDimension_var(dimension.feature.get());
        FUZZ_REQUIRE(object);
        legacy = drawing.LegacyModel();
        FUZZ_REQUIRE(legacy);
        KyrvaModel::SetCurrent(legacy);
        element = &legacy->CreateElement(KyrLgcDimensionType);
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                 KyrILinkableObject_var(legacy->GetEntity(element->number)->GetPlug()));
    }

    TestDimension dimension;
    KyrIDrwDimDimension_var object;
    KyrvaModel* legacy = nullptr;
    KyrLgcElement* element = nullptr;
};
