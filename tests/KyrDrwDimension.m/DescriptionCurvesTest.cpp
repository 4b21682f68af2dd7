// The curve of a curvilinear dimension line at build: the measured curve translated (representation 6) or offset
// (representation 7) to the dimension line, its retries in modes 10 and 15, the copy of the legacy curve in mode
// 22, and the legacy curve record the description gets; no temporary geometry or legacy element stays.
#include <gtest/gtest.h>

#include <cmath>

#include "DimensionModelFixture.h"
#include "KyrAnnDescription.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrLgcCurveRoutines.h"
#include "KyrLgcElement.h"
#include "KyrLgcState.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "LgcDimensionFactory.h"
#include "LiveLegacyDimensions.h"
#include "ConstraintDRW.h"
#include "TestLimitingElements.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double Eps = 1.0e-9;

// A type-3 dimension measuring a draw item of the drawing's geometry: the quarter arc of radius 10 round the
// origin from (10, 0) to (0, 10), or a segment.
class DescriptionCurves : public DrwDimensionModelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrwDimensionModelTest::SetUp());
        SetDimType(3);
        ASSERT_EQ(S_OK, KyrAnnGeomToolBox::GetGkxOrLgcContFromFeature(dimension.feature.get(), factory));
        ASSERT_NE(nullptr, factory);
        item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemCircle"));
        item->curve = factory->CreatePCircle(10.0, KyrSurParam(0.0, 0.0), 0.0, Pi / 2.0, factory->GetViewPlane());
        // A 2D length constraint on the arc's item.
        cst = KyrAdopt(new ConstraintDRW("Length.1", 6));
        cst->SetCstElement(1, item.get());
        constraint = KyrBaseUnknown_var(static_cast<KyrSpecObject*>(cst.get()));
        SetHolder(constraint.get());
        objects = factory->GetObjectCount();
    }
    void TearDown() override {
        item = nullptr;
        constraint = nullptr;
        cst = nullptr;
        DrwDimensionModelTest::TearDown();
    }
    void SetRepresentation(int representation, int measuring = 3) {
        Style()->SetInt(100 * representation + 10 * measuring, DimensionStyleBlock.RepMode().SlotIndex);
    }
    // A description of points 1 (A), 2, 4 (B) and 5, value the arc's length.
    static KyrAnnDescription Description(const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                                         const KyrMathPoint2D& p2 = {0.0, 15.0},
                                         const KyrMathPoint2D& p5 = {0.0, 10.0}) {
        KyrAnnDescription description(3);
        KyrMathPoint2D points[7] = {a, p2, {0.0, 0.0}, b, p5, {0.0, 0.0}, {0.0, 0.0}};
        description.SetPoints(points);
        description.SetValue(5.0 * Pi);
        return description;
    }
    static std::vector<double> Record(const KyrAnnDescription& description,
                                      std::vector<double>* information = nullptr) {
        const double* data = nullptr;
        const double* info = nullptr;
        int flag = 0;
        description.GetInfoLgcCurve(data, info, flag);
        if (information) information->assign(info, info + 3);
        return data ? std::vector<double>(data, data + description.GetInfoLgcCurveCount()) : std::vector<double>();
    }
    static void ExpectRecord(const std::vector<double>& expected, const std::vector<double>& record) {
        ASSERT_EQ(expected.size(), record.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], record[i], Eps) << i;
    }
    // Curve elements left in the legacy model.
    int CurveElements() const {
        int count = 0;
        KyrvaModel* legacy = drawing.LegacyModel();
        for (int number : legacy->Numbers()) {
            KyrLgcElement* element = legacy->GetElement(number);
            if (element && element->alive && (element->lateType == "Kyr_247" || element->lateType == "Kyr_241"))
                ++count;
        }
        return count;
    }
    int Impossible() const {
        int value = 0;
        return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), &value) ? value : 0;
    }
    KyrMathPoint2D Position() const {
        double x = 0.0, y = 0.0;
        KyrIDrwAnnotation_var(dimension.feature.get())->GetPosition(x, y);
        return {x, y};
    }
    // Gives the dimension a legacy element whose curve record is the data.
    void GiveLegacyCurve(const std::vector<double>& data, const double information[3]) {
        KyrAnnDescription description(3);
        description.SetInfoLgcCurve(data.data(), static_cast<int>(data.size()), information);
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        KyrBaseUnknown_var element =
            LgcDimensionFactory::CreateLgcDimension(drawing.LegacyContainer().get(), description);
        ASSERT_TRUE(element);
        ASSERT_EQ(S_OK,
                  KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(dimension.feature.get()),
                                                           KyrILinkableObject_var(element.get())));
    }

    KyrGeoFactory* factory = nullptr;
    KyrSmartPtr<KyrDrawItemStandIn> item;
    KyrBaseUnknown_var constraint;
    KyrSmartPtr<ConstraintDRW> cst;
    int objects = 0;
};

