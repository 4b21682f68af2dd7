// A view's 2D sketch constraint ("ConstraintDRW", made by the view's 2D constraint factory) as the object holding a
// dimension's references. It is also the dimension's geometry connection: the library's extension of 2D
// constraints answers that from its elements 1 to 3.
#pragma once
#include <vector>

#include "ConstraintDRW.h"
#include "KyrDMGeometry2D.h"
#include "KyrI2DConstraintFactory.h"
#include "KyrI2DWFGeometry.h"
#include "KyrICst.h"
#include "KyrISpecObject.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"

// Gives the constraint the elements 1, 2 ... in order (at most three), the others none; false when it is no
// constraint, has more elements given than it takes, or refuses one.
inline bool SetSketchConstraintElements(KyrBaseUnknown* constraint, const std::vector<KyrBaseUnknown_var>& elements) {
    KyrICst_var cst(constraint);
    if (!cst || elements.size() > 3) return false;
    for (int index = 1; index <= 3; ++index) {
        const size_t at = static_cast<size_t>(index - 1);
        if (cst->SetCstElement(index, at < elements.size() ? elements[at].get() : nullptr) != S_OK) return false;
    }
    return true;
}

// A measured 2D constraint of the type given in the drawing's view, on the elements given (see above); null when
// the view makes none or an element is refused. The factory asks for a first element: a point of the view stands
// for it until the elements are given.
inline KyrISpecObject_var MakeSketchConstraint(TestDrawing& drawing, int type,
                                               const std::vector<KyrBaseUnknown_var>& elements = {}) {
    KyrI2DConstraintFactory_var factory(drawing.view.get());
    if (!factory) return nullptr;
    auto point = KyrAdopt(new KyrDMPoint2D(KyrMathPoint2D(0.0, 0.0)));
    KyrBaseUnknown_var first(static_cast<KyrI2DWFGeometry*>(point.get()));
    KyrISpecObject_var made(
        factory->CreateConstraint(first.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, type, 0, 0).get());
    if (!made || !SetSketchConstraintElements(made.get(), elements)) return nullptr;
    return made;
}

// The same made in the drawing's container under no view (a constraint that a test places itself).
inline KyrISpecObject_var MakeUnplacedSketchConstraint(TestDrawing& drawing, int type,
                                                       const std::vector<KyrBaseUnknown_var>& elements = {}) {
    KyrSpecContainer* container = KyrSpecContainer::FromComponent(drawing.container.get());
    if (!container) return nullptr;
    auto made = KyrAdopt<KyrMfCst>(new ConstraintDRW("Constraint", type));
    container->AddFeature(made.get());
    KyrISpecObject_var feature(static_cast<KyrSpecObject*>(made.get()));
    if (!SetSketchConstraintElements(feature.get(), elements)) return nullptr;
    return feature;
}
