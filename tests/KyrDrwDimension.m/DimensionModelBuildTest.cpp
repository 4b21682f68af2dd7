// The dimension model's build up to its points step, its move of the dimension's position, the request of a
// point build, and the representation the description curves take from the dimension line.
#include <gtest/gtest.h>

#include <cmath>

#include "CCPTestDoubles.h"
#include "DimensionModelFixture.h"
#include "KyrAnnDescription.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrIActivateInternal.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrMathConstants.h"
#include "ConstraintDRW.h"

namespace {
// The activity of a dimension: deactivated when asked, the questions counted.
class CountedActivity : public KyrIActivateInternal {
public:
    int IsDeactivated() override {
        ++asked;
        return deactivated;
    }
    int asked = 0;
    int deactivated = 0;
};

class DimensionModelBuild : public DrwDimensionModelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrwDimensionModelTest::SetUp());
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIActivateInternal, CountedActivity>("DrwDimension")));
        activity = ccp::Double<KyrIActivateInternal, CountedActivity>(dimension.feature.get());
        ASSERT_TRUE(activity);
        SetCreationType(1);
    }
    void TearDown() override {
        connection = nullptr;
        DrwDimensionModelTest::TearDown();
    }
    void SetCreationType(int type) const {
        Dimension("DimInst")->SetInt(type, DimensionInstanceBlock.CreationType().SlotIndex);
    }
    int StoredDimType() const { return Dimension("DimInst")->GetInt(DimensionInstanceBlock.DimType().SlotIndex); }
    // A geometry connection without components made the dimension's holder.
    void Connect() {
        connection = drawing.MakeFeature("AnnGeometryConnection", nullptr, false);
        SetHolder(connection.get());
    }
    // A 2D constraint of the type, of a radius or a diameter, made the dimension's holder.
    void Constrain(int constraintType, bool radius) {
        auto made = KyrAdopt(new ConstraintDRW("Constraint.1", constraintType));
        made->SetRadius(radius);
        connection = KyrISpecObject_var(static_cast<KyrSpecObject*>(made.get()));
        SetHolder(connection.get());
    }
    bool ImpossibleUpdate() const {
        return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), nullptr) != 0;
    }
    size_t Modifications() const {
        size_t count = 0;
        for (KyrBaseUnknown* object : KyrAnnModelToolbox::DispatchedFor("Modify"))
            if (object == dimension.feature.get()) ++count;
        return count;
    }
    void SetLinePoints(KyrMathPoint2D a, KyrMathPoint2D b) const {
        double p1[2] = {a.GetX(), a.GetY()}, p2[2] = {b.GetX(), b.GetY()}, p3[2] = {0.0, 0.0};
        object->GetDimensionLine()->SetPoints(p1, p2, p3);
    }
    KyrMathPoint2D ValuePosition() const {
        KyrMathPoint2D position;
        object->GetValue()->GetPosition(&position);
        return position;
    }

    CountedActivity* activity = nullptr;
    KyrISpecObject_var connection;
};

TEST_F(DimensionModelBuild, ADeactivatedDimensionOnlyDispatchesAModification) {
    activity->deactivated = 1;
    SetDimType(9);
    for (int mode : {5, 10, 22}) {
        const size_t before = Modifications();
        EXPECT_EQ(0, model->Build(mode)) << mode;
        EXPECT_EQ(before + 1, Modifications()) << mode;
    }
    EXPECT_FALSE(ImpossibleUpdate());
    EXPECT_EQ(9, StoredDimType());
    EXPECT_EQ(3, activity->asked);
}

TEST_F(DimensionModelBuild, APendingPointBuildInMode15DoesNotAskForActivity) {
    activity->deactivated = 1;
    ASSERT_EQ(S_OK, drwModel->SetBuildFlag(1));
    model->Build(15);
    EXPECT_EQ(0, activity->asked);
    ASSERT_EQ(S_OK, drwModel->SetBuildFlag(0));
    EXPECT_EQ(0, model->Build(15));
    EXPECT_EQ(1, activity->asked);
}

// Before any point is computed: the availability of the parents (modes other than 5, 15, 20, 22), the holder,
// and the origin check (every mode but 22).
TEST_F(DimensionModelBuild, AnUnbuildableDimensionIsMarkedAndAnswersItsReason) {
    struct Case {
        bool connected;  // a connection without parents (availability and origin -1), else no holder at all
        int mode;
        HRESULT answer;
    };
    const Case cases[] = {
        {false, 10, 0},  // not available
        {false, 17, 0},  {false, 25, 0},
        {false, 5, 1},   // no holder
        {false, 15, 1},  {true, 10, 1},  // availability -1
        {true, 17, 1},   {true, 5, -1},  // origin check
        {true, 15, -1},  {true, 20, -1},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        SetCreationType(1);
        if (c.connected) Connect();
        const size_t before = Modifications();
        EXPECT_EQ(c.answer, model->Build(c.mode)) << c.connected << " " << c.mode;
        EXPECT_TRUE(ImpossibleUpdate()) << c.connected << " " << c.mode;
        EXPECT_EQ(before + 1, Modifications()) << c.connected << " " << c.mode;
        KyrILgcDimension_var element;
        EXPECT_EQ(E_FAIL, drwModel->GetLgcDimension(element));
    }
}

