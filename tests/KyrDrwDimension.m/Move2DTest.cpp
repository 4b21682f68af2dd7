// The 2D move of a dimension: what it stores follows the transformation (position, points of dimensions made
// from points, positioning shift, value offset, sector, text size, orientation), it is rebuilt in mode 15 and,
// after the move, subscribed and built again; a degenerate transformation only translates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DistanceDimensionFixture.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimAngleSector.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDictionary.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwExtITextProperties.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIMove2D.h"
#include "KyrMathTransformation2D.h"
#include "KyrSysLog.h"
#include "KyrSpecObject.h"
#include "RecordedBuildModel.h"
#include "StoredSystemMembers.h"

namespace {
// Moves a dimension through KyrIMove2D, or explodes it through KyrIDftEquivMatrixForExplode, and
// compares what it stores before and after. The fixture puts a recording build model in place,
// stores known starting values (position (10, 20), offset (4, 3), shift 1.5, font size 3.5) and
// empties the records, so that Modes() and Checks() afterwards show what the move did. These
// records are shared state, so a test that moves in several steps clears them in between. Tables
// that need a fresh dimension per row call SetUp() and TearDown() themselves.
constexpr double kPi = 3.14159265358979323846;

KyrMathTransformation2D Coefficients(double a11, double a12, double a21, double a22, double tx, double ty) {
    const double c[6] = {a11, a12, a21, a22, tx, ty};
    return KyrMathTransformation2D(c);
}
// The pairs (cos, sin) and (-sin, cos) are the x and y axes turned counterclockwise by the angle,
// so Turn(90) gives (0, 1, -1, 0) up to rounding. Comparisons after a turn therefore need a
// tolerance.
KyrMathTransformation2D Turn(double degrees, double tx = 0.0, double ty = 0.0) {
    const double r = degrees * kPi / 180.0;
    return Coefficients(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), tx, ty);
}

class Move2DTest : public DistanceDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DistanceDimensionFixture::SetUp());
        ASSERT_EQ(S_OK, AttachRecordedBuildModel());
        // The dimension is made again once the recording model is attached, so that its builds go
        // to that model.
        ASSERT_NO_FATAL_FAILURE(NewDimension());
        ASSERT_NO_FATAL_FAILURE(MakeDistance());
        annotation = KyrIDrwAnnotation_var(dimension.feature.get());
        ASSERT_TRUE(annotation);
        ASSERT_EQ(S_OK, annotation->SetPosition(10.0, 20.0));
        ASSERT_EQ(S_OK, object->GetValue()->SetDecVal(4.0, 3.0));
        ASSERT_EQ(S_OK, object->GetDimensionLine()->SetPositioningShift(1.5));
        KyrIDrwTextProperties_var(dimension.feature.get())->SetFontSize(3.5);
        // Storing the values above may itself build, log or report. Without these three clears,
        // the exact mode lists, the count of log records and the empty check list expected later
        // could include the setup.
        RecordedBuildModel::Modes().clear();
        KyrSysLogClear();
        ClearChecks();
    }
    void TearDown() override {
        // The handle is released before the base fixture takes down the dimension it refers to.
        annotation = nullptr;
        DistanceDimensionFixture::TearDown();
    }
    // The bare Move(), without BeforeMove() and AfterMove(): the modes recorded after it come from
    // the rebuild within the move itself.
    void Move(const KyrMathTransformation2D& t) { KyrIMove2D_var(dimension.feature.get())->Move(t); }
    void Explode(const KyrMathTransformation2D& t) {
        EXPECT_EQ(S_OK, KyrIDftEquivMatrixForExplode_var(dimension.feature.get())->EquivMove(t));
    }
    KyrMathPoint2D Position() {
        double x = 0.0, y = 0.0;
        annotation->GetPosition(x, y);
        return KyrMathPoint2D(x, y);
    }
    double FontSize() {
        double size = 0.0;
        KyrIDrwTextProperties_var(dimension.feature.get())->GetFontSize(size);
        return size;
    }
    void DecVal(double& x, double& y) { object->GetValue()->GetDecVal(x, y); }
    double Shift() {
        double shift = 0.0;
        KyrDimPositioningDomain domain{};
        object->GetDimensionLine()->GetPositioningInformations(shift, domain);
        return shift;
    }
    // Hands back just the first of the three points of the dimension line; the other two are read
    // and dropped.
    void LinePoint(double p[2]) {
        double b[2], c[2];
        object->GetDimensionLine()->GetPoints(p, b, c);
    }
    KyrIDrwAnnotation_var annotation;
};

