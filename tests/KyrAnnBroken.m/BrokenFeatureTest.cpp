// The annotation break feature: its stored kind, mirrored flag, scale and context, the transformations that
// replace its placement, the versions that move, its refused associative operations, its own legacy copy and the
// anchor points of its legacy text, read once the break was drawn.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KyrAnnVersionServices.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDictionary.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrGraphicPrimitive.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIMove2D.h"
#include "KyrIProperty.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcState.h"
#include "KyrMathConstants.h"
#include "KyrSysSettingRepository.h"
#include "KyrvaModel.h"
#include "LgcTextGpVersionner.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The source name that a check report raised by the break carries. Reports are compared whole, so
// one raised elsewhere, such as by the version services, does not match it.
const char* const kSource = "Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBroken";

// The cases below fix the meaning of the coefficients: 0, 1, -1, 0 is expected to turn by a
// quarter turn, so the first pair is the image of the x axis, the second pair that of the y axis,
// and the last pair is the translation.
KyrMathTransformation2D Transformation(double c1, double c2, double c3, double c4, double c5 = 0.0, double c6 = 0.0) {
    const double c[6] = {c1, c2, c3, c4, c5, c6};
    return KyrMathTransformation2D(c);
}
}  // namespace

// A drawing with one fresh break in it, seen through two interfaces of the same feature: broken,
// whose answers are checked, and access, which stores and reads the raw attributes behind them.
// Storing through access sets up values that the calls made here on broken do not produce, such as
// a negative type.
class BrokenFeature : public VelmoraTest {
protected:
    void SetUp() override {
        feature = drawing.Instanciate("DrwAnnBroken", "Break.1");
        broken = KyrIDrwAnnBroken_var(feature.get());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null broken.
        ASSERT_TRUE(broken);
        access = KyrISpecAttrAccess_var(feature.get());
    }
    void StoreType(int type) { access->SetInteger(KyrAdopt(access->GetAttrKey("DrwAnnBrokenType")), type); }
    // Gives the raw integer, tens and units together, so a mirrored flag being set shows as a
    // change by 10.
    int StoredType() { return access->GetInteger(KyrAdopt(access->GetAttrKey("DrwAnnBrokenType"))); }
    // The order matters: the second call stamps whatever version is current, so the configuration
    // has to be changed first. It stays changed after the call. The assertion is fatal for this
    // helper alone: on failure it returns from here and the calling test runs on.
    void StampVersion(int version) {
        KyrAnnConfiguration::SetCurrentAnnVersion(version);
        ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetCurrentVersionNumber(feature));
    }
    // The scale keeps its status beside it because the value alone is ambiguous: without a stored
    // scale the read gives 1 with S_FALSE, with a stored 1 it gives 1 with S_OK.
    struct Placement {
        double x, y, orientation, scale;
        HRESULT scaleStatus;
    };
    Placement Read() {
        Placement p{};
        broken->GetPosition(p.x, p.y);
        p.orientation = broken->GetOrientation();
        p.scaleStatus = broken->GetVisualScale(p.scale);
        return p;
    }

    // Members are destroyed in reverse order, so the interface handles are released before the
    // drawing in which the feature was made.
    TestDrawing drawing;
    KyrISpecObject_var feature;
    KyrIDrwAnnBroken_var broken;
    KyrISpecAttrAccess_var access;
};

// The stored integer holds the kind in its units and the flag in its tens: 12 gives 12 % 10 = 2
// and 12 / 10 = 1, while 3 gives kind 3 and flag 0.
TEST_F(BrokenFeature, TheStoredTypeReadsAsKindAndMirroredFlag) {
    struct Case {
        int stored;
        int kind;
        unsigned char mirrored;
    };
    for (const Case& c : {Case{12, 2, 1}, Case{3, 3, 0}, Case{1, 1, 0}, Case{11, 1, 1}}) {
        SCOPED_TRACE(c.stored);
        StoreType(c.stored);
        int kind = -1;
        // Starts at neither 0 nor 1, so a read that leaves the output alone cannot pass.
        unsigned char mirrored = 9;
        EXPECT_EQ(S_OK, broken->GetBrokenType(kind));
        EXPECT_EQ(S_OK, broken->GetMirrorFlag(mirrored));
        EXPECT_EQ(c.kind, kind);
        EXPECT_EQ(c.mirrored, mirrored);
    }
    EXPECT_TRUE(Checks().empty());
}