// Representation 6 moves the arc by B -> A; representation 7 offsets it through A (outside: radius 10 + |AB|),
// a line already on the arc (offset 0) takes a plain copy.
TEST_F(DescriptionCurves, TheArcIsTranslatedOrOffsetToTheDimensionLine) {
    struct Case {
        const char* what;
        int representation;
        KyrMathPoint2D a;
        std::vector<double> record;
    } cases[] = {
        {"translated by (5, 0)", 6, {15.0, 0.0}, {5.0, 0.0, 10.0, 0.0, Pi / 2.0}},
        {"translated by (0, -3)", 6, {10.0, -3.0}, {0.0, -3.0, 10.0, 0.0, Pi / 2.0}},
        {"offset outwards by 5", 7, {15.0, 0.0}, {0.0, 0.0, 15.0, 0.0, Pi / 2.0}},
        {"offset inwards by 4", 7, {6.0, 0.0}, {0.0, 0.0, 6.0, 0.0, Pi / 2.0}},
        {"copied on the arc", 7, {10.0, 0.0}, {0.0, 0.0, 10.0, 0.0, Pi / 2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRepresentation(c.representation);
        KyrAnnDescription description = Description(c.a, {10.0, 0.0});
        EXPECT_EQ(S_OK, Impl()->BuildDescriptionCurves(description, 10, nullptr));
        std::vector<double> information;
        ExpectRecord(c.record, Record(description, &information));
        ExpectRecord({c.record[0], c.record[1], c.record[2]}, information);
        EXPECT_EQ(c.representation, description.GetRepresentation());
        EXPECT_EQ(objects, factory->GetObjectCount());
        EXPECT_EQ(0, CurveElements());
        EXPECT_EQ(0, Impossible());
    }
}

// A above the centre on the far side: the measured offset -11 leaves no circle; mode 10 tries 5.0 and moves the
// dimension line onto the new arc, point 1 following point 4.
TEST_F(DescriptionCurves, InAnUpdateAnArcThatCannotBeOffsetIsOffsetByFive) {
    SetRepresentation(7);
    KyrAnnDescription description = Description({-1.0, 0.0}, {10.0, 0.0});
    ASSERT_EQ(S_OK, Impl()->BuildDescriptionCurves(description, 10, nullptr));
    ExpectRecord({0.0, 0.0, 15.0, 0.0, Pi / 2.0}, Record(description));
    EXPECT_NEAR(15.0, description.GetPoint(1).GetX(), Eps);
    EXPECT_NEAR(0.0, description.GetPoint(1).GetY(), Eps);
    EXPECT_NEAR(0.0, description.GetPoint(2).GetX(), Eps);
    EXPECT_NEAR(15.0, description.GetPoint(2).GetY(), Eps);
    double p1[2], p2[2], p3[2];
    object->GetDimensionLine()->GetPoints(p1, p2, p3);
    EXPECT_NEAR(15.0, p1[0], Eps);
    EXPECT_NEAR(15.0, p2[1], Eps);
    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    object->GetDimensionLine()->GetPositioningInformations(shift, domain);
    EXPECT_EQ(5.0, shift);
    EXPECT_NEAR(15.0, Position().GetX(), Eps);
    EXPECT_EQ(objects, factory->GetObjectCount());
    EXPECT_EQ(0, CurveElements());

    // Point 5 nearer the first end: the ends swap.
    KyrAnnDescription swapped = Description({-1.0, 0.0}, {10.0, 0.0}, {0.0, 15.0}, {16.0, 0.0});
    ASSERT_EQ(S_OK, Impl()->BuildDescriptionCurves(swapped, 10, nullptr));
    EXPECT_NEAR(15.0, swapped.GetPoint(1).GetY(), Eps);
    EXPECT_NEAR(15.0, swapped.GetPoint(2).GetX(), Eps);
}

// Mode 15: the retry is |old 1 - old 4| = 3, signed by the measured offset (-11) times the sign of
// (old 1 - old 4) . (A - B) (negative): +3, radius 13; the line takes old points 1 and 2.
TEST_F(DescriptionCurves, AfterAMoveTheRetryIsTheOldDistanceWithItsSigns) {
    SetRepresentation(7);
    KyrAnnDescription description = Description({-1.0, 0.0}, {10.0, 0.0});
    KyrMathPoint2D old[7] = {{13.0, 0.0}, {0.0, 13.0}, {}, {10.0, 0.0}, {0.0, 10.0}, {}, {}};
    description.SetOldPoints(old);
    ASSERT_EQ(S_OK, Impl()->BuildDescriptionCurves(description, 15, nullptr));
    ExpectRecord({0.0, 0.0, 13.0, 0.0, Pi / 2.0}, Record(description));
    EXPECT_EQ(old[0], description.GetPoint(1));
    EXPECT_EQ(old[1], description.GetPoint(2));
    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    object->GetDimensionLine()->GetPositioningInformations(shift, domain);
    EXPECT_EQ(3.0, shift);
    EXPECT_EQ(13.0, Position().GetX());
    EXPECT_EQ(objects, factory->GetObjectCount());

    // Same direction of (old 1 - old 4) and (A - B): -3, radius 7.
    KyrMathPoint2D along[7] = {{7.0, 0.0}, {0.0, 7.0}, {}, {10.0, 0.0}, {0.0, 10.0}, {}, {}};
    description = Description({-1.0, 0.0}, {10.0, 0.0});
    description.SetOldPoints(along);
    ASSERT_EQ(S_OK, Impl()->BuildDescriptionCurves(description, 15, nullptr));
    ExpectRecord({0.0, 0.0, 7.0, 0.0, Pi / 2.0}, Record(description));
}

// Other modes have no retry: no curve, the feature is marked and the record stays.
TEST_F(DescriptionCurves, WithoutRetryAnArcThatCannotBeOffsetFails) {
    SetRepresentation(7);
    KyrAnnDescription description = Description({-1.0, 0.0}, {10.0, 0.0});
    const double kept[2] = {1.0, 2.0}, info[3] = {3.0, 4.0, 5.0};
    description.SetInfoLgcCurve(kept, 2, info);
    EXPECT_EQ(E_FAIL, Impl()->BuildDescriptionCurves(description, 20, nullptr));
    ExpectRecord({1.0, 2.0}, Record(description));
    EXPECT_EQ(2, Impossible());
    EXPECT_EQ(objects, factory->GetObjectCount());

    // A later build that succeeds removes the mark.
    description = Description({15.0, 0.0}, {10.0, 0.0});
    EXPECT_EQ(S_OK, Impl()->BuildDescriptionCurves(description, 20, nullptr));
    EXPECT_EQ(0, Impossible());
}

// A straight measured element: the translator leaves the description and the build counts it as done.
TEST_F(DescriptionCurves, AStraightCurveLeavesTheRecord) {
    item->curve = factory->CreatePLine(KyrSurParam(0.0, 0.0), KyrSurParam(10.0, 0.0), factory->GetViewPlane());
    objects = factory->GetObjectCount();
    SetRepresentation(6);
    KyrAnnDescription description = Description({0.0, 5.0}, {0.0, 0.0});
    EXPECT_EQ(S_OK, Impl()->BuildDescriptionCurves(description, 10, nullptr));
    EXPECT_TRUE(Record(description).empty());
    EXPECT_EQ(objects, factory->GetObjectCount());
    EXPECT_EQ(0, KyrLgcState::Get().CountCalls("KyrZeoToLgcTranslator::Translate"));
}

// Mode 22 copies the record of the legacy element: S_FALSE either way, a failed copy marks without dispatch.
TEST_F(DescriptionCurves, AReducedUpdateCopiesTheLegacyCurve) {
    SetRepresentation(7);
    KyrAnnDescription description = Description({15.0, 0.0}, {10.0, 0.0});
    EXPECT_EQ(S_FALSE, Impl()->BuildDescriptionCurves(description, 22, nullptr));
    EXPECT_TRUE(Record(description).empty());
    EXPECT_EQ(2, Impossible());

    const double info[3] = {7.0, 8.0, 9.0};
    ASSERT_NO_FATAL_FAILURE(GiveLegacyCurve({1.0, 2.0, 3.0, 4.0}, info));
    KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(dimension.feature.get());
    EXPECT_EQ(S_FALSE, Impl()->BuildDescriptionCurves(description, 22, nullptr));
    std::vector<double> information;
    ExpectRecord({1.0, 2.0, 3.0, 4.0}, Record(description, &information));
    ExpectRecord({7.0, 8.0, 9.0}, information);
    EXPECT_EQ(0, Impossible());
    EXPECT_EQ(objects, factory->GetObjectCount());
}

// A dimension measuring nothing keeps its legacy curve, marked, and answers the copy's result.
TEST_F(DescriptionCurves, NoMeasuredElementKeepsTheLegacyCurve) {
    SetRepresentation(6);
    cst->SetCstElement(1, nullptr);
    const double info[3] = {0.0, 0.0, 0.0};
    ASSERT_NO_FATAL_FAILURE(GiveLegacyCurve({5.0, 6.0}, info));
    KyrAnnDescription description = Description({15.0, 0.0}, {10.0, 0.0});
    EXPECT_EQ(S_OK, Impl()->BuildDescriptionCurves(description, 10, nullptr));
    ExpectRecord({5.0, 6.0}, Record(description));
    EXPECT_EQ(2, Impossible());
}

// A stored element may declare any record size: one no legacy element can hold is refused, never allocated.
TEST_F(DescriptionCurves, AnOversizedStoredRecordIsRefused) {
    const double info[3] = {0.0, 0.0, 0.0};
    ASSERT_NO_FATAL_FAILURE(GiveLegacyCurve({1.0, 2.0}, info));
    const int number = LinkedElement(dimension.feature.get());
    KyrLgcElement* element = drawing.LegacyModel()->GetElement(number);
    ASSERT_NE(nullptr, element);
    for (long long declared : {0LL, KyrLgcCurveRecordMax + 1, 1LL << 40, 1LL << 62}) {
        SCOPED_TRACE(declared);
        element->curveSize = declared;
        KyrAnnDescription description(3);
        EXPECT_EQ(E_FAIL, KyrDrwDimLocalServices::CloneDimCurveToDescription(object, description));
        EXPECT_TRUE(Record(description).empty());
    }
    // A declared size beyond the record's data: the rest reads as zeros.
    element->curveSize = 4;
    KyrAnnDescription description(3);
    EXPECT_EQ(S_OK, KyrDrwDimLocalServices::CloneDimCurveToDescription(object, description));
    ExpectRecord({1.0, 2.0, 0.0, 0.0}, Record(description));
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimLocalServices::CloneDimCurveToDescription(nullptr, description));
}

// The translator: a type-247 record needs exactly three values of information; another type is stored in its
// canonical form when it has one; the translated element is erased on every road.
TEST_F(DescriptionCurves, TheTranslatorStoresOnlyWholeRecords) {
    KyrPCurve* arc = item->curve;
    struct Case {
        const char* what;
        const char* lateType;
        std::vector<double> block2, block3;
        HRESULT answer;
        std::vector<double> record;
    } cases[] = {
        {"a circle with three values", "Kyr_247", {1, 2, 3}, {4, 5, 6}, S_OK, {1, 2, 3}},
        {"a circle with two values", "Kyr_247", {1, 2, 3}, {4, 5}, E_FAIL, {}},
        {"a circle with four values", "Kyr_247", {1, 2, 3}, {4, 5, 6, 7}, E_FAIL, {}},
        {"a circle without data", "Kyr_247", {}, {4, 5, 6}, E_FAIL, {}},
        {"another curve", "Kyr_250", {9, 8, 7, 6}, {}, S_OK, {9, 8, 7, 6}},
        {"another curve not finite", "Kyr_250", {9, NAN}, {}, E_FAIL, {}},
        {"nothing made", "", {}, {}, E_FAIL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrLgcCurveScript& script = KyrLgcCurveScripting();
        script.scripted = true;
        script.lateType = c.lateType;
        script.blocks = {{2, c.block2}, {3, c.block3}};
        const int mbueff = KyrLgcState::Get().CountCalls("mbueff");
        KyrAnnDescription description(3);
        EXPECT_EQ(c.answer, KyrDrwDimLocalServices::ZeotoLgcDimCurveTranslator(object, arc, description));
        ExpectRecord(c.record, Record(description));
        EXPECT_EQ(mbueff + 1, KyrLgcState::Get().CountCalls("mbueff"));
        EXPECT_EQ(0, CurveElements());
        for (int number : drawing.LegacyModel()->Numbers()) {
            KyrLgcElement* element = drawing.LegacyModel()->GetElement(number);
            EXPECT_FALSE(element->alive && element->lateType == "Kyr_250");
        }
    }
    KyrLgcCurveScripting() = KyrLgcCurveScript();
    KyrLgcCurveScripting().refuse = true;
    KyrAnnDescription description(3);
    EXPECT_EQ(E_FAIL, KyrDrwDimLocalServices::ZeotoLgcDimCurveTranslator(object, arc, description));
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimLocalServices::ZeotoLgcDimCurveTranslator(object, nullptr, description));
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimLocalServices::ZeotoLgcDimCurveTranslator(nullptr, arc, description));
}
}  // namespace

