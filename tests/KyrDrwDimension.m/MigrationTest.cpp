// A drafting dimension rebuilt as an annotation dimension by its view's annotation dimension factory: the
// definition it is made from (the old value position, the shift, the modes, the parents without their nulls), the
// types refused, the frame types converted, a plain distance with a symbol text and a framed value taken over
// whole and moved to the middle of its old line, and a copy that fails leaving the new dimension as far as it got.
#include <string>
#include <vector>

#include "CreationScene.h"
#include "SketchConstraint.h"
#include "DimensionBuilder.h"
#include "KyrAnnDimFactory.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwTolerDescr.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDimCst.h"
#include "KyrIAnnMigrate.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFrame.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIDrwViewLegacyServices.h"
#include "TestDescriptions.h"

void PrintTo(const KyrAnnDimWrite& write, std::ostream* out) {
    *out << write.part << "." << write.operation << ::testing::PrintToString(write.arguments);
}

namespace {
using Writes = std::vector<KyrAnnDimWrite>;

class MigrationTest : public CreationScene {
protected:
    // A distance between two points of the view, made as a command makes it.
    void MakeDistance() {
        Point({0.0, 0.0});
        Point({50.0, 0.0});
        ASSERT_NO_FATAL_FAILURE(CreateOnSelections(0, dimension, constraint));
        ASSERT_TRUE(SetSketchConstraintElements(constraint.get(), {elements[0], elements[1]}));
    }
    KyrIAnnMigrate_var Migrator(KyrBaseUnknown* of) {
        KyrIAnnMigrate_var migrate(of);
        EXPECT_TRUE(migrate);
        return migrate;
    }
    // The writes made to one part of the new dimension, in order.
    static Writes Of(const KyrAnnDimKept& kept, const std::string& part) {
        Writes found;
        for (const KyrAnnDimWrite& write : kept.writes)
            if (write.part == part) found.push_back(write);
        return found;
    }
    static std::vector<std::string> Operations(const Writes& writes) {
        std::vector<std::string> operations;
        for (const KyrAnnDimWrite& write : writes) operations.push_back(write.operation);
        return operations;
    }
    KyrIDrwDimValueComponent_var Main() { return dimension->GetValue()->GetMainComponent(); }
    static KyrMathPoint2D ValuePosition(KyrIDrwDimDimension* of) {
        double at[2] = {0.0, 0.0};
        of->GetValuePosition(at, 0);
        return KyrMathPoint2D(at[0], at[1]);
    }