// The flag is the quotient by 10, truncated towards zero as C++ division does, and it has to fit
// an unsigned char. -9 / 10 is 0 and is accepted, -10 / 10 is -1 and is refused. 2559 / 10 is 255,
// the largest that fits; 2560 / 10 is 256, which a plain cast would turn into 0, an unmirrored
// break.
TEST_F(BrokenFeature, AStoredTypeWhoseTensDoNotFitTheFlagHoldsNoFlag) {
    struct Case {
        int stored;
        HRESULT answer;
        unsigned char mirrored;
    };
    // The smallest int is written as a difference because the literal 2147483648 does not fit an
    // int before the minus sign applies.
    const Case cases[] = {
        {-13, E_FAIL, 0},   {-10, E_FAIL, 0},    {-19, E_FAIL, 0}, {-2147483647 - 1, E_FAIL, 0},
        {-9, S_OK, 0},      {-1, S_OK, 0},       {2559, S_OK, 255}, {2560, E_FAIL, 0},
        {2147483647, E_FAIL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Reports add up across the loop; clearing them lets each case be compared with its own.
        ClearChecks();
        StoreType(c.stored);
        unsigned char mirrored = 9;
        EXPECT_EQ(c.answer, broken->GetMirrorFlag(mirrored));
        // A refused read still writes 0, so a caller that ignores the status sees an unmirrored
        // break and not its own old value.
        EXPECT_EQ(c.mirrored, mirrored);
        EXPECT_EQ(c.stored, StoredType());
        const std::vector<CheckReport> expected =
            c.answer == E_FAIL
                ? std::vector<CheckReport>{{"BOOL IS FALSE", "Stored type holds no mirrored flag", kSource}}
                : std::vector<CheckReport>{};
        EXPECT_EQ(expected, Checks());
    }
}

// The three reads treat a missing value differently. The kind fails and leaves its output at -1,
// the flag fails but writes 0, and the scale does not fail: it answers S_FALSE with the default 1.
// A missing type raises no report, unlike a stored one whose tens do not fit.
TEST_F(BrokenFeature, WithoutStoredValuesTheReadsSaySo) {
    int kind = -1;
    unsigned char mirrored = 9;
    double scale = 0.0;
    EXPECT_EQ(E_FAIL, broken->GetBrokenType(kind));
    EXPECT_EQ(-1, kind);
    EXPECT_EQ(E_FAIL, broken->GetMirrorFlag(mirrored));
    EXPECT_EQ(0, mirrored);
    EXPECT_EQ(S_FALSE, broken->GetVisualScale(scale));
    EXPECT_EQ(1.0, scale);
    EXPECT_TRUE(Checks().empty());
    // A feature whose startup lacks the attribute is reported.
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText", "Text.1");
    EXPECT_FALSE(KyrIDrwAnnBroken_var(text.get()));
    EXPECT_STREQ("AnnBroken", broken->GetAnnotationTypeName());
}

// An absent property and a bad one are told apart: absence answers E_FAIL without a report, a
// stored value above 1 answers E_UNEXPECTED with one. Both write 0 over the 7 that the output
// starts from. 65535 is the largest value an unsigned short can hold.
TEST_F(BrokenFeature, TheContextReadsOnlyZeroOrOne) {
    KyrIProperty_var properties(feature.get());
    struct Case {
        int stored;  // -1: absent
        HRESULT answer;
        int context;
    };
    for (const Case& c : {Case{-1, E_FAIL, 0}, Case{0, S_OK, 0}, Case{1, S_OK, 1}, Case{2, E_UNEXPECTED, 0},
                          Case{65535, E_UNEXPECTED, 0}}) {
        SCOPED_TRACE(c.stored);
        ClearChecks();
        // Absence is made by removing the property, since -1 cast to unsigned short would be
        // stored as 65535, which is a case of its own.
        if (c.stored < 0)
            properties->RemoveProperty("Context");
        else
            properties->SetShortProperty("Context", static_cast<unsigned short>(c.stored));
        int context = 7;
        EXPECT_EQ(c.answer, broken->GetContextFlag(context));
        EXPECT_EQ(c.context, context);
        const std::vector<CheckReport> expected = c.answer == E_UNEXPECTED
                                                      ? std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}
                                                      : std::vector<CheckReport>{};
        EXPECT_EQ(expected, Checks());
    }
}