namespace {
// A partial dimension limited by two points of the view on the arc, (10, 0) and a quarter of it further, built in
// the view: the measured curve is cut between them (the arc, 5 pi long, is shorter than twice the value: from the
// first point round to the second) before it is copied onto the dimension line.
TEST_F(DescriptionCurves, APartialDimensionMeasuresTheArcBetweenItsLimitingPoints) {
    const double c = 10.0 * std::cos(Pi / 4.0), s = 10.0 * std::sin(Pi / 4.0);
    ASSERT_EQ(S_OK, TestLimitingElements::Attach());
    KyrListValKyrBaseUnknown_var limits;
    for (const KyrMathPoint2D& at : {KyrMathPoint2D(10.0, 0.0), KyrMathPoint2D(c, s)}) {
        KyrISpecObject_var point = drawing.MakeFeature(TestLimitingElements::kPoint, nullptr, false);
        TestLimitingElements::SetCoordinates(point.get(), at);
        limits.Append(KyrBaseUnknown_var(point.get()));
    }
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    ASSERT_EQ(S_OK, model->SetLimitingElements(limits, 1));
    SetRepresentation(7);
    for (bool partial : {true, false}) {
        SCOPED_TRACE(partial);
        KyrAnnDescription description = Description({10.0, 0.0}, {10.0, 0.0});
        KyrMathPoint2D points[7];
        description.GetPoints(points);
        points[4] = KyrMathPoint2D(c, s);
        description.SetPoints(points);
        EXPECT_EQ(S_OK, Impl()->BuildDescriptionCurves(description, 10, partial ? drawing.view.get() : nullptr));
        // Without the view the limiting points cannot be placed: the whole arc.
        ExpectRecord({0.0, 0.0, 10.0, 0.0, partial ? Pi / 4.0 : Pi / 2.0}, Record(description));
        EXPECT_EQ(objects, factory->GetObjectCount());
    }
}
}  // namespace