TEST_F(Move2DTest, TheMoveTable) {
    struct Case {
        const char* name;
        KyrMathTransformation2D t;
        double turned;  // the orientation added, degrees
        double scale;
    };
    // The 200 degree row expects 180 to be added, not 200, while 5 and 90 are added as they are.
    // The mirror has determinant -1 and still expects scale 1 and no added orientation, so the
    // sign of the determinant must not reach the sizes.
    const Case cases[] = {
        {"translation", Coefficients(1, 0, 0, 1, 5, -3), 0.0, 1.0},
        {"90 degrees and a translation", Turn(90.0, 5.0, 0.0), 90.0, 1.0},
        {"200 degrees, reference 0", Turn(200.0), 180.0, 1.0},
        {"5 degrees", Turn(5.0), 5.0, 1.0},
        {"mirror", Coefficients(-1, 0, 0, 1, 0, 0), 0.0, 1.0},
        {"scale 2", Coefficients(2, 0, 0, 2, 0, 0), 0.0, 2.0},
    };
    for (const Case& c : cases) {
        // gtest has already run SetUp() once and runs TearDown() once more after the loop. Both
        // must therefore bear two runs in a row, and each row starts from the same stored values
        // instead of the previous row's result.
        ASSERT_NO_FATAL_FAILURE(SetUp());
        // Worked out before the move, because Position() follows it: the translation row takes
        // (10, 20) to (15, 17), the scale row to (20, 40).
        const KyrMathPoint2D expected = c.t * Position();
        const double before = annotation->GetOrientation();
        double line[2];
        LinePoint(line);
        Move(c.t);
        EXPECT_NEAR(expected.GetX(), Position().GetX(), 1e-9) << c.name;
        EXPECT_NEAR(expected.GetY(), Position().GetY(), 1e-9) << c.name;
        EXPECT_NEAR(before + c.turned, annotation->GetOrientation(), 1e-9) << c.name;
        EXPECT_NEAR(3.5 * c.scale, FontSize(), 1e-9) << c.name;
        EXPECT_NEAR(1.5 * c.scale, Shift(), 1e-9) << c.name;
        double x = 0.0, y = 0.0;
        DecVal(x, y);
        // The x offset stays 4 through the turns and the mirror and becomes 8 at scale 2: it
        // follows the scale and not the direction.
        EXPECT_NEAR(4.0 * c.scale, x, 1e-9) << c.name;
        // A dimension on references keeps its points for the rebuild to recompute.
        double after[2];
        LinePoint(after);
        EXPECT_EQ(line[0], after[0]) << c.name;
        // One rebuild per move; a second build, or one in another mode, makes the lists differ.
        EXPECT_EQ(std::vector<int>{15}, RecordedBuildModel::Modes()) << c.name;
        EXPECT_TRUE(Checks().empty()) << c.name;
        TearDown();
    }
}

// Scale 2 still reaches the value offset, which goes from 4 to 8, so the exemption concerns the
// text and not the whole explode.
TEST_F(Move2DTest, AnExplodeKeepsTheTextSizeOfScaleModeZero) {
    Explode(Coefficients(2, 0, 0, 2, 0, 0));
    EXPECT_DOUBLE_EQ(3.5, FontSize());
    double x = 0.0, y = 0.0;
    DecVal(x, y);
    EXPECT_DOUBLE_EQ(8.0, x);
}

// Text properties whose scale mode, and the status of its read, the test sets; the font size kept.
struct ScaleModeAnswer {
    int mode = 0;
    HRESULT status = S_OK;
    double size = 3.5;
};
// One shared answer, because the dictionary creates the AnsweredScaleMode objects and the test
// holds no pointer to them. The size lives here too, so a row can reset it and read it back.
ScaleModeAnswer& Answer() {
    static ScaleModeAnswer answer;
    return answer;
}
class AnsweredScaleMode : public KyrDrwExtITextProperties {
public:
    HRESULT GetScaleMode(int& mode) override {
        mode = Answer().mode;
        return Answer().status;
    }
    HRESULT GetFontSize(double& size) override {
        size = Answer().size;
        return S_OK;
    }
    HRESULT SetFontSize(double size) override {
        Answer().size = size;
        return S_OK;
    }
};