// The quarter turn back is expected as 3 * pi / 2, not as -pi / 2. A negative determinant means
// mirroring: 1 * -1 - 0 * 0 = -1 turns the type 2 into 12, while the quarter turn has 0 * 0 - 1 *
// -1 = 1 and leaves it at 2.
TEST_F(BrokenFeature, ATransformationReplacesThePlacement) {
    struct Case {
        double c[6];
        double x, y, orientation, scale;
        int type;  // stored type after, from 2
    };
    // The mirroring case expects pi although its x axis stays put, which agrees with a cosine
    // taken as the fourth coefficient over the scale, -1 / 1. In the last case that quotient is 1
    // + 1e-12, for which acos gives NaN unless it is clamped. Its scale must equal 1 to within a
    // few units in the last place, which the root of the determinant, about 1 + 5e-13, would not.
    const Case cases[] = {
        {{0, 1, -1, 0, 0, 0}, 0, 0, KyrPIBY2, 1, 2},
        {{0, -1, 1, 0, 0, 0}, 0, 0, 3 * KyrPIBY2, 1, 2},
        {{1, 0, 0, -1, 0, 0}, 0, 0, KyrPI, 1, 12},
        {{2, 0, 0, 2, 5, 7}, 5, 7, 0, 2, 2},
        // Rounding puts the cosine past 1: the orientation is 0, not NaN.
        {{1, 0, 0, 1 + 1e-12, 1, 1}, 1, 1, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.c[0]) + " " + std::to_string(c.c[1]) + " " + std::to_string(c.c[2]) + " " +
                     std::to_string(c.c[3]));
        // Stored anew for each case, because the mirroring case leaves 12 behind and the cases
        // after it expect to start from 2.
        StoreType(2);
        // A placement before, which the transformation does not compose with.
        broken->SetPosition(100, 100);
        broken->SetOrientation(1.0);
        KyrIDftEquivMatrixForExplode_var explode(feature.get());
        EXPECT_EQ(S_OK, explode->EquivMove(Transformation(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5])));
        Placement p = Read();
        EXPECT_DOUBLE_EQ(c.x, p.x);
        EXPECT_DOUBLE_EQ(c.y, p.y);
        EXPECT_NEAR(c.orientation, p.orientation, 1e-12);
        EXPECT_DOUBLE_EQ(c.scale, p.scale);
        EXPECT_EQ(S_OK, p.scaleStatus);
        EXPECT_EQ(c.type, StoredType());
    }
    // Five entries for five cases: one modification a case, although each case also calls two
    // setters before its transformation.
    EXPECT_EQ(5u, KyrDibVisuEventsToolbox::Modified().size());
    EXPECT_TRUE(Checks().empty());
}

// Marking a type as mirrored amounts to adding 10, and on -3 that would give 7, which reads as an
// unmirrored kind 7. Small negatives such as -1 are therefore refused here too, even though
// reading their flag answers S_OK and 0.
TEST_F(BrokenFeature, ANegativeStoredTypeIsNotMarkedAsMirrored) {
    KyrIDftEquivMatrixForExplode_var explode(feature.get());
    for (const int stored : {-3, -13, -1, -10}) {
        SCOPED_TRACE(stored);
        ClearChecks();
        StoreType(stored);
        // The kind is compared with its own reading from before the transformation, so the test
        // does not depend on which kind a negative type gives.
        int kindBefore = 0;
        ASSERT_EQ(S_OK, broken->GetBrokenType(kindBefore));
        // A mirroring transformation: the placement is taken, the failed mark is answered, the type kept.
        EXPECT_EQ(E_FAIL, explode->EquivMove(Transformation(1, 0, 0, -1, 2, 3)));
        EXPECT_EQ(stored, StoredType());
        int kind = 0;
        EXPECT_EQ(S_OK, broken->GetBrokenType(kind));
        EXPECT_EQ(kindBefore, kind);
        Placement p = Read();
        EXPECT_EQ(2.0, p.x);
        EXPECT_EQ(3.0, p.y);
        EXPECT_EQ(
            (std::vector<CheckReport>{{"BOOL IS FALSE", "Stored type holds no kind: not marked as mirrored", kSource}}),
            Checks());
    }
    // A break without a stored type cannot be marked either.
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("DrwAnnBrokenType"));
    ASSERT_EQ(S_OK, access->UnsetAttributeValue(key));
    EXPECT_EQ(E_FAIL, explode->EquivMove(Transformation(1, 0, 0, -1, 2, 3)));
    // The refusal must not create a value: an absent type taken as 0 and then marked would be
    // stored as 10, a mirrored kind 0.
    EXPECT_FALSE(access->IsValuated(key));
}