    KyrIDrwDimDimension_var dimension;
    KyrBaseUnknown_var constraint;
};

TEST_F(MigrationTest, TheDefinitionHoldsTheValuePositionTheModesAndTheParentsPresent) {
    ASSERT_NO_FATAL_FAILURE(MakeDistance());
    // The constraint gives (A, null, C).
    ASSERT_TRUE(SetSketchConstraintElements(constraint.get(), {elements[0], nullptr, elements[1]}));
    const KyrMathPoint2D position = ValuePosition(dimension.get());
    int measuring = 0, representation = 0;
    KyrIDrwDimDimensionMdl_var(dimension.get())->GetMeasuringRepresentationModes(measuring, representation);

    KyrIAnnDimension_var made;
    ASSERT_EQ(S_OK, Migrator(dimension.get())->Migrate(made));
    ASSERT_TRUE(made);
    ASSERT_EQ(1u, KyrAnnDimFactory::Definitions().size());
    const KyrDimensionDefinition& definition = KyrAnnDimFactory::Definitions().back();
    EXPECT_EQ(0, definition.GetDimensionType());
    double location[2] = {0.0, 0.0};
    ASSERT_EQ(S_OK, definition.GetLocationPoint(location));
    EXPECT_DOUBLE_EQ(position.GetX(), location[0]);
    EXPECT_DOUBLE_EQ(position.GetY(), location[1]);
    double shift = 0.0;
    ASSERT_EQ(S_OK, definition.GetDimLineShift(shift));
    EXPECT_EQ(5.0, shift);
    KyrDrwDimMeasuringMode measuringMode{};
    KyrDrwDimRepresentationMode representationMode{};
    KyrBaseUnknown_var direction;
    double angle = -1.0;
    ASSERT_EQ(S_OK, definition.GetDimLineOrientation(measuringMode, representationMode, direction, angle));
    EXPECT_EQ(measuring, int(measuringMode));
    EXPECT_EQ(representation, int(representationMode));
    EXPECT_FALSE(direction);
    EXPECT_EQ(0.0, angle);
    KyrMathPlane plane;
    EXPECT_EQ(E_FAIL, definition.GetSupportPlane(plane));
    // A at index 0, C at index 1, each an element of the geometry picked nowhere.
    const KyrBaseUnknown* expected[] = {elements[0]->GetImpl(), elements[1]->GetImpl()};
    for (int i = 0; i < 2; ++i) {
        KyrBaseUnknown_var element;
        KyrMathPoint2D pick(7.0, 7.0);
        int info = 0;
        ASSERT_EQ(S_OK, definition.GetDimElement(i, element, pick, info)) << i;
        ASSERT_TRUE(element);
        EXPECT_EQ(expected[i], element->GetImpl()) << i;
        EXPECT_EQ(2, info);
        EXPECT_EQ(0.0, pick.DistanceTo(KyrMathPoint2D(0.0, 0.0)));
    }
    KyrBaseUnknown_var none;
    KyrMathPoint2D pick;
    int info = 0;
    EXPECT_EQ(E_FAIL, definition.GetDimElement(2, none, pick, info));
    // Made in the dimension's own view.
    ASSERT_FALSE(KyrAnnDimFactory::Creations().empty());
    EXPECT_EQ(drawing.view->GetImpl(), KyrAnnDimFactory::Creations().back().object);
}

TEST_F(MigrationTest, AGivenContextAndPlaneAreThoseOfTheDefinition) {
    ASSERT_NO_FATAL_FAILURE(MakeDistance());
    const KyrMathPlane plane(KyrMathPoint(1.0, 2.0, 3.0), KyrMathVector(0.0, 1.0, 0.0), KyrMathVector(0.0, 0.0, 1.0));
    KyrIAnnDimension_var made;
    ASSERT_EQ(S_OK, Migrator(dimension.get())->Migrate(context, &plane, made));
    ASSERT_EQ(1u, KyrAnnDimFactory::Definitions().size());
    KyrMathPlane kept;
    ASSERT_EQ(S_OK, KyrAnnDimFactory::Definitions().back().GetSupportPlane(kept));
    EXPECT_EQ(0.0, kept.GetOrigin().DistanceTo(plane.GetOrigin()));
}

// Angles, chamfers and diameters along a direction are not migrated; a distance without constraint has no parents.
TEST_F(MigrationTest, OtherTypesAndDimensionsWithoutParentsCreateNothing) {
    const struct {
        int type;
        HRESULT answer;
    } cases[] = {{4, E_INVALIDARG}, {14, E_INVALIDARG}, {10, E_INVALIDARG}, {0, S_FALSE}, {9, S_FALSE}};
    // What the output held before stays.
    KyrAnnDimFactory factory(drawing.view.get());
    KyrIAnnDimension_var before(
        factory.CreateAnnDimension(0, KyrListPtrKyrAnnSelection(), nullptr, 0, 0, nullptr, 0, 0).get());
    ASSERT_TRUE(before);
    const size_t creations = KyrAnnDimFactory::Creations().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TestDimension old = DimensionBuilder::NewDressedDimension(drawing, c.type);
        KyrIAnnDimension_var output = before;
        EXPECT_EQ(c.answer, Migrator(old.feature.get())->Migrate(output));
        EXPECT_EQ(before.get(), output.get());
    }
    EXPECT_TRUE(KyrAnnDimFactory::Definitions().empty());
    EXPECT_EQ(creations, KyrAnnDimFactory::Creations().size());
}

TEST_F(MigrationTest, FrameTypesConvert) {
    ASSERT_NO_FATAL_FAILURE(MakeDistance());
    const struct {
        int drafting, annotation;
    } cases[] = {{0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 2}, {5, 1}, {6, 10}, {7, 7}, {8, 6}, {9, 255}, {-1, 255}};
    KyrIAnnMigrate_var migrate = Migrator(dimension.get());
    for (const auto& c : cases) EXPECT_EQ(c.annotation, migrate->ConvertFrameType(c.drafting)) << c.drafting;
}

