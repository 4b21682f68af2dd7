/*
 * Gives legacy tests a fresh current model and ways to put dimensions and texts in it. SetUp must
 * run first, since the model pointer is null until then.
 */
#include "LgcTest.h"

#include "LgcDimensionFactory.h"

void LgcTest::SetUp() {
    VelmoraTest::SetUp();
    model = KyrvaModel::Create("Drawing");
    KyrvaModel::SetCurrent(model);
}

KyrAnnDescription LgcDistanceDescription() {
    KyrAnnDescription description(0);
    // The third point is the middle of the first two, (25, 10), and the sixth that of the fourth
    // and fifth, (25, 0).
    KyrMathPoint2D points[7] = {{0, 10}, {50, 10}, {25, 10}, {0, 0}, {50, 0}, {25, 0}, {0, 0}};
    description.SetPoints(points);
    description.SetValue(50.0);
    description.SetStringValue("50");
    description.SetLgcValuePosition(KyrMathPoint2D(20, 11));
    return description;
}

KyrBaseUnknown_var LgcTest::MakeDimension(const KyrAnnDescription& description) {
    return LgcDimensionFactory::CreateLgcDimension(Container(), description);
}

KyrLgcElement* LgcTest::ElementOf(KyrBaseUnknown* component) {
    KyrvaEntity* entity = GetKyrvaEntity(component);
    return entity ? entity->GetElement() : nullptr;
}

KyrBaseUnknown_var LgcTest::MakeText(const char* text, double x, double y) {
    KyrLgcElement& element = model->CreateElement(KyrLgcTextType);
    // The string goes in slot 1, and a null text is stored as an empty one.
    element.texts[1] = text ? text : "";
    element.anchor = {x, y};
    return KyrBaseUnknown_var(model->GetEntity(element.number)->GetPlug());
}