// One angle is seen in two units. The attribute holds degrees, while the break and the annotation
// component speak radians: the quarter turn is stored as 90 and read as pi / 2, and a further turn
// by pi / 2 stores 180 and reads pi. Code that writes the attribute directly has to convert.
TEST_F(BrokenFeature, ThePlacementIsTheHostAnnotationsWithTheOrientationInRadians) {
    StoreType(2);
    KyrIDftEquivMatrixForExplode_var explode(feature.get());
    EXPECT_EQ(S_OK, explode->EquivMove(Transformation(0, 1, -1, 0, 5, 7)));
    // The host keeps every annotation's angle in degrees, a break's too.
    KyrISpecAttrKey* angle = KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnAngle();
    EXPECT_NEAR(90.0, access->GetDouble(angle), 1e-9);
    EXPECT_EQ(5.0, access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionX()));
    EXPECT_EQ(7.0, access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionY()));
    // Seen through the annotation component, the same placement.
    KyrIDrwAnnotationComponent_var component(feature.get());
    ASSERT_TRUE(component);
    EXPECT_NEAR(KyrPIBY2, component->GetOrientation(), 1e-12);
    // A rotation by the host base turns by radians, as the break's orientation is.
    EXPECT_EQ(S_OK, broken->Rotate(KyrPIBY2));
    EXPECT_NEAR(KyrPI, broken->GetOrientation(), 1e-12);
    EXPECT_NEAR(180.0, access->GetDouble(angle), 1e-9);
    // The rotation is about the break's own position. About the origin, a quarter turn would take
    // (5, 7) to (-7, 5).
    double x = 0, y = 0;
    EXPECT_EQ(S_OK, broken->GetPosition(x, y));
    EXPECT_EQ(5.0, x);
    EXPECT_EQ(7.0, y);
}

// With four zero coefficients there is no axis to take an angle from and no scale to divide by.
// The translation is still applied, so E_INVALIDARG does not mean that nothing changed: the
// position becomes (3, 4), the orientation keeps 0.5, and no scale is stored, so its read gives
// the default 1 with S_FALSE.
TEST_F(BrokenFeature, AZeroMatrixSetsThePositionOnlyAndIsReported) {
    StoreType(2);
    broken->SetOrientation(0.5);
    KyrIDftEquivMatrixForExplode_var explode(feature.get());
    EXPECT_EQ(E_INVALIDARG, explode->EquivMove(Transformation(0, 0, 0, 0, 3, 4)));
    Placement p = Read();
    EXPECT_EQ(3.0, p.x);
    EXPECT_EQ(4.0, p.y);
    EXPECT_DOUBLE_EQ(0.5, p.orientation);
    EXPECT_EQ(S_FALSE, p.scaleStatus);
    EXPECT_EQ(1.0, p.scale);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Transformation without scale: position only", kSource}}),
              Checks());
}