// Scaled by 2, the text keeps its size only in an explode whose scale mode reads 0 with a status other than the
// one of a mode never stored (0x40202).
TEST_F(Move2DTest, TheTextScalesUnlessAnExplodeReadsAStoredScaleModeZero) {
    ASSERT_EQ(
        S_OK,
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwTextProperties,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwTextProperties*>(new AnsweredScaleMode)); },
            &KyrCastTo<KyrIDrwTextProperties, AnsweredScaleMode>, true));
    // A dimension made once its text properties are those.
    ASSERT_NO_FATAL_FAILURE(NewDimension());
    ASSERT_NO_FATAL_FAILURE(MakeDistance());
    struct Case {
        bool explode;
        int mode;
        HRESULT status;
        double size;
    };
    // 0x40202 has no failure bit, so a plain SUCCEEDED test would not set it apart from S_OK or
    // S_FALSE, with which the text stays at 3.5. A failed read (E_FAIL) scales the text to 7
    // although the mode says 0, and so does a Move() with the same answer as the first row.
    const Case cases[] = {{true, 0, S_OK, 3.5},   {true, 0, 0x40202, 7.0}, {true, 1, S_OK, 7.0},
                          {true, 0, E_FAIL, 7.0}, {false, 0, S_OK, 7.0},   {true, 0, S_FALSE, 3.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.explode << " " << c.mode << " " << std::hex << c.status);
        // The size goes back to 3.5 for each row; a 7 left by the row before would be doubled to
        // 14.
        Answer() = {c.mode, c.status, 3.5};
        const KyrMathTransformation2D t = Coefficients(2, 0, 0, 2, 0, 0);
        if (c.explode)
            Explode(t);
        else
            Move(t);
        EXPECT_DOUBLE_EQ(c.size, Answer().size);
    }
}

TEST_F(Move2DTest, AMirroredAngleTakesItsComplementarySector) {
    SetDimType(4);
    object->SetAngleSector(1);
    KyrDrwDimAngleSector complementary = static_cast<KyrDrwDimAngleSector>(1);
    // The expected sector comes from the service itself, so the test ties the move to that service
    // and not to a fixed sector number.
    ASSERT_EQ(S_OK,
              KyrDrwDimServices::GetComplementaryAngleSector(static_cast<KyrDrwDimAngleSector>(1), complementary));
    Move(Coefficients(1, 0, 0, -1, 0, 0));
    int sector = -9;
    object->GetAngleSector(sector);
    EXPECT_EQ(static_cast<int>(complementary), sector);
}

TEST_F(Move2DTest, DimensionsMadeFromPointsMoveTheirPoints) {
    struct Case {
        int type;
        bool impossible;
    };
    for (const Case& c : {Case{0, false}, Case{14, true}}) {
        ASSERT_NO_FATAL_FAILURE(SetUp());
        SetDimType(c.type);
        // Creation type 5 is what makes the stored points follow here; in the move table, where it
        // is not set, the line's first point stays where it was. The move must also leave the type
        // at 5.
        model->SetCreationType(5);
        double a[2], b[2], ce[2], e1[2], e2[2], ec[2];
        object->GetDimensionLine()->GetPoints(a, b, ce);
        object->GetExtensionLine()->GetPoints(e1, e2, ec);
        Move(Coefficients(1, 0, 0, 1, 5, -3));
        double a2[2], b2[2], c2[2], f1[2], f2[2], fc[2];
        object->GetDimensionLine()->GetPoints(a2, b2, c2);
        object->GetExtensionLine()->GetPoints(f1, f2, fc);
        EXPECT_DOUBLE_EQ(a[0] + 5.0, a2[0]) << c.type;
        EXPECT_DOUBLE_EQ(b[1] - 3.0, b2[1]) << c.type;
        EXPECT_DOUBLE_EQ(e1[0] + 5.0, f1[0]) << c.type;
        EXPECT_DOUBLE_EQ(ec[1] - 3.0, fc[1]) << c.type;
        EXPECT_EQ(5, model->GetCreationType()) << c.type;
        // Both types move their points alike, but type 14 comes out in the impossible-update state
        // and type 0 does not.
        EXPECT_EQ(c.impossible, KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), nullptr) != 0)
            << c.type;
        TearDown();
    }
}

TEST_F(Move2DTest, ADegenerateTransformationOnlyTranslates) {
    // Everything onto (7, 8): no scale or angle to follow; the position goes where the transformation puts it.
    Move(Coefficients(0, 0, 0, 0, 7, 8));
    EXPECT_DOUBLE_EQ(7.0, Position().GetX());
    EXPECT_DOUBLE_EQ(8.0, Position().GetY());
    EXPECT_DOUBLE_EQ(3.5, FontSize());
    double x = 0.0, y = 0.0;
    DecVal(x, y);
    EXPECT_DOUBLE_EQ(4.0, x);
    // The matrix part is all zero, so its determinant is 0 and it has no direction. An angle or a
    // ratio taken from it could turn into NaN and stay stored in the dimension.
    EXPECT_TRUE(std::isfinite(annotation->GetOrientation()));
    // The move goes through, but it reports a failed check.
    EXPECT_FALSE(Checks().empty());
}

