/*
 * Builds dimensions for tests as a feature with three early objects: the dimension's own, its
 * lines and its value. The feature refers to the dimension early through a catalog key, and that
 * early holds the lines as component 1 and the value as component 2 of its DimInst block.
 * NewDimension wires this by hand, while NewDressedDimension lets the factory do it and reads the
 * result back through DimensionOf. Both sides must therefore agree on the key, the block and the
 * component numbers. CreateAllBlocks then fills in the blocks that are still absent.
 */
#include "DimensionBuilder.h"

#include <string>

#include "DimFactorySteps.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"

namespace DimensionBuilder {
// The list is a local static, made on the first call, so the returned reference stays valid for
// later callers.
const std::vector<const char*>& DimensionBlocks() {
    static const std::vector<const char*> blocks = {"DimInst", "DimStyle", "DimCumul"};
    return blocks;
}
const std::vector<const char*>& LinesBlocks() {
    static const std::vector<const char*> blocks = {"DimLine",      "FShortLine", "ExtensionLine", "LeftGapList",
                                                    "RightGapList", "Funnel",     "DimMath"};
    return blocks;
}
const std::vector<const char*>& ValueBlocks() {
    static const std::vector<const char*> blocks = {"DimValInst", "DimValStyle", "DimValCompMain", "DimValCompDual",
                                                    "DimTolMain", "DimTolDual",  "DimValChfFmt"};
    return blocks;
}

// Each object is made in a drawing of its own; the drawing's documents live as long as the session.
KyrISpecObject_var NewBareDimension() {
    return TestDrawing("Dimension").Instanciate("DrwDimension");
}

// The type name serves as the object's name too.
KyrIEarlySpec_var NewEarly(const char* typeName) {
    return KyrCreateEarlySpec(typeName, typeName, TestDrawing("Early").container);
}

TestDimension NewDimension() {
    TestDrawing drawing("Dimension");
    return NewDimension(drawing);
}

TestDimension NewDimension(TestDrawing& drawing) {
    return NewDimension(drawing, true);
}

TestDimension NewDimension(TestDrawing& drawing, bool inView) {
    TestDimension dimension;
    dimension.feature = drawing.Instanciate("DrwDimension", nullptr, inView);
    dimension.dimensionEarly = KyrCreateEarlySpec("KyrDrwDimensionEarly", "DimensionEarly", drawing.container);
    dimension.linesEarly = KyrCreateEarlySpec("KyrDrwDimLinesEarly", "LinesEarly", drawing.container);
    dimension.valueEarly = KyrCreateEarlySpec("KyrDrwDimValueEarly", "ValueEarly", drawing.container);
    KyrISpecAttrAccess_var access(dimension.feature.get());
    KyrISpecObject_var early(dimension.dimensionEarly.get());
    // DimensionOf finds the early object again through this same key.
    access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), early);
    // The block is selected before its components are set, just as DimensionOf selects it before
    // reading them.
    dimension.dimensionEarly->SelectBlock("DimInst");
    dimension.dimensionEarly->SetComponent(dimension.linesEarly.get(), 1, 0, 0);
    dimension.dimensionEarly->SetComponent(dimension.valueEarly.get(), 2, 0, 0);
    return dimension;
}

// Stops at the first link that is absent and returns what it has so far, so callers may get null
// handles: a feature with no early object gives back only the feature.
TestDimension DimensionOf(const KyrISpecObject_var& feature) {
    TestDimension dimension;
    dimension.feature = feature;
    KyrISpecAttrAccess_var access(feature.get());
    if (!access) return dimension;
    // KyrAdopt takes over the reference that the getter returns; a plain handle would add a second
    // one and the object would never be freed. The components below are adopted for the same
    // reason.
    KyrISpecObject_var early =
        KyrAdopt(access->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly()));
    dimension.dimensionEarly = KyrIEarlySpec_var(early.get());
    if (!dimension.dimensionEarly || FAILED(dimension.dimensionEarly->SelectBlock("DimInst"))) return dimension;
    dimension.linesEarly = KyrIEarlySpec_var(KyrAdopt(dimension.dimensionEarly->GetComponent(1)).get());
    dimension.valueEarly = KyrIEarlySpec_var(KyrAdopt(dimension.dimensionEarly->GetComponent(2)).get());
    return dimension;
}

TestDimension NewDressedDimension(TestDrawing& drawing, int type, bool inView) {
    KyrISpecObject_var feature = drawing.Instanciate("DrwDimension", nullptr, inView);
    // The status of Dress is not checked here; if it attaches no early object, the handles
    // DimensionOf returns are null.
    DimFactorySteps::Dress(feature.get(), nullptr, KyrDrwDimType(type), 1, KyrDrwDimStrength(3));
    return DimensionOf(feature);
}

// Does nothing when no spec object stands behind the early one.
void SetReference(KyrIEarlySpec* early, KyrBaseUnknown* reference) {
    KyrSpecObject* object = KyrSpecObject::FromComponent(early);
    KyrISpecObject_var referenceObject(reference);
    if (object) object->SetReference(referenceObject);
}

// Blocks that exist are skipped, so this can follow a dressing or an earlier call. All three early
// handles must be set, since they are used without a test.
void CreateAllBlocks(const TestDimension& dimension) {
    auto create = [](KyrIEarlySpec* early, const std::vector<const char*>& blocks) {
        for (const char* block : blocks)
            if (!early->HasBlock(block))
                early->CreateBlock("BasicEasy", block, 1024, std::string(block) == "DimMath" ? 2 : 1, 0);
    };
    create(dimension.dimensionEarly, DimensionBlocks());
    create(dimension.linesEarly, LinesBlocks());
    create(dimension.valueEarly, ValueBlocks());
}
}  // namespace DimensionBuilder