// A plain distance (no dual value) with a symbol text and a framed value goes over whole.
TEST_F(MigrationTest, APlainDistanceIsTakenOverWholeAndMovedToTheMiddleOfItsOldLine) {
    ASSERT_NO_FATAL_FAILURE(MakeDistance());
    KyrIDrwDimText_var texts = Main()->GetText();
    ASSERT_TRUE(texts);
    texts->SetTexts("<DIAMETER>", "", "before", "");
    ASSERT_EQ(S_OK, texts->SetPSText("after", 1));
    KyrIDrwDimFrame_var frame = Main()->GetDressUp()->GetFrame();
    ASSERT_TRUE(frame);
    frame->SetFrameDescription1(6);
    frame->SetFrameDescription2(1);
    frame->SetFrameDescription3(2);
    frame->SetFrameDouble(0.5);
    const double frameSize = frame->GetFrameDouble();
    KyrIDrwDimValueComponent_var dual = dimension->GetValue()->GetDualComponent();
    ASSERT_TRUE(dual && dual->GetText());
    dual->GetText()->SetTexts("dual", "", "", "");
    KyrIDrwTextProperties_var properties(dimension.get());
    ASSERT_TRUE(properties);
    ASSERT_TRUE(SUCCEEDED(properties->SetFontSize(5.0)));
    ASSERT_TRUE(SUCCEEDED(properties->SetBold(1)));
    ASSERT_EQ(S_OK, properties->SetFontColor(10, 20, 30, 255));
    double p[3][2] = {};
    dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    double e[3][2] = {};
    dimension->GetExtensionLine()->GetPoints(e[0], e[1], e[2]);
    KyrIDrwDimExtensionLineLinear_var linear(dimension->GetExtensionLine().get());
    ASSERT_TRUE(linear);
    ASSERT_EQ(S_OK, linear->SetSlant(15.0));
    double slant = 0.0;
    ASSERT_EQ(S_OK, linear->GetSlant(&slant));
    const KyrMathPoint2D middle((p[0][0] + p[1][0]) * 0.5, (p[0][1] + p[1][1]) * 0.5);
    const double value = dimension->GetValue()->GetValue();
    double x = 0.0, y = 0.0;
    KyrIDrwAnnotation_var(dimension.get())->GetPosition(x, y);

    KyrIAnnDimension_var made;
    ASSERT_EQ(S_OK, Migrator(dimension.get())->Migrate(made)) << ::testing::PrintToString(Checks());
    ASSERT_TRUE(made);
    const KyrAnnDimKept& kept = KyrAnnDimFactory::Kept(made.get());

    // The texts: the symbol through SetSymbol, the others, the empty ones too, as strings; then the dual value's.
    EXPECT_EQ((std::map<std::pair<int, int>, KyrUnicodeString>{{{1, 1}, "<DIAMETER>"}}), kept.symbols);
    EXPECT_EQ((std::map<std::pair<int, int>, KyrUnicodeString>{{{1, 2}, ""},
                                                               {{1, 3}, "before"},
                                                               {{1, 4}, ""},
                                                               {{1, 5}, "after"},
                                                               {{1, 6}, ""},
                                                               {{2, 1}, "dual"},
                                                               {{2, 2}, ""},
                                                               {{2, 3}, ""},
                                                               {{2, 4}, ""},
                                                               {{2, 5}, ""},
                                                               {{2, 6}, ""}}),
              kept.strings);
    // The frame: converted, its two descriptions on the value, the old font colour, thickness 1.
    EXPECT_EQ((Writes{{"Frame", "Frame", {10.0, frameSize, frameSize}}}), Of(kept, "Frame"));
    KyrIDrwTextProperties_var now(made.get());
    ASSERT_TRUE(now);
    unsigned c[4] = {0, 0, 0, 0};
    EXPECT_EQ(S_OK, now->GetFrameColor(c[0], c[1], c[2], c[3]));
    EXPECT_EQ((std::vector<unsigned>{10, 20, 30, 255}), std::vector<unsigned>(c, c + 4));
    double thickness = 0.0;
    EXPECT_EQ(S_OK, now->GetFrameThickness(thickness));
    EXPECT_EQ(1.0, thickness);
    // The value: measure, orientation, angle, reference, offset, dual display, the old annotation position.
    const Writes values = Of(kept, "Value");
    EXPECT_EQ((std::vector<std::string>{"FrameDescription", "Value", "Orientation", "Angle", "Reference", "Offset",
                                        "DualValueDisplay", "Position"}),
              Operations(values));
    ASSERT_EQ(8u, values.size());
    EXPECT_EQ((std::vector<double>{1.0, 2.0}), values[0].arguments);
    EXPECT_EQ(std::vector<double>{value}, values[1].arguments);
    EXPECT_EQ((std::vector<double>{x, y}), values[7].arguments);
    // No tolerance on the old value: none copied.
    EXPECT_TRUE(Of(kept, "Element1").empty());
    // The dimension line's graphic part: the overrun side written last, through the secondary part's place.
    const Writes graphic = Of(kept, "Graphic");
    ASSERT_FALSE(graphic.empty());
    EXPECT_EQ("Side", graphic.back().operation);
    EXPECT_EQ(std::vector<double>{double(dimension->GetDimensionLine()->GetOverrunSide())}, graphic.back().arguments);
    EXPECT_EQ((std::vector<std::string>{"PositioningMode", "PositioningDomain", "PositioningShift"}),
              Operations(Of(kept, "DimLine")));
    const Writes extension = Of(kept, "ExtensionLines");
    EXPECT_EQ((std::vector<std::string>{"Hidden", "Overruns", "Gaps", "Colors", "Thicknesses", "Slant"}),
              Operations(extension));
    ASSERT_FALSE(extension.empty());
    EXPECT_EQ(std::vector<double>{slant}, extension.back().arguments);

    // Its own lines carry the old points.
    KyrIDrwDimDimension_var drafting(made.get());
    ASSERT_TRUE(drafting);
    double n[3][2] = {};
    drafting->GetExtensionLine()->GetPoints(n[0], n[1], n[2]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0.0, KyrMathPoint2D(n[i][0], n[i][1]).DistanceTo(KyrMathPoint2D(e[i][0], e[i][1]))) << i;
    // The text properties are equal.
    double size = 0.0;
    KyrBoolean bold = 0;
    EXPECT_TRUE(SUCCEEDED(now->GetFontSize(size)));
    EXPECT_EQ(5.0, size);
    EXPECT_TRUE(SUCCEEDED(now->GetBold(bold)));
    EXPECT_EQ(1, bold);
    EXPECT_EQ(S_OK, now->GetFontColor(c[0], c[1], c[2], c[3]));
    EXPECT_EQ((std::vector<unsigned>{10, 20, 30, 255}), std::vector<unsigned>(c, c + 4));
    // Placed at the middle of the old line, whatever the old value position was: its line through that point.
    double d[3][2] = {};
    drafting->GetDimensionLine()->GetPoints(d[0], d[1], d[2]);
    EXPECT_NEAR(0.0, KyrMathPoint2D((d[0][0] + d[1][0]) * 0.5, (d[0][1] + d[1][1]) * 0.5).DistanceTo(middle),
                kTolerance);
    // The old dimension is only read.
    EXPECT_EQ(value, dimension->GetValue()->GetValue());
}