// BeforeMove and AfterMove answer S_OK for a refused break as well, so the refusal shows in the
// position alone. A break too old to move, 52001, is refused silently; one that was never stamped
// is refused with a report.
TEST_F(BrokenFeature, OnlyBreaksOfVersion52002OrLaterMove) {
    KyrIMove2D_var move(feature.get());
    ASSERT_TRUE(move);
    struct Case {
        int version;  // 0: never stamped
        bool moves;
    };
    // The unstamped case has to come first: the cases share one feature, and a stamp set by one
    // case would still be there for the next.
    for (const Case& c : {Case{0, false}, Case{52001, false}, Case{52002, true}, Case{64240, true}}) {
        SCOPED_TRACE(c.version);
        ClearChecks();
        if (c.version) StampVersion(c.version);
        // Put back for each case, so that an x of 9 can come from this case's move and not from an
        // earlier one.
        broken->SetPosition(1, 1);
        EXPECT_EQ(S_OK, move->BeforeMove());
        move->Move(Transformation(1, 0, 0, 1, 9, 8));
        EXPECT_EQ(S_OK, move->AfterMove());
        Placement p = Read();
        EXPECT_EQ(c.moves ? 9.0 : 1.0, p.x);
        const std::vector<CheckReport> expected =
            c.version ? std::vector<CheckReport>{} : std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}};
        EXPECT_EQ(expected, Checks());
    }
    EXPECT_EQ(0, move->GetMovable().Size());
}

// With 64240 current, the stamps accepted are 51304 and 64240 itself. 52002 is refused although it
// lies between them, and the refusal stores nothing, so the read that follows fails.
TEST_F(BrokenFeature, OnlyTheTwoVersionsMayBeStamped) {
    KyrAnnConfiguration::SetCurrentAnnVersion(64240);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::SetVersionNumber(feature, 52002));
    int version = 0;
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::GetVersionNumber(feature, version));
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::SetVersionNumber(feature, 51304));
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::GetVersionNumber(feature, version));
    EXPECT_EQ(51304, version);
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::SetCurrentVersionNumber(feature));
    EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::GetVersionNumber(feature, version));
    EXPECT_EQ(64240, version);
    // One report for the one refused stamp; the failed read after it adds none.
    EXPECT_EQ(
        (std::vector<CheckReport>{{"BOOL IS FALSE", "", "Velmora\\KyrDimEarly.m\\src\\KyrDrwAnnComponentServices"}}),
        Checks());
}

// Reads and removals refuse silently, while the four setter calls, two overloads for the position
// and two for the orientation, each leave a report. The orientation setters report the same text
// as the position ones, so the text does not tell which was called.
TEST_F(BrokenFeature, AssociativeOperationsNeverChangeTheBreak) {
    broken->SetPosition(2, 3);
    KyrBaseUnknown_var element;
    int value = 5;
    KyrIDrwAssociativePosition_var position;
    KyrIDrwAssociativeOrientation_var orientation;
    EXPECT_EQ(E_NOTIMPL, broken->GetAssociativePositionLink(element, value));
    EXPECT_EQ(E_NOTIMPL, broken->GetAssociativePosition(position));
    EXPECT_EQ(E_NOTIMPL, broken->GetAssociativeOrientation(orientation));
    EXPECT_EQ(E_NOTIMPL, broken->GetAssociativeOrientationLink(element, value));
    EXPECT_EQ(E_NOTIMPL, broken->RemoveAssociativeOrientation());
    EXPECT_EQ(E_NOTIMPL, broken->RemoveAssociativePosition());
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(E_NOTIMPL, broken->SetAssociativePosition(position));
    EXPECT_EQ(E_NOTIMPL, broken->SetAssociativePosition(drawing.view, 1.0, true, KyrAssPositioningBehavior(),
                                                        KyrAssProjectingMode()));
    EXPECT_EQ(E_NOTIMPL, broken->SetAssociativeOrientation(orientation));
    EXPECT_EQ(E_NOTIMPL, broken->SetAssociativeOrientation(drawing.view, 1.0));
    const CheckReport refused{"", "Associative Position not supported by DrwAnnBroken", kSource};
    EXPECT_EQ(std::vector<CheckReport>(4, refused), Checks());
    // A plain translation does not move a break either.
    broken->Move(10, 10);
    Placement p = Read();
    EXPECT_EQ(2.0, p.x);
    EXPECT_EQ(3.0, p.y);
    // The corners start at (1, 1), so zeros must have been written by GetBox. The sum of squares
    // is 0 only when both coordinates are.
    KyrMathPoint2D corners[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    broken->GetBox(corners[0], corners[1], corners[2], corners[3]);
    for (const KyrMathPoint2D& corner : corners)
        EXPECT_EQ(0.0, corner.GetX() * corner.GetX() + corner.GetY() * corner.GetY());
}

// The break starts out linked to a text that lives in the model of a second drawing. Duplication
// copies that text into the model of the break's own drawing and links the break to the copy,
// while the source text stays in its model. With no element linked there is nothing to copy, and
// the call fails.
TEST_F(BrokenFeature, DuplicateLgcElementLinksACopyMadeInTheBreaksOwnDrawing) {
    TestDrawing source("Source");
    KyrvaModel* sourceModel = source.LegacyModel();
    ASSERT_NE(nullptr, sourceModel);
    KyrIDrwAnnotationComponent_var component(feature.get());
    ASSERT_TRUE(component);
    EXPECT_EQ(E_FAIL, broken->DuplicateLgcElement());
    KyrILinkableObject_var shared(sourceModel->GetEntity(sourceModel->CreateElement(KyrLgcTextType).number)->GetPlug());
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(component, shared));
    EXPECT_EQ(S_OK, broken->DuplicateLgcElement());
    KyrILinkableObject_var own;
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::GetLgcObject(component, own));
    // Object identity shows that the link was replaced; the owning models then show where the copy
    // and the source ended up.
    EXPECT_FALSE(KyrOmxAreCOMEqual(own, shared));
    EXPECT_EQ(drawing.LegacyModel(), KyrvaPlug::GetEntity(own)->IsOfModel());
    EXPECT_EQ(sourceModel, KyrvaPlug::GetEntity(shared)->IsOfModel());
}