TEST_F(DimensionModelBuild, ARadiusConstraintSwitchesTheDiameterAndRadiusTypesOfANewDimension) {
    struct Case {
        int creationType, constraintType;
        unsigned char radius;
        int type, expected;
    };
    const Case cases[] = {
        {0, 13, 1, 9, 5},   {0, 13, 1, 10, 6}, {0, 13, 1, 11, 7}, {0, 13, 1, 12, 8}, {0, 13, 1, 25, 24},
        {0, 13, 0, 5, 9},   {0, 13, 0, 6, 10}, {0, 13, 0, 7, 11}, {0, 13, 0, 8, 12}, {0, 13, 0, 24, 25},
        {0, 13, 1, 5, 5},   {0, 13, 0, 9, 9},  {0, 13, 1, 0, 0},  // already of the constraint's kind
        {1, 13, 1, 9, 9},   {0, 12, 1, 9, 9},                     // not new, not a radius constraint
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        SetCreationType(c.creationType);
        Constrain(c.constraintType, c.radius != 0);
        SetDimType(c.type);
        model->Build(10);
        EXPECT_EQ(c.expected, StoredDimType()) << c.creationType << " " << c.constraintType << " "
                                               << int(c.radius) << " " << c.type;
    }
}

TEST_F(DimensionModelBuild, MovingADistanceMovesItsValueByTheVector) {
    SetDimType(0);
    SetLinePoints({1.0, 2.0}, {11.0, 2.0});
    const double vector[2] = {5.0, 0.0};
    model->Move(vector, 0);
    EXPECT_DOUBLE_EQ(6.0, ValuePosition().GetX());
    EXPECT_DOUBLE_EQ(2.0, ValuePosition().GetY());
    EXPECT_EQ(0, activity->asked);  // no build without the flag
    model->Move(nullptr, 0);        // no vector: the value goes to the line's first point
    EXPECT_DOUBLE_EQ(1.0, ValuePosition().GetX());
}

TEST_F(DimensionModelBuild, AnArcLengthDoesNotMoveButIsStillBuilt) {
    SetDimType(22);
    SetLinePoints({1.0, 2.0}, {11.0, 2.0});
    const KyrMathPoint2D before = ValuePosition();
    const double vector[2] = {5.0, 0.0};
    model->Move(vector, 1);
    EXPECT_EQ(before, ValuePosition());
    EXPECT_EQ(1, activity->asked);  // the build in mode 15 asked for activity
}

TEST_F(DimensionModelBuild, MovingARadiusTurnsItAboutItsCentre) {
    SetDimType(5);
    SetLinePoints({10.0, 0.0}, {4.0, 0.0});
    double e1[2] = {0.0, 0.0}, e2[2] = {0.0, 0.0}, centre[2] = {0.0, 0.0};
    object->GetExtensionLine()->SetPoints(e1, e2, centre);
    const double angle[2] = {KyrPI / 2.0, 0.0};
    model->Move(angle, 0);
    EXPECT_NEAR(0.0, ValuePosition().GetX(), 1e-12);
    EXPECT_NEAR((10.0 + 0.666435 * 4.0) / 1.666435, ValuePosition().GetY(), 1e-12);
}

TEST_F(DimensionModelBuild, ADiameterTurnedAcrossTheCanonicalOrientationFlipsItsOverrunSide) {
    SetDimType(9);
    SetLinePoints({0.0, -10.0}, {0.0, 10.0});
    double e1[2] = {0.0, 0.0}, e2[2] = {0.0, 0.0}, centre[2] = {0.0, 0.0};
    object->GetExtensionLine()->SetPoints(e1, e2, centre);
    KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
    line->SetOverrunSide(2);
    const double small[2] = {-KyrPI / 6.0, 0.0};  // the line leans right: same orientation class
    model->Move(small, 0);
    EXPECT_EQ(2, line->GetOverrunSide());
    SetLinePoints({0.0, -10.0}, {0.0, 10.0});
    const double across[2] = {KyrPI / 6.0, 0.0};  // leans left: the other class
    model->Move(across, 0);
    EXPECT_EQ(1, line->GetOverrunSide());
}

TEST_F(DimensionModelBuild, APointBuildRequestAnswersZeroAndSetsTheFlagWhereItCanBeStored) {
    struct Case {
        int type, flag;
    };
    for (const Case c : {Case{0, 1}, Case{4, 1}, Case{5, 0}, Case{9, 0}, Case{23, 0}}) {
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        SetDimType(c.type);
        EXPECT_EQ(0, drwModel->RequestPointBuild()) << c.type;
        int flag = -1;
        ASSERT_EQ(S_OK, drwModel->GetBuildFlag(&flag));
        EXPECT_EQ(c.flag, flag) << c.type;
    }
}

TEST_F(DimensionModelBuild, TheDescriptionTakesTheLineRepresentationAndOnlyCurvedLengthsNeedACurve) {
    struct Case {
        int type, representation;
        HRESULT answer;
    };
    // A curved length measuring nothing keeps its legacy curve: without legacy element, the copy's E_INVALIDARG.
    const Case cases[] = {{0, 6, S_OK}, {3, 1, S_OK}, {3, 6, E_INVALIDARG}, {3, 7, E_INVALIDARG}, {22, 7, S_OK}};
    for (const Case& c : cases) {
        SetDimType(c.type);
        Style()->SetInt(100 * c.representation + 30, DimensionStyleBlock.RepMode().SlotIndex);  // measuring 3
        KyrAnnDescription description;
        EXPECT_EQ(c.answer, Impl()->BuildDescriptionCurves(description, 10, nullptr)) << c.type;
        EXPECT_EQ(c.representation, description.GetRepresentation()) << c.type;
    }
}
}  // namespace