// A dimension without a dual value (stored without its dual blocks) has its dual texts skipped and is taken over to
// the end.
TEST_F(MigrationTest, WithoutADualValueTheDualTextsAreSkipped) {
    ASSERT_NO_FATAL_FAILURE(MakeDistance());
    TestDimension old = DimensionBuilder::NewDimension(drawing);
    for (const char* block : {"DimInst", "DimStyle", "DimCumul"})
        old.dimensionEarly->CreateBlock("BasicEasy", block, 1024, 1, 0);
    for (const char* block : {"DimLine", "FShortLine", "ExtensionLine", "LeftGapList", "RightGapList", "Funnel"})
        old.linesEarly->CreateBlock("BasicEasy", block, 1024, 1, 0);
    old.linesEarly->CreateBlock("BasicEasy", "DimMath", 1024, 2, 0);
    for (const char* block : {"DimValInst", "DimValStyle", "DimValCompMain", "DimTolMain", "DimValChfFmt"})
        old.valueEarly->CreateBlock("BasicEasy", block, 1024, 1, 0);
    old.dimensionEarly->SelectBlock("DimInst");
    old.dimensionEarly->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
    KyrIDrwDimDimension_var plain(old.feature.get());
    ASSERT_TRUE(plain && !plain->GetValue()->GetDualComponent());
    // Its constraint, made by the view on the two points.
    KyrIAnnViewLegacyServices_var services(drawing.view.get());
    ASSERT_TRUE(services);
    KyrBaseUnknown_var parents[3] = {elements[0], elements[1], nullptr};
    KyrIDimCst_var made = services->CreateDimensionalConstraint(0, KyrDrwDimType(0), drawing.view.get(), selections,
                                                                nullptr, parents, KyrAnnDescription());
    ASSERT_TRUE(made);
    KyrIAnnDimensionModel_var attributes(old.feature.get());
    ASSERT_TRUE(attributes);
    ASSERT_TRUE(SUCCEEDED(attributes->SetConstraint(made.get())));
    plain->GetValue()->GetMainComponent()->GetText()->SetTexts("main", "", "", "");
    KyrIAnnDimension_var migrated;
    EXPECT_EQ(S_OK, Migrator(old.feature.get())->Migrate(migrated)) << ::testing::PrintToString(Checks());
    ASSERT_TRUE(migrated);
    const KyrAnnDimKept& kept = KyrAnnDimFactory::Kept(migrated.get());
    EXPECT_EQ(6u, kept.strings.size());
    EXPECT_EQ(KyrUnicodeString("main"), kept.strings.at({1, 1}));
    EXPECT_EQ(0u, kept.strings.count({2, 1}));
}