// The points come back as pointers in a list counted from 1, and the caller has to free them with
// KyrFreePoints. Two points beside a leader count of 0 show that they are not derived from the
// break's leaders.
TEST_F(BrokenFeature, AnchorPointsAreThoseOfTheLegacyTextUnderTheBreaksVersion) {
    KyrvaModel* model = drawing.LegacyModel();
    KyrLgcElement& text = model->CreateElement(KyrLgcTextType);
    text.visuPoints = {{1, 2}, {3, 4}};
    text.visuCodes = {5, 6};
    KyrIDrwAnnotationComponent_var component(feature.get());
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(
                        component, KyrILinkableObject_var(model->GetEntity(text.number)->GetPlug())));
    KyrAnnConfiguration::SetCurrentAnnVersion(52100);
    KyrDrwAnnComponentServices::SetCurrentVersionNumber(feature);
    KyrIDrwEltWithLeader_var leaders(feature.get());
    ASSERT_TRUE(leaders);
    EXPECT_EQ(0, leaders->GetNbLeader());
    KyrListPtrKyrMathPoint2D points;
    KyrRawCollint codes;
    leaders->GetLeaderAnchorPoints(points, codes);
    ASSERT_EQ(2, points.Size());
    EXPECT_EQ(KyrMathPoint2D(1, 2), *points[1]);
    EXPECT_EQ(KyrMathPoint2D(3, 4), *points[2]);
    EXPECT_EQ((std::vector<int>{5, 6}), std::vector<int>(codes.begin(), codes.end()));
    KyrFreePoints(points);
    // The text-group version was the break's only while the points were read.
    EXPECT_EQ(0, LgcTextGpVersionner::Current());
}

// The element does carry a point, so the empty lists are due to its type and not to missing data.
// With an empty list there is nothing to free.
TEST_F(BrokenFeature, BreaksOfDimensionsAndSystemsHaveNoAnchorPoints) {
    KyrvaModel* model = drawing.LegacyModel();
    for (const char* type : {KyrLgcDimensionType, KyrLgcDimSystemType}) {
        KyrLgcElement& element = model->CreateElement(type);
        element.visuPoints = {{1, 2}};
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(feature.get()),
                                                 KyrILinkableObject_var(model->GetEntity(element.number)->GetPlug()));
        KyrListPtrKyrMathPoint2D points;
        KyrRawCollint codes;
        KyrIDrwEltWithLeader_var(feature.get())->GetLeaderAnchorPoints(points, codes);
        EXPECT_EQ(0, points.Size()) << type;
        EXPECT_EQ(0, codes.Size()) << type;
    }
}