TEST_F(Move2DTest, TheMoveIsBracketedBySubscriptionAndAFullBuild) {
    KyrIMove2D_var move(dimension.feature.get());
    // AfterMove without BeforeMove does nothing.
    EXPECT_EQ(S_OK, move->AfterMove());
    EXPECT_TRUE(RecordedBuildModel::Modes().empty());
    EXPECT_EQ(S_OK, move->BeforeMove());
    // The second call still answers S_OK and leaves one log record. The calls are not counted: a
    // single AfterMove() ends the move however often it was begun, which the last AfterMove()
    // shows by building nothing.
    EXPECT_EQ(S_OK, move->BeforeMove());
    ASSERT_EQ(1u, KyrSysLogRecords().size());
    EXPECT_EQ("KyrDrwDimDimensionFeat::BeforeMove() : Already In Move.", KyrSysLogRecords()[0].text);
    EXPECT_EQ(S_OK, move->AfterMove());
    // The feature's build ran the model.
    EXPECT_FALSE(RecordedBuildModel::Modes().empty());
    RecordedBuildModel::Modes().clear();
    EXPECT_EQ(S_OK, move->AfterMove());
    EXPECT_TRUE(RecordedBuildModel::Modes().empty());
}

// A NaN in the matrix and an infinite translation are both refused before anything is stored or
// built, unlike the degenerate but finite matrix, which still moves the position.
TEST_F(Move2DTest, ATransformationNotFiniteMovesNothing) {
    Move(Coefficients(NAN, 0, 0, 1, 0, 0));
    Move(Coefficients(1, 0, 0, 1, INFINITY, 0));
    EXPECT_DOUBLE_EQ(10.0, Position().GetX());
    EXPECT_TRUE(RecordedBuildModel::Modes().empty());
}
}  // namespace

namespace {
// The dimension's constraint holding connectors as its elements: they follow the move up to the first null one.
TEST_F(Move2DTest, TheConnectorsOfTheConstraintFollowUpToTheFirstNullElement) {
    auto* first = new KyrDrwConnector(1);
    auto* second = new KyrDrwConnector(1);
    // The handles keep the connectors alive while the raw pointers read their recorded moves.
    KyrBaseUnknown_var held1 = KyrAdopt(static_cast<KyrIDrwConnector*>(first)),
                       held2 = KyrAdopt(static_cast<KyrIDrwConnector*>(second));
    ASSERT_NO_FATAL_FAILURE(SetConstraintElements(constraint.get(), {held1, held2}));
    const KyrMathTransformation2D t = Coefficients(1, 0, 0, 1, 5, -3);
    Move(t);
    ASSERT_EQ(1u, first->equivMoves.size());
    ASSERT_EQ(1u, second->equivMoves.size());
    // The recorded transformation is compared by its effect on one point: both must take (1, 2) to
    // (6, -1).
    EXPECT_EQ(t * KyrMathPoint2D(1, 2), first->equivMoves[0] * KyrMathPoint2D(1, 2));

    // A null first element stops the walk: no connector moves.
    ASSERT_NO_FATAL_FAILURE(SetConstraintElements(constraint.get(), {nullptr, held2}));
    Move(t);
    // The count is still the 1 of the first move, although the second connector is a valid element
    // behind the null one.
    EXPECT_EQ(1u, second->equivMoves.size());
}
}  // namespace

namespace {
// A member of a dimension system: after the move the system lines its values up, from its first member only.
TEST_F(Move2DTest, TheFirstMemberOfASystemLinesItUpAfterTheMove) {
    StoredSystemMembers::Attach();
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    ASSERT_TRUE(system);
    TestDimSystemMembers& members = TestDimSystem::Of(system.get());
    KyrIMove2D_var move(dimension.feature.get());
    struct Case {
        bool first;
        size_t lineUps;
    };
    TestDimension other = DimensionBuilder::NewDimension(drawing);
    // The same two dimensions are members in both rows and only their order changes. When every
    // member is moved, the system is thus lined up once and not once per member.
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        ASSERT_EQ(S_OK, StoredSystemMembers::SetMembers(
                            system.get(),
                            c.first ? std::vector<KyrBaseUnknown*>{dimension.feature.get(), other.feature.get()}
                                    : std::vector<KyrBaseUnknown*>{other.feature.get(), dimension.feature.get()}));
        // The record belongs to the system, which both rows share.
        members.lineUps.clear();
        ASSERT_EQ(S_OK, move->BeforeMove());
        move->Move(Coefficients(1, 0, 0, 1, 5, 0));
        ASSERT_EQ(S_OK, move->AfterMove());
        EXPECT_EQ(c.lineUps, members.lineUps.size()) << c.first;
        if (!members.lineUps.empty()) {
            EXPECT_EQ(0, members.lineUps[0]);
        }
    }
    // Released here, before the fixture's teardown; the reference to its members must not be used
    // after this.
    system = nullptr;
}
}  // namespace