// The first copy that fails ends the migration: the new dimension stays as far as it was made, in the output.
TEST_F(MigrationTest, AFailingCopyLeavesTheNewDimensionAsFarAsItGot) {
    ASSERT_NO_FATAL_FAILURE(MakeDistance());
    KyrIDrwDimFrame_var frame = Main()->GetDressUp()->GetFrame();
    ASSERT_TRUE(frame);
    frame->SetFrameDescription1(2);
    KyrIDrwTextProperties_var properties(dimension.get());
    ASSERT_TRUE(SUCCEEDED(properties->SetFontSize(5.0)));
    KyrAnnDimFactory::SetWithoutValuePart(true);
    KyrIAnnDimension_var made;
    EXPECT_EQ(S_FALSE, Migrator(dimension.get())->Migrate(made));
    ASSERT_TRUE(made);
    const KyrAnnDimKept& kept = KyrAnnDimFactory::Kept(made.get());
    EXPECT_FALSE(Of(kept, "DimLine").empty());
    EXPECT_FALSE(Of(kept, "ExtensionLines").empty());
    EXPECT_TRUE(Of(kept, "Value").empty());
    EXPECT_TRUE(Of(kept, "Frame").empty());
    EXPECT_TRUE(kept.strings.empty() && kept.symbols.empty());
    double size = 0.0;
    KyrIDrwTextProperties_var(made.get())->GetFontSize(size);
    EXPECT_NE(5.0, size);
    EXPECT_EQ(1u, Checks().size());
}

// A tolerance goes to the first value element: type, name, upper and lower values in this order.
TEST_F(MigrationTest, ATolerancedValueGivesItsToleranceToTheFirstElement) {
    ASSERT_NO_FATAL_FAILURE(MakeDistance());
    KyrDrwTolerDescr description;
    FillToler(description, "TOL_2", 2);
    ASSERT_EQ(1, description.CreateDescriptionInModel());
    dimension->AddTolerance(0.25, -0.5, 1, 0);
    KyrIDrwDimTolerance_var tolerance = Main()->GetTolerance();
    ASSERT_TRUE(tolerance);
    tolerance->SetToleranceName("TOL_2");
    const int type = tolerance->GetToleranceType();
    ASSERT_NE(0, type);
    KyrUnicodeString name;
    tolerance->GetToleranceName(name);
    KyrIAnnDimension_var made;
    ASSERT_EQ(S_OK, Migrator(dimension.get())->Migrate(made));
    const KyrAnnDimKept& kept = KyrAnnDimFactory::Kept(made.get());
    EXPECT_EQ((Writes{{"Element1", "ToleranceType", {double(type)}},
                      {"Element1", "ToleranceName", {}},
                      {"Element1", "UpperValue", {tolerance->GetUpperValue()}},
                      {"Element1", "LowerValue", {tolerance->GetLowerValue()}}}),
              Of(kept, "Element1"));
    EXPECT_EQ(name, kept.toleranceNames.at(1));
}
}  // namespace