namespace {
// What a visualisation standing in for the break's own saw: the builds asked of it, and, for the
// representations it gave, the length of the legacy journal when each was built and when each was destroyed.
struct VisuRecord {
    int builds = 0;
    // The journal's length serves as a clock: a value n means that the calls at positions 0 to n -
    // 1 had already been made.
    std::vector<size_t> builtAt, destroyedAt;
    std::vector<int> versionsAtBuild;
};
// One record shared by all tests, because the factory that makes the visualisation takes no
// argument through which a record could be passed. It outlives a test, so ReplaceBreakVisu empties
// it.
VisuRecord& Record() {
    static VisuRecord record;
    return record;
}

class RecordedRep : public KyrRep {
public:
    // BuildRep hands its representation over to whoever asked for it, so the destructor is the
    // place to learn when it was given up.
    ~RecordedRep() override { Record().destroyedAt.push_back(KyrLgcState::Get().journal.size()); }
};

class RecordingVisu : public KyrI2DGeoVisu {
public:
    KyrRep* BuildRep() override {
        ++Record().builds;
        Record().builtAt.push_back(KyrLgcState::Get().journal.size());
        // Noted during the build because it cannot be found out later: by the end of the reading
        // the version has been put back.
        Record().versionsAtBuild.push_back(LgcTextGpVersionner::Current());
        return new RecordedRep;
    }
};

// The break's 2D visualisation replaced by the recording one (record emptied), or by none.
void ReplaceBreakVisu(bool recording) {
    Record() = VisuRecord();
    KyrFakeFactory factory = [] { return static_cast<KyrBaseUnknown*>(new RecordingVisu); };
    if (!recording) factory = [] { return static_cast<KyrBaseUnknown*>(nullptr); };
    // A failed assertion returns from this function alone; the calling test runs on.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwAnnBroken", IID_KyrI2DGeoVisu, factory,
                        [](KyrBaseUnknown* o) -> void* {
                            auto* typed = dynamic_cast<RecordingVisu*>(o);
                            // The pointer goes through the interface type before it becomes a void
                            // pointer, because it will be used as that interface, and a base may
                            // lie at another address than the whole object. A null object stays
                            // null.
                            return typed ? static_cast<KyrI2DGeoVisu*>(typed) : nullptr;
                        },
                        true));
}

// The position of the first journalled call of a name, the journal's length when there is none.
size_t FirstCall(const char* name) {
    const std::vector<std::string> calls = KyrLgcState::Get().CallNames();
    // For a missing name find returns the end, so the difference is the number of calls. A caller
    // has to compare it with the journal's length before trusting it as a position.
    return std::find(calls.begin(), calls.end(), name) - calls.begin();
}
}  // namespace

// ReadPoints empties the journal first, so the positions kept in the record and those given by
// FirstCall count from the start of the same reading. ReplaceBreakVisu has to come before
// ReadPoints, since it empties the record.
class BrokenAnchorPoints : public BrokenFeature {
protected:
    // The break linked to a new legacy element of that type; a text gives two points.
    void Link(const char* type) {
        KyrvaModel* model = drawing.LegacyModel();
        KyrLgcElement& element = model->CreateElement(type);
        // Set whatever the type, so a dimension that yields no points does so despite having them.
        element.visuPoints = {{1, 2}, {3, 4}};
        element.visuCodes = {5, 6};
        ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(
                            KyrIDrwAnnotationComponent_var(feature.get()),
                            KyrILinkableObject_var(model->GetEntity(element.number)->GetPlug())));
    }
    // Reads the anchor points from a fresh journal; the points are freed, their values kept.
    std::vector<KyrMathPoint2D> ReadPoints(std::vector<int>* codesOut = nullptr) {
        KyrLgcState::Get().ClearJournal();
        KyrListPtrKyrMathPoint2D points;
        KyrRawCollint codes;
        KyrIDrwEltWithLeader_var(feature.get())->GetLeaderAnchorPoints(points, codes);
        // The values are copied out before the points are freed, so the result stays valid after
        // the list's pointers are gone.
        std::vector<KyrMathPoint2D> values;
        for (int i = 1; i <= points.Size(); ++i) values.push_back(*points[i]);
        KyrFreePoints(points);
        if (codesOut) codesOut->assign(codes.begin(), codes.end());
        return values;
    }
    const std::vector<KyrMathPoint2D> expected{KyrMathPoint2D(1, 2), KyrMathPoint2D(3, 4)};
};

