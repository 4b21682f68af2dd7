// Makes dimensions the way the dimension factory does: the startup "DrwDimension" of "DraftCatalog.feat"
// instantiated in a drawing, its three early objects created with KyrCreateEarlySpec and joined through the
// feature's dimension-early attribute and the component slots of "DimInst".
#pragma once
#include <vector>

#include "KyrIEarlySpec.h"
#include "KyrISpecObject.h"

class TestDrawing;

struct TestDimension {
    KyrISpecObject_var feature;
    KyrIEarlySpec_var dimensionEarly;
    KyrIEarlySpec_var linesEarly;
    KyrIEarlySpec_var valueEarly;
};

namespace DimensionBuilder {
// A new "DrwDimension" feature without early objects.
KyrISpecObject_var NewBareDimension();
// A new dimension dressed with its three early objects (their emulators give them their initial blocks).
TestDimension NewDimension();
// The same, in the given drawing (one with a drafting standard, say).
TestDimension NewDimension(TestDrawing& drawing);
// The same, left out of the drawing's view when inView is false (to be put in a dimension system, say).
TestDimension NewDimension(TestDrawing& drawing, bool inView);
// A new dimension of the type dressed by the dimension factory's dressing step, on the road of a generated
// dimension without measured object (so without geometry connection), created with strength 3.
TestDimension NewDressedDimension(TestDrawing& drawing, int type, bool inView = true);
// The early objects of a dimension feature, as its attributes link them (null where there is none).
TestDimension DimensionOf(const KyrISpecObject_var& feature);
// A new early object of the type, made the way the host makes one.
KyrIEarlySpec_var NewEarly(const char* typeName);
// Every block name of the early objects of a dimension, per early object.
const std::vector<const char*>& DimensionBlocks();
const std::vector<const char*>& LinesBlocks();
const std::vector<const char*>& ValueBlocks();
// Makes an early object's reference (what KyrISpecObject::GetReference answers for it) the given object.
void SetReference(KyrIEarlySpec* early, KyrBaseUnknown* reference);
// Creates every block the early objects can hold (count 2 for "DimMath").
void CreateAllBlocks(const TestDimension& dimension);
}  // namespace DimensionBuilder