TEST_F(BrokenAnchorPoints, TheBreakIsDrawnOnceAndItsRepresentationDestroyedBeforeThePointsAreRead) {
    Link(KyrLgcTextType);
    StampVersion(52100);
    ReplaceBreakVisu(true);
    std::vector<int> codes;
    EXPECT_EQ(expected, ReadPoints(&codes));
    EXPECT_EQ((std::vector<int>{5, 6}), codes);
    EXPECT_EQ(1, Record().builds);
    // Built before anything was read, destroyed before the text's points were asked for.
    ASSERT_EQ(1u, Record().builtAt.size());
    ASSERT_EQ(1u, Record().destroyedAt.size());
    EXPECT_EQ(0u, Record().builtAt[0]);
    const size_t pointsRead = FirstCall("tcvptn");
    // Proves that tcvptn was called at all; otherwise FirstCall would give the journal's length
    // and the next comparison would say nothing.
    ASSERT_LT(pointsRead, KyrLgcState::Get().journal.size());
    // Equality is allowed: a representation destroyed at length 3 was gone before the call at
    // position 3 was journalled.
    EXPECT_LE(Record().destroyedAt[0], pointsRead);
    // The break's version is in force for the reading only, not for the drawing.
    EXPECT_EQ((std::vector<int>{0}), Record().versionsAtBuild);
    EXPECT_EQ(0, LgcTextGpVersionner::Current());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenAnchorPoints, BreaksOfDimensionsAndSystemsAreNotDrawnForAnchorPoints) {
    for (const char* type : {KyrLgcDimensionType, KyrLgcDimSystemType}) {
        SCOPED_TRACE(type);
        Link(type);
        // Replaced again for each type, which also sets the build count back to 0.
        ReplaceBreakVisu(true);
        EXPECT_TRUE(ReadPoints().empty());
        EXPECT_EQ(0, Record().builds);
    }
}

TEST_F(BrokenAnchorPoints, ABreakWithoutVisualisationStillGivesItsPoints) {
    Link(KyrLgcTextType);
    ReplaceBreakVisu(false);
    ASSERT_FALSE(KyrI2DGeoVisu_var(feature.get()));
    // The break was never stamped here. Unlike a move, reading its points leaves no report about
    // that.
    EXPECT_EQ(expected, ReadPoints());
    EXPECT_EQ(0, Record().builds);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenAnchorPoints, TheBreaksOwnDrawingRunsBeforeTheTextIsReadAndLeavesNothingBehind) {
    // The break's own visualisation: its legacy routines come first, then the text's points are read.
    KyrvaModel::SetCurrent(drawing.LegacyModel());
    Link(KyrLgcTextType);
    // A fresh break has neither a stored type nor a scale, so both are stored before its own
    // visualisation is run.
    StoreType(2);
    KyrIProperty_var(feature.get())->SetShortProperty("Context", 0);
    KyrSysSettingRepository::GetRepository("DraftingOptions")->WriteSetting("DimDesignMode", 0);
    access->SetDouble(KyrAdopt(access->GetAttrKey("VisualScale")), 2.0);
    // A reference to the live state: the counts below are taken after ReadPoints has emptied the
    // journal, so they cover that one reading.
    const KyrLgcState& legacy = KyrLgcState::Get();
    // Counted after the set-up, so a primitive that the reading creates and does not destroy would
    // show as a higher count at the end.
    const int primitives = KyrGraphicPrimitive::LiveCount();
    EXPECT_EQ(expected, ReadPoints());
    EXPECT_EQ(1, legacy.CountCalls("lecivi"));
    EXPECT_EQ(1, legacy.CountCalls("tcvptn"));
    EXPECT_LT(FirstCall("lecivi"), FirstCall("tcvptn"));
    // Both read contexts closed, the text-group version as it was.
    EXPECT_EQ(2, legacy.CountCalls("EndPRJSession"));
    // Two ended sessions alone do not prove a balance; a depth of 0 shows that none was left open.
    EXPECT_EQ(0, legacy.prjDepth);
    EXPECT_EQ(0, LgcTextGpVersionner::Current());
    EXPECT_EQ(primitives, KyrGraphicPrimitive::LiveCount());
    EXPECT_TRUE(Checks().empty());
}
