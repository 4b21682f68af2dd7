// The build services of a dimension: the description a build starts from, the points in each build mode, the
// output positions recorded on the feature, the begin point of a foreshortened line and the applicative
// connectors of the constraint. The dimension's constraint connects two points of the view, which the library's
// representation measures (through the journal, which records what the build gives it).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "CORBAAny.h"
#include "DimensionObjectFixture.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnDescription.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimBuildServices.h"
#include "KyrError.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwForshortenServices.h"
#include "KyrDMGeometry2D.h"
#include "KyrDftFurtiveCircle.h"
#include "KyrI2DLine.h"
#include "KyrI2DWFGeometry.h"
#include "KyrMathConstants.h"
#include "KyrDictionary.h"
#include "KyrRegistration.h"
#include "TestElements.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIProperty.h"
#include "contracts/TestBuildDoubles.h"
#include "SketchConstraint.h"
#include "contracts/TestRepresentationJournal.h"
#include "GeneratedViews.h"

namespace {
// The stored geometry: a dimension line at y = 5 over extension lines from (0, 0) and (50, 0); value 48.
const KyrMathPoint2D kD1(0.0, 5.0), kD2(50.0, 5.0), kD3(25.0, 5.0), kE1(0.0, 0.0), kE2(50.0, 0.0), kEC(25.0, 0.0);
// Two short of the 50 that the measured points are apart, so a value of 48 shows that a build took
// the stored data and 50 that it measured.
const double kStoredValue = 48.0;
// Goes into the dimension line's shift slot in SetUp. A scripted computation that gives back this
// same number counts as an unchanged shift.
const double kStoredShift = 1.25;
// Index k here is point k + 1 of a description: the line's two ends and its third point, the two
// extension line origins, then their middle twice, since the seventh point repeats the sixth.
const std::vector<KyrMathPoint2D> kStoredDescription = {kD1, kD2, kD3, kE1, kE2, kEC, kEC};

// Fixture holding one dimension whose stored geometry and measured geometry differ on purpose:
// stored line at y = 5 with value 48, measured points at y = -10 and 50 apart. A test runs a
// build, then looks in three places: the description it filled, the data stored on the dimension,
// and the journal of the representation, which tells whether a computation ran and with what
// inputs.
class BuildServices : public DimensionObjectFixture {
protected:
    void SetUp() override {
        DimensionObjectFixture::SetUp();
        TestRepresentationJournal::Attach(drawing.view.get(), "ConstraintDRW");
        TestBuildDoubles::Attach();
        constraint = MakeSketchConstraint(drawing, 0);
        ASSERT_TRUE(constraint);
        // The points the representation measures: 50 apart along x.
        Connect({Geometry(new KyrDMPoint2D(KyrMathPoint2D(0.0, -10.0))),
                 Geometry(new KyrDMPoint2D(KyrMathPoint2D(50.0, -10.0)))});
        SetHolder(constraint.get());
        SetDimType(0);
        ASSERT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 3));
        StoreLine(kD1, kD2, kD3);
        StoreExtensionLines(kE1, kE2, kEC);
        object->GetValue()->SetValue(kStoredValue);
        Lines("DimLine")->SetDouble(kStoredShift, DimensionLineBlock.PositioningShift().SlotIndex);
        // The slots are written directly. A full update hands this mode and the shift to the
        // representation as its move data, where AFullUpdateMeasuresThePointsAndWritesThemBack
        // reads 1 and 1.25 again.
        Lines("DimLine")->SetInt(1, DimensionLineBlock.PositioningMode().SlotIndex);
        // The position lies 5 above the stored line at y = 5, so a line placed through it ends at
        // y = 10 and can be told from one that stayed.
        SetPosition(20.0, 10.0);
        properties = KyrIProperty_var(dimension.feature.get());
        // The feature keeps a position it is given in "OutputDimPos" too: only the build's own writes count.
        if (properties) properties->RemoveProperty("OutputDimPos");
        view = KyrDrwDimServices::GetView(asDimension);
        ASSERT_TRUE(properties && view);
        // Comes last so that checks reported while the fixture was being prepared do not count in
        // a test that looks at Checks().
        ClearChecks();
    }
    void TearDown() override {
        // The references are released before the base fixture takes down the drawing and the
        // dimension they point into.
        properties = nullptr;
        view = nullptr;
        constraint = nullptr;
        DimensionObjectFixture::TearDown();
    }

    // The journal belongs to the constraint and outlives a single build. Its lists keep growing,
    // so a test that builds in a loop clears the ones it compares.
    TestJournalData& Representation() { return TestRepresentationJournal::Of(constraint.get()); }
    // A geometry of the view (taken over).
    static KyrBaseUnknown_var Geometry(KyrDMElement2D* element) {
        // The cast goes through KyrI2DWFGeometry to choose that interface's KyrBaseUnknown base,
        // and KyrAdopt takes over the reference of the new object. The caller must not release the
        // element itself.
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrI2DWFGeometry*>(element)));
    }
    // Replaces what SetUp connected, so a test can measure lines or circles instead of the two
    // points. A failed ASSERT in here leaves this helper only; the calling test goes on.
    void Connect(std::vector<KyrBaseUnknown_var> geometries) {
        ASSERT_TRUE(SetSketchConstraintElements(constraint.get(), geometries));
    }
    // The library's distance expert leaves the line's third point and the anchors' middle to the build: the
    // computation answers the line through the position (20, 10) with them, as computed below.
    void ScriptTheComputedLine();
    void StoreLine(const KyrMathPoint2D& d1, const KyrMathPoint2D& d2, const KyrMathPoint2D& d3) {
        double p1[2] = {d1.GetX(), d1.GetY()}, p2[2] = {d2.GetX(), d2.GetY()}, p3[2] = {d3.GetX(), d3.GetY()};
        object->GetDimensionLine()->SetPoints(p1, p2, p3);
    }
    void StoreExtensionLines(const KyrMathPoint2D& e1, const KyrMathPoint2D& e2, const KyrMathPoint2D& ec) {
        double p1[2] = {e1.GetX(), e1.GetY()}, p2[2] = {e2.GetX(), e2.GetY()}, p3[2] = {ec.GetX(), ec.GetY()};
        object->GetExtensionLine()->SetPoints(p1, p2, p3);
    }
    // Sets the position on the feature. The BuildPoints helper passes its own (20, 10) as an
    // argument, so a test that wants another position for a build calls the service directly.
    void SetPosition(double x, double y) {
        KyrIDrwAnnotation_var annotation(dimension.feature.get());
        ASSERT_TRUE(annotation);
        ASSERT_EQ(S_OK, annotation->SetPosition(x, y));
    }
    std::vector<KyrMathPoint2D> StoredLinePoints() {
        double p[3][2] = {};
        object->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
        return {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}, {p[2][0], p[2][1]}};
    }
    std::vector<KyrMathPoint2D> StoredExtensionPoints() {
        double p[3][2] = {};
        object->GetExtensionLine()->GetPoints(p[0], p[1], p[2]);
        return {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}, {p[2][0], p[2][1]}};
    }
    static void SetLine(KyrAnnDescription& description) {
        KyrMathPoint2D points[7];
        for (int k = 0; k < 7; ++k) points[k] = kStoredDescription[k];
        description.SetPoints(points);
    }
    static std::vector<KyrMathPoint2D> Points(const KyrAnnDescription& description) {
        std::vector<KyrMathPoint2D> points;
        // GetPoint counts from 1, the returned vector from 0: GetPoint(3), the line's third point,
        // is at index 2.
        for (int k = 1; k <= 7; ++k) points.push_back(description.GetPoint(k));
        return points;
    }
    // Runs the inner service for type 0. The outputs are first set to -1, which is neither the
    // stored third point (25, 5) nor the computed one (25, 10), so a point3 the service did not
    // write cannot pass for a result. pointsBuilt starts at 0 and becomes 1 when the service
    // builds the points rather than taking the stored ones.
    int BuildDimensionPoints(int mode, KyrBaseUnknown* inView, KyrAnnDescription& description) {
        valueX = valueY = -1.0;
        point3[0] = point3[1] = -1.0;
        pointsBuilt = 0;
        return KyrDrwDimBuildServices::BuildDimensionPoints(model.get(), static_cast<KyrDrwDimType>(0), mode,
                                                            constraint.get(), inView, pointsBuilt, valueX, valueY,
                                                            point3, description);
    }
    // Runs the outer service with the view and the position (20, 10). It is here that the lock,
    // the creation type and the output properties come into play. The type is an argument apart
    // from the one stored on the dimension, so a test of another type also calls SetDimType.
    HRESULT BuildPoints(int mode, KyrAnnDescription& description, int type = 0) {
        const double position[2] = {20.0, 10.0};
        return KyrDrwDimBuildServices::BuildPoints(model.get(), mode, static_cast<KyrDrwDimType>(type), position,
                                                   view.get(), constraint.get(), description);
    }
    // A failed or doubtful update leaves its trace as a colour state on the feature. The state
    // stays until it is unset, so a loop that expects an unmarked dimension has to clear it.
    bool HasState() { return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), nullptr) != 0; }
    bool Written(const char* property) { return properties->ExistsProperty(property) == 1; }
    // The three properties through which a build reports a changed position, shift or domain on
    // the feature. SetUp removes the position that SetPosition left there, otherwise this would be
    // false before any build.
    bool NoOutputWritten() {
        return !Written("OutputDimPos") && !Written("OutputDimShift") && !Written("OutputDimDomain");
    }

    KyrISpecObject_var constraint;
    KyrIProperty_var properties;
    KyrBaseUnknown_var view;
    // Results of the last BuildDimensionPoints call; the next call overwrites them.
    int pointsBuilt = 0;
    double valueX = 0.0, valueY = 0.0, point3[2] = {0.0, 0.0};
};

// What the representation computes from the position (20, 10): the line through it over the two points.
const std::vector<KyrMathPoint2D> kComputedLine = {{0.0, 10.0}, {50.0, 10.0}, {25.0, 10.0}};
// The origins are the measured points at y = -10, not the stored ones at y = 0, and the third is
// their middle: (0 + 50) / 2 = 25.
const std::vector<KyrMathPoint2D> kComputedExtensionLines = {{0.0, -10.0}, {50.0, -10.0}, {25.0, -10.0}};

// Fills the seven points in the order of kStoredDescription, the middle of the origins standing
// twice at the end. Needed by tests that compare the third point or the middle after a
// computation.
void BuildServices::ScriptTheComputedLine() {
    Representation().points = std::array<KyrMathPoint2D, 7>{kComputedLine[0],           kComputedLine[1],
                                                            kComputedLine[2],           kComputedExtensionLines[0],
                                                            kComputedExtensionLines[1], kComputedExtensionLines[2],
                                                            kComputedExtensionLines[2]};
}

// No view is passed. What shows that nothing was measured is the value: 48 is kept although the
// connected points are 50 apart, and the journal holds no computation.
TEST_F(BuildServices, TheStoredPointModesTakeThePointsWithoutTheRepresentationAndWriteNoOutput) {
    // The reduced update (22) always runs the description-curve step, whose answer is its own.
    for (int mode : {5, 20, 22}) {
        SCOPED_TRACE(mode);
        KyrAnnDescription description(0);
        const int answer = BuildDimensionPoints(mode, nullptr, description);
        if (mode != 22) {
            EXPECT_EQ(0, answer);
        }
        EXPECT_EQ(kStoredDescription, Points(description));
        EXPECT_EQ(0, pointsBuilt);
        // The third point is handed out separately as well, here the stored (25, 5) in place of
        // the -1 set before the call.
        EXPECT_EQ(kD3.GetX(), point3[0]);
        EXPECT_EQ(kD3.GetY(), point3[1]);
        EXPECT_EQ(kStoredValue, description.GetValue());
        EXPECT_EQ(kStoredValue, object->GetValue()->GetValue());
        EXPECT_TRUE(Representation().computeModes.empty());
        EXPECT_TRUE(NoOutputWritten());
        EXPECT_EQ(std::vector<KyrMathPoint2D>(kStoredDescription.begin(), kStoredDescription.begin() + 3),
                  StoredLinePoints());
    }
}

// Mode 20 with two types: a distance (0) reports no built points, a chamfer (14) reports 1.
// Neither reaches the representation, so the flag tells of the path taken and not of a
// measurement.
TEST_F(BuildServices, ARebuildTakesTheStoredPointsExceptForAChamfer) {
    for (int type : {0, 14}) {
        SCOPED_TRACE(type);
        SetDimType(type);
        Representation().computeModes.clear();
        KyrAnnDescription description(type);
        KyrDrwDimBuildServices::BuildDimensionPoints(model.get(), static_cast<KyrDrwDimType>(type), 20,
                                                     constraint.get(), nullptr, pointsBuilt, valueX, valueY, point3,
                                                     description);
        // The chamfer's points are built (here from the stored ones: its parents are not available).
        EXPECT_EQ(type == 14 ? 1 : 0, pointsBuilt);
        EXPECT_TRUE(Representation().computeModes.empty());
    }
}

// Follows one complete computation in mode 10: the stored points, value, shift and position go in,
// the scripted line comes out, and the result lands both in the description and on the dimension
// itself.
TEST_F(BuildServices, AFullUpdateMeasuresThePointsAndWritesThemBack) {
    ScriptTheComputedLine();
    KyrMathPoint2D valuePosition(-1.0, -1.0);
    // Read before the build, since the expected value position is the one the dimension already
    // had. The starting (-1, -1) is merely what is left if nothing is read.
    object->GetValue()->GetPosition(&valuePosition);
    KyrAnnDescription description(0);
    EXPECT_EQ(0, BuildDimensionPoints(10, nullptr, description));
    EXPECT_EQ(1, pointsBuilt);
    EXPECT_EQ(valuePosition.GetX(), valueX);
    EXPECT_EQ(valuePosition.GetY(), valueY);
    EXPECT_EQ(50.0, description.GetValue());
    // The stored value changes from 48 to 50, the distance from (0, -10) to (50, -10). The
    // journal's old value below is still 48, so the computation was given the value as it stood
    // before the write.
    EXPECT_EQ(50.0, object->GetValue()->GetValue());
    EXPECT_EQ(kComputedLine, StoredLinePoints());
    EXPECT_EQ(kComputedExtensionLines, StoredExtensionPoints());
    EXPECT_EQ(25.0, point3[0]);
    EXPECT_EQ(10.0, point3[1]);

    const TestJournalData& r = Representation();
    EXPECT_EQ(std::vector<int>{10}, r.computeModes);
    EXPECT_EQ(std::vector<double>{kStoredValue}, r.oldValues);
    // The position is the one stored on the feature by SetUp; this service has no position
    // argument.
    ASSERT_TRUE(r.position);
    EXPECT_EQ(KyrMathPoint2D(20.0, 10.0), *r.position);
    EXPECT_EQ(3, r.measuringMode);
    EXPECT_FALSE(r.limitingPointsGiven);
    EXPECT_EQ(5.0, r.locationOffset);
    ASSERT_TRUE(r.moveData);
    EXPECT_EQ(1, r.moveData->mode);
    EXPECT_EQ(kStoredShift, r.moveData->shift);
    // The old points the computation was given are the six stored ones.
    EXPECT_EQ(std::vector<KyrMathPoint2D>(kStoredDescription.begin(), kStoredDescription.begin() + 6),
              std::vector<KyrMathPoint2D>(r.oldPoints.begin(), r.oldPoints.begin() + 6));
    EXPECT_FALSE(HasState());
}

// The counterpart of the full update. The failure is returned and marked on the feature, and
// nothing is written back: the line stays at y = 5, the value at 48, and pointsBuilt remains 0.
TEST_F(BuildServices, AFailedComputationMarksTheDimensionAndKeepsItsPoints) {
    Representation().failingSectors = {-1};
    KyrAnnDescription description(0);
    EXPECT_EQ(E_FAIL, BuildDimensionPoints(10, nullptr, description));
    EXPECT_TRUE(HasState());
    EXPECT_EQ(0, pointsBuilt);
    EXPECT_EQ(std::vector<KyrMathPoint2D>(kStoredDescription.begin(), kStoredDescription.begin() + 3),
              StoredLinePoints());
    EXPECT_EQ(kStoredValue, object->GetValue()->GetValue());
}

// The lock is asked about in all five modes, but mode 40 computes in spite of it. In the others
// the stored line is still made to follow the position: it is horizontal, so only the y of (20,
// 10) matters and (25, 5) becomes (25, 10), while the x values and the extension line origins do
// not change.
TEST_F(BuildServices, ALockedViewGivesTheStoredPointsInEveryModeButForty) {
    TestBuildDoubles::LockOf(view.get()).locked = true;
    for (int mode : {10, 15, 17, 25, 40}) {
        SCOPED_TRACE(mode);
        // Without this the computation of mode 40 could not be told apart from one of an earlier
        // mode.
        Representation().computeModes.clear();
        KyrAnnDescription description(0);
        EXPECT_EQ(S_OK, BuildPoints(mode, description));
        if (mode == 40) {
            EXPECT_EQ(std::vector<int>{40}, Representation().computeModes);
            EXPECT_EQ(50.0, description.GetValue());
        } else {
            EXPECT_TRUE(Representation().computeModes.empty());
            EXPECT_EQ(kStoredValue, description.GetValue());
            // The stored line moved across itself onto the position; the extension lines stay.
            EXPECT_EQ((std::vector<KyrMathPoint2D>{{0.0, 10.0}, {50.0, 10.0}, {25.0, 10.0}, kE1, kE2, kEC, kEC}),
                      Points(description));
        }
    }
    // Five entries for five builds: one question for each, that of mode 40 included.
    EXPECT_EQ(std::vector<std::string>(5, ""), TestBuildDoubles::LockOf(view.get()).changesAsked);
}

// Creation type 1 computes without asking about the lock at all. Type 5 asks once but takes the
// stored points even when the view is unlocked. Type 3 lets the lock decide: unlocked it computes,
// locked it does not.
TEST_F(BuildServices, TheCreationTypeDecidesWhetherTheLockOrTheComputationCounts) {
    struct Case {
        int creationType;
        bool locked;
        bool computed;
        size_t lockQuestions;
    };
    const Case cases[] = {
        {1, true, true, 0},    // a lock is ignored
        {5, false, false, 1},  // the stored points, always
        {3, false, true, 1},
        {3, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creationType);
        model->SetCreationType(c.creationType);
        // Assigning a whole new record also empties the list of questions, so the count below
        // covers this case alone.
        TestBuildDoubles::LockOf(view.get()) = TestLockData{c.locked, {}};
        Representation().computeModes.clear();
        KyrAnnDescription description(0);
        EXPECT_EQ(S_OK, BuildPoints(10, description));
        EXPECT_EQ(c.computed, !Representation().computeModes.empty());
        EXPECT_EQ(c.lockQuestions, TestBuildDoubles::LockOf(view.get()).changesAsked.size());
    }
}

// The comparison has no tolerance. 1.25 against 1.25 writes nothing; nextafter gives the very next
// double above 1.25, and that already counts as a change. NaN is unequal to everything, so it is
// written too.
TEST_F(BuildServices, TheShiftIsWrittenOnlyWhenItDiffersAtAll) {
    struct Case {
        double shift;
        bool written;
    };
    const Case cases[] = {
        {kStoredShift, false},
        {std::nextafter(kStoredShift, 2.0), true},
        {std::numeric_limits<double>::quiet_NaN(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        // A property written by the case before would still be there and would be taken for a
        // write of this build.
        properties->RemoveProperty("OutputDimShift");
        // Scripts the move data the computation gives back, in the order positioning mode, domain,
        // shift. Only the shift varies here.
        Representation().movedTo = TestMoveData{1, 0, c.shift};
        KyrAnnDescription description(0);
        ASSERT_EQ(S_OK, BuildPoints(10, description));
        ASSERT_EQ(c.written, Written("OutputDimShift"));
        if (!c.written) continue;
        CORBAAny any;
        double read = 0.0;
        ASSERT_EQ(S_OK, properties->GetProperty("OutputDimShift", any));
        ASSERT_TRUE(any >>= read);
        // NaN does not compare equal to itself, so EXPECT_EQ would fail on a value that was read
        // back correctly.
        if (std::isnan(c.shift)) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(c.shift, read);
        }
    }
}

// Two builds on the same dimension. The first gets domain 0 back and writes nothing, the second
// gets 2 and records it; mode and shift are the same in both, so the domain alone causes the
// write.
TEST_F(BuildServices, TheDomainIsWrittenWhenItChanged) {
    TestJournalData& r = Representation();
    r.movedTo = TestMoveData{1, 0, kStoredShift};
    KyrAnnDescription description(0);
    ASSERT_EQ(S_OK, BuildPoints(10, description));
    EXPECT_FALSE(Written("OutputDimDomain"));
    r.movedTo->domain = 2;
    ASSERT_EQ(S_OK, BuildPoints(10, description));
    CORBAAny any;
    int domain = -1;
    ASSERT_EQ(S_OK, properties->GetProperty("OutputDimDomain", any));
    ASSERT_TRUE(any >>= domain);
    EXPECT_EQ(2, domain);
}

// Three conditions must hold together for the write: the build mode is 10 or 17 and not 15, the
// computation gives back positioning mode 1 or 2, and the line moved by more than the tolerance.
// The table breaks one of them at a time, around a plain move of 5.
TEST_F(BuildServices, ThePositionIsWrittenOnlyWhenTheLineMovedOutsideTheMoveModesAndNotAfterAMove) {
    // Taken from the library and not written as a number, so the two cases at its edge keep
    // testing the edge if the tolerance is another one.
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    struct Case {
        int mode;
        int positioningMode;
        double move;
        bool written;
    };
    const Case cases[] = {
        {10, 1, 5.0, true},        {10, 2, 5.0, true},
        {17, 1, 5.0, true},        {15, 1, 5.0, false},  // after a move of the points
        {10, 3, 5.0, false},       {10, 0, 5.0, false},  // other positioning modes
        {10, 1, tolerance, false},  // exactly the tolerance does not count as moved
        {10, 1, 2.0 * tolerance, true},
    };
    // The line stored at y = 0, placed by the position, which puts the computed line at y = move.
    StoreLine(KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(50.0, 0.0), KyrMathPoint2D(25.0, 0.0));
    // The mode stored on the dimension is 0 throughout, while the mode given back by the
    // computation varies. The cases that write therefore depend on the returned mode. Starting the
    // line at y = 0 also lets a move of exactly one tolerance come out without rounding.
    Lines("DimLine")->SetInt(0, DimensionLineBlock.PositioningMode().SlotIndex);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.positioningMode << " " << c.move);
        properties->RemoveProperty("OutputDimPos");
        Representation().movedTo = TestMoveData{c.positioningMode, 0, kStoredShift};
        KyrAnnDescription description(0);
        // The service is called directly because the helper's position is fixed at (20, 10). The x
        // of 20 lies along the line and does not move it.
        const double position[2] = {20.0, c.move};
        ASSERT_EQ(S_OK, KyrDrwDimBuildServices::BuildPoints(model.get(), c.mode, static_cast<KyrDrwDimType>(0),
                                                            position, view.get(), constraint.get(), description));
        ASSERT_EQ(c.written, Written("OutputDimPos"));
        if (!c.written) continue;
        CORBAAny any;
        _SEQUENCE_CORBAAny sequence;
        ASSERT_EQ(S_OK, properties->GetProperty("OutputDimPos", any));
        ASSERT_TRUE(any >>= sequence);
        // The property holds a sequence of two values, x first. For a move of 5 it reads (0, 5),
        // not the (20, 5) that was passed as the position.
        ASSERT_EQ(2u, sequence.length());
        double x = -1.0, y = -1.0;
        ASSERT_TRUE(sequence[0] >>= x);
        ASSERT_TRUE(sequence[1] >>= y);
        EXPECT_EQ(0.0, x);
        EXPECT_NEAR(c.move, y, 1e-12);
    }
}

// Creation type 0: the view's legacy services describe the dimension in the build modes 15, 17 and 25 only. 17
// takes the dimension's own lines and value (the seventh point the third extension-line point again), 15 the
// same with the dimension line through the position, 25 asks the generation data (none here: nothing written).
TEST_F(BuildServices, CreationTypeZeroGoesThroughTheViewsLegacyServicesInTheirModesOnly) {
    // This type leads round the representation altogether, which is why the journal has to be
    // empty after all six modes.
    model->SetCreationType(0);
    // A point that no path of this test produces. Together with the description's starting mode
    // 20, which is not the type 0 being built, it shows whether a build touched the description at
    // all.
    const KyrMathPoint2D untouched(-7.0, -7.0);
    for (int mode : {10, 15, 17, 20, 25, 40}) {
        SCOPED_TRACE(mode);
        KyrAnnDescription description(20);
        for (int k = 1; k <= 7; ++k) description.SetPoint(k, untouched);
        EXPECT_EQ(S_OK, BuildPoints(mode, description));
        if (mode == 15 || mode == 17) {
            EXPECT_EQ(0, description.GetMode());
            EXPECT_NEAR(kStoredValue, description.GetValue(), 1e-9);
            const std::vector<KyrMathPoint2D> extension = {kE1, kE2, kEC, kEC};
            for (int k = 4; k <= 7; ++k)
                EXPECT_NEAR(0.0, description.GetPoint(k).DistanceTo(extension[k - 4]), 1e-9) << "P" << k;
            // Mode 15 moves the line to the position's y of 10, mode 17 leaves it at the stored 5.
            // The extension points checked above are the stored ones in both.
            const double y = mode == 15 ? 10.0 : kD1.GetY();
            EXPECT_NEAR(y, description.GetPoint(1).GetY(), 1e-9);
            EXPECT_NEAR(y, description.GetPoint(2).GetY(), 1e-9);
        } else {
            // In these modes the call still answers S_OK, so the status alone does not tell
            // whether the description was filled.
            EXPECT_EQ(20, description.GetMode());
            for (int k = 1; k <= 7; ++k) EXPECT_EQ(0.0, description.GetPoint(k).DistanceTo(untouched)) << "P" << k;
        }
    }
    EXPECT_TRUE(Representation().computeModes.empty());
    // Without a constraint nothing is asked of them.
    KyrAnnDescription description(20);
    for (int k = 1; k <= 7; ++k) description.SetPoint(k, untouched);
    const double position[2] = {20.0, 10.0};
    // Mode 17 did fill the description in the loop above. With a null constraint the same mode
    // succeeds and leaves mode 20 in place.
    EXPECT_EQ(S_OK, KyrDrwDimBuildServices::BuildPoints(model.get(), 17, static_cast<KyrDrwDimType>(0), position,
                                                        view.get(), nullptr, description));
    EXPECT_EQ(20, description.GetMode());
    EXPECT_TRUE(NoOutputWritten());
}

// Mode 15 is used because its result is recognisable: the extension line keeps the stored origin
// (0, 0) while the line goes to y = 10 with the position. The description's mode changing from 20
// to 0 shows that it was filled.
TEST_F(BuildServices, WithoutARepresentationTheLegacyServicesAreAsked) {
    // A reference that is neither a representation nor a geometry connection has no representation in the view:
    // the view's legacy services describe the dimension from its own lines.
    KyrISpecObject_var plain = drawing.MakeFeature("TestPlain", nullptr, false);
    KyrAnnDescription description(20);
    const double position[2] = {20.0, 10.0};
    EXPECT_EQ(S_OK, KyrDrwDimBuildServices::BuildPoints(model.get(), 15, static_cast<KyrDrwDimType>(0), position,
                                                        view.get(), plain.get(), description));
    EXPECT_EQ(0, description.GetMode());
    EXPECT_NEAR(0.0, description.GetPoint(4).DistanceTo(kE1), 1e-9);
    EXPECT_NEAR(10.0, description.GetPoint(1).GetY(), 1e-9);
    EXPECT_TRUE(Representation().computeModes.empty());
}

// For type 4 the build hands over the sector and the geometric angle mode before computing, and
// takes a sector back afterwards. Going in is 2, coming back is 5. When the computation succeeds
// the dimension ends with 5, when it is refused it keeps 2.
TEST_F(BuildServices, AnAngleGivesItsSectorAndPositioningAndTakesTheComputedSector) {
    struct Case {
        int representationMode;
        int positioningMode;
        HRESULT computed;  // the library's angle expert refuses representation mode 5 when measuring in mode 3
    };
    // Two lines of the view meeting at a right angle; the sector the computation gives back is scripted, so that
    // it differs from the one set.
    Connect({Geometry(new KyrDMLine2D({0.0, 0.0}, {40.0, 0.0})), Geometry(new KyrDMLine2D({0.0, 0.0}, {0.0, 40.0}))});
    for (const Case& c : {Case{3, 3, S_OK}, Case{5, 0, E_FAIL}}) {
        SCOPED_TRACE(c.representationMode);
        SetDimType(4);
        ASSERT_TRUE(SUCCEEDED(model->SetMeasuringRepresentationModes(3, c.representationMode)));
        int measuringMode = 0, representationMode = 0;
        // Read back before going on: the case only means something if the model accepted this
        // representation mode as it was given.
        model->GetMeasuringRepresentationModes(measuringMode, representationMode);
        ASSERT_EQ(c.representationMode, representationMode);
        ASSERT_TRUE(SUCCEEDED(model->SetGeometricAngleMode(1)));
        // Set again for each case, because the first one ends with the dimension holding sector 5.
        object->SetAngleSector(2);
        TestJournalData& r = Representation();
        // These lists grow with each build; cleared, they must hold exactly one entry after it,
        // which also proves that the value is given once.
        r.sectorsSet.clear();
        r.geometricAngleModes.clear();
        r.computedSector = 5;
        KyrAnnDescription description(4);
        EXPECT_EQ(c.computed, BuildPoints(10, description, 4));
        EXPECT_EQ(std::vector<int>{2}, r.sectorsSet);
        EXPECT_EQ(std::vector<int>{1}, r.geometricAngleModes);
        ASSERT_TRUE(r.moveData);
        // Representation mode 3 goes with positioning mode 3, and 5 with 0. The second case fails
        // to compute, yet its 0 is recorded, so the move data are handed over before the
        // computation is tried.
        EXPECT_EQ(c.positioningMode, r.moveData->mode);
        // An angle does not pass on the stored shift of 1.25 but the distance from the line's
        // third point to its first: from (25, 5) to (0, 5), that is 25.
        EXPECT_EQ(kD3.DistanceTo(kD1), r.moveData->shift);
        // A computed angle takes the sector the computation gives back; a failed one keeps its own.
        int sector = -1;
        object->GetAngleSector(sector);
        EXPECT_EQ(c.computed == S_OK ? 5 : 2, sector);
    }
}

// The position is given as drawn and has to be turned back into the unbroken layout. The band's
// far edge at 15 is drawn at 15 - 10 = 5; the position's x of 20 lies beyond that, so it becomes
// 20 + 10 = 30. The y of 10 is not affected. Types 5, 9 and 23 are converted with creation type 3;
// creation type 1 and a plain distance keep (20, 10).
TEST_F(BuildServices, ARadiusOrDiameterIsPlacedFromThePositionWithoutTheViewsBreaks) {
    // A broken view: what lies beyond the band from x 0 to 15 is drawn 10 back.
    GeneratedViews::Break(view.get()).AddBand(0.0, 15.0, 10.0);
    struct Case {
        int type, creationType;
        KyrMathPoint2D position;
    };
    const Case cases[] = {
        {5, 3, {30.0, 10.0}},  {9, 3, {30.0, 10.0}}, {23, 3, {30.0, 10.0}},
        {9, 1, {20.0, 10.0}},  // not converted for creation type 1
        {0, 3, {20.0, 10.0}},  // nor for other types
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.creationType);
        // A radius or diameter measures a circle of the view, a fillet a furtive arc of the drawing, a distance
        // the two points.
        if (c.type == 0)
            Connect({Geometry(new KyrDMPoint2D(KyrMathPoint2D(0.0, -10.0))),
                     Geometry(new KyrDMPoint2D(KyrMathPoint2D(50.0, -10.0)))});
        else if (c.type == 23)
            Connect({KyrBaseUnknown_var(KyrDftFurtiveCircle::Create({30.0, 0.0}, 20.0, 0.0, KyrPI / 2.0).get())});
        else
            Connect({Geometry(new KyrDMCircle2D({30.0, 0.0}, 20.0, 0.0, 2.0 * KyrPI))});
        // Type and creation type are both set after the geometry is connected, so the build finds
        // a constraint whose elements suit the type it is asked for.
        SetDimType(c.type);
        model->SetCreationType(c.creationType);
        KyrAnnDescription description(c.type);
        EXPECT_EQ(S_OK, BuildPoints(10, description, c.type));
        ASSERT_TRUE(Representation().position);
        // What is compared is the position as the representation received it, before any placing
        // of the line.
        EXPECT_EQ(c.position, *Representation().position);
    }
}

// The failure is found before the representation is involved: no computation and no location is
// recorded, and none of the output properties appears on the feature.
TEST_F(BuildServices, AFailedPartialLengthIsNotComputed) {
    // One limiting element on data older than single limits makes a failed partial length.
    SetDimType(2);
    Dimension("DimStyle")->SetInt(1, DimensionStyleBlock.Version().SlotIndex);
    KyrListValKyrBaseUnknown_var limits;
    // Any object will do as the limit, since it is the count of one, together with the old
    // version, that makes the partial length fail. A second sketch constraint serves here.
    limits.Append(KyrBaseUnknown_var(MakeSketchConstraint(drawing, 0).get()));
    ASSERT_TRUE(SUCCEEDED(model->SetLimitingElements(limits, 1)));
    KyrAnnDescription description(2);
    EXPECT_EQ(E_FAIL, BuildPoints(10, description, 2));
    EXPECT_TRUE(Representation().computeModes.empty());
    EXPECT_EQ(0, Representation().locations);
    EXPECT_TRUE(NoOutputWritten());
}

// The reference is a data set instead of a constraint. Its components are walked through, and the
// one in the middle that is not a connector is passed over without stopping the walk, as the
// second connector is updated too.
TEST_F(BuildServices, TheConnectorsOfADataSetAreUpdatedInEveryModeButFive) {
    KyrISpecObject_var dataSet = drawing.MakeFeature("TestDataSet", nullptr, false);
    SetHolder(dataSet.get());
    auto first = TestBuildDoubles::NewConnector(), second = TestBuildDoubles::NewConnector();
    KyrListValKyrBaseUnknown_var& components = TestBuildDoubles::ComponentsOf(dataSet.get());
    components.Append(KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(first.get())));
    components.Append(KyrBaseUnknown_var(constraint.get()));  // not a connector
    components.Append(KyrBaseUnknown_var(static_cast<KyrBaseUnknown*>(second.get())));
    KyrAnnDescription description(0);
    const double position[2] = {20.0, 10.0};
    for (int mode : {10, 5}) {
        EXPECT_EQ(S_OK, KyrDrwDimBuildServices::BuildPoints(model.get(), mode, static_cast<KyrDrwDimType>(0),
                                                            position, view.get(), dataSet.get(), description));
    }
    // Counted after both builds: one update in total, from mode 10, and none added by mode 5.
    EXPECT_EQ(1, first->updates);
    EXPECT_EQ(1, second->updates);
}

// Having nothing to relimit is a success, not an error: without a view, or with creation type 0,
// the answer is S_OK and the points stay. A null model is the one input here that is refused.
TEST_F(BuildServices, NothingIsRelimitedWithoutAViewOrForALegacyComputedDimension) {
    KyrAnnDescription description(0);
    SetLine(description);
    EXPECT_EQ(S_OK, KyrDrwDimBuildServices::RelimitExtLines(model.get(), nullptr, nullptr, description));
    model->SetCreationType(0);
    EXPECT_EQ(S_OK, KyrDrwDimBuildServices::RelimitExtLines(model.get(), view.get(), nullptr, description));
    EXPECT_EQ(kStoredDescription, Points(description));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimBuildServices::RelimitExtLines(nullptr, view.get(), nullptr, description));
}

// An error raised inside the relimitation must not leave the service as an exception. It is turned
// into E_FAIL, and the description keeps the points it came with.
TEST_F(BuildServices, AHostErrorInTheRelimitationAnswersFailureAndLeavesThePoints) {
    KyrAnnDescription description(0);
    SetLine(description);
    GkxTkCompatCtx::RaiseOnOpen(1);
    EXPECT_EQ(E_FAIL, KyrDrwDimBuildServices::RelimitExtLines(model.get(), view.get(), nullptr, description));
    // Zero means that nothing opened during the failed call stayed open.
    EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
    EXPECT_EQ(kStoredDescription, Points(description));
    // Without a raised error the view, which has no hidden-line result, leaves the points as they are.
    EXPECT_EQ(S_OK, KyrDrwDimBuildServices::RelimitExtLines(model.get(), view.get(), nullptr, description));
    EXPECT_EQ(kStoredDescription, Points(description));
}

// The services do not share one status for a null model: BuildDimensionPoints answers -1,
// BuildPoints E_UNEXPECTED. A caller has to test for the value of the service it called.
TEST_F(BuildServices, MissingPartsAndInputsAnswerTheirStatusesAndWriteNothing) {
    KyrAnnDescription description(0);
    int built = 0;
    double x = 0.0, y = 0.0, p3[2] = {0.0, 0.0};
    EXPECT_EQ(-1, KyrDrwDimBuildServices::BuildDimensionPoints(nullptr, static_cast<KyrDrwDimType>(0), 10, nullptr,
                                                               nullptr, built, x, y, p3, description));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimBuildServices::BuildPoints(nullptr, 10, static_cast<KyrDrwDimType>(0), p3,
                                                                nullptr, nullptr, description));
    // All other inputs are valid here, so the refusal is due to the null position alone.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimBuildServices::BuildPoints(model.get(), 10, static_cast<KyrDrwDimType>(0),
                                                                nullptr, view.get(), constraint.get(), description));
    const double centre[2] = {0.0, 0.0};
    double begin[2] = {0.0, 0.0};
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimBuildServices::UpdateForeshortenedBeginPoint(nullptr, centre, begin));
    // A constraint is a valid object but not a foreshortened line, which is why it gets another
    // status than the null pointer above.
    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimBuildServices::UpdateForeshortenedBeginPoint(constraint.get(), centre, begin));
    EXPECT_TRUE(Representation().computeModes.empty());
    EXPECT_EQ(std::vector<KyrMathPoint2D>(kStoredDescription.begin(), kStoredDescription.begin() + 3),
              StoredLinePoints());
    EXPECT_TRUE(NoOutputWritten());
    // Besides the statuses, at least one of these calls reports a check. The exact number is left
    // open.
    EXPECT_FALSE(Checks().empty());
}

// The begin point of a foreshortened line through a build.
class BuildServicesForeshortened : public BuildServices {
protected:
    // Builds on the prepared dimension and turns foreshortening on through the line's own
    // interface. The checks are cleared once more because these calls come after the base fixture
    // cleared them.
    void SetUp() override {
        BuildServices::SetUp();
        line = KyrIAnnDimensionLineForeshortened_var(dimension.linesEarly.get());
        ASSERT_TRUE(line);
        ASSERT_EQ(S_OK, line->SetForeshorten(1));
        ClearChecks();
    }
    void TearDown() override {
        // Released first, while the dimension it belongs to still exists.
        line = nullptr;
        BuildServices::TearDown();
    }
    KyrIAnnDimensionLineForeshortened_var line;
};

// With this behaviour the reference position replaces the third point without any projection. It
// has to arrive in three places that must agree: the description, the stored dimension line and
// the begin point that the line itself reports.
TEST_F(BuildServicesForeshortened, WithMoveBehaviourOneTheBeginPointIsTheReferencePosition) {
    ASSERT_EQ(S_OK, line->SetMoveBehavior(static_cast<KyrAnnDimMoveBehavior>(1)));
    KyrMathPoint2D reference;
    // Read before the build, so the expectation does not come from the build it is compared with.
    ASSERT_EQ(S_OK, line->GetBeginingPointReferencePosition(reference));
    KyrAnnDescription description(0);
    EXPECT_EQ(0, BuildDimensionPoints(10, nullptr, description));
    EXPECT_EQ(reference, description.GetPoint(3));
    EXPECT_EQ(reference, StoredLinePoints()[2]);
    KyrMathPoint2D begin;
    ASSERT_EQ(S_OK, line->GetBeginingPoint(begin));
    EXPECT_EQ(reference, begin);
    EXPECT_FALSE(HasState());
}

// Two reference lines, one through the measured centre and one 40 above it. The first gives a
// projected begin point and no mark, the second falls back to the reference position as it is and
// marks the dimension.
TEST_F(BuildServicesForeshortened, TheBeginPointIsProjectedOnAReferenceLineThroughTheCentreElseMarked) {
    ScriptTheComputedLine();
    // Registered before the loop makes its "2DLine" features, so that they answer to the line
    // interface with a test element.
    KyrDictionary::AttachFake(
        "2DLine", IID_KyrI2DLine,
        [] { return static_cast<KyrBaseUnknown*>(new TestMarkedElement<KyrI2DLine>(IID_KyrI2DLine)); },
        &KyrCastTo<KyrI2DLine, TestMarkedElement<KyrI2DLine>>);
    // Projected on the horizontal line y = -10 the point keeps its x: (7, -3) becomes (7, -10).
    // The line y = 30 does not contain the centre (25, -10), so there (7, -3) itself is expected.
    const KyrMathPoint2D referencePosition(7.0, -3.0);
    struct Case {
        double lineY;  // the reference line is horizontal at that height
        bool marked;
        KyrMathPoint2D d3;
    };
    // The measured centre EC is (25, -10).
    const Case cases[] = {
        {-10.0, false, {7.0, -10.0}},
        {30.0, true, referencePosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineY);
        // The mark stays on the feature from one build to the next. It is removed so that what
        // HasState answers below is due to this case.
        KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(dimension.feature.get());
        KyrISpecObject_var reference = drawing.MakeFeature("2DLine");
        // The segment runs from x = -100 to 100, so both the centre's x of 25 and the projected x
        // of 7 lie within it.
        const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(-100.0, c.lineY), KyrMathPoint2D(100.0, c.lineY)});
        KyrAnnAnnotable::ScriptGeometry(reference, segment, KyrAnn3DGeometry());
        // Changing the move behaviour isolates the line from its reference: set first.
        ASSERT_EQ(S_OK, line->SetMoveBehavior(static_cast<KyrAnnDimMoveBehavior>(2)));
        ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature, reference));
        ASSERT_EQ(S_OK, line->SetBeginingPointReferencePosition(referencePosition));
        KyrAnnDescription description(0);
        // The answer is 0 for the marked case as well: a begin point that could not be projected
        // does not fail the build, and the mark is the sole sign of it.
        EXPECT_EQ(0, BuildDimensionPoints(10, nullptr, description));
        EXPECT_EQ(c.marked, HasState());
        EXPECT_EQ(c.d3, description.GetPoint(3));
        EXPECT_EQ(c.d3, StoredLinePoints()[2]);
    }
}

// The fallback when not even a reference position could be read: the third point stays the
// computed (25, 10). The build still answers 0 and the dimension is marked, as for a failed
// projection.
TEST_F(BuildServicesForeshortened, AStepFailingBeforeItReadsAPositionKeepsTheThirdPoint) {
    ScriptTheComputedLine();
    // An unreadable move behaviour fails the reading of the reference position.
    Lines("FShortLine")->SetOctet(9, ForshortenedLineBlock.MoveBehavior().SlotIndex);
    KyrAnnDescription description(0);
    EXPECT_EQ(0, BuildDimensionPoints(10, nullptr, description));
    EXPECT_TRUE(HasState());
    EXPECT_EQ(kComputedLine[2], description.GetPoint(3));
    EXPECT_EQ(kComputedLine[2], StoredLinePoints()[2]);
}

// The same build on the plain fixture, where SetForeshorten was not called. The third point is
// again (25, 10), but this time without a mark, which separates this path from the failing step
// above.
TEST_F(BuildServices, ALineThatIsNotForeshortenedKeepsTheComputedThirdPoint) {
    ScriptTheComputedLine();
    KyrAnnDescription description(0);
    EXPECT_EQ(0, BuildDimensionPoints(10, nullptr, description));
    EXPECT_EQ(kComputedLine[2], description.GetPoint(3));
    EXPECT_FALSE(HasState());
}

// Several settings change their code on the way into the description: symmetry 1 becomes 2, and a
// cumulated dimension gets 3. A single symbol sets the one-symbol flag for type 9, and the chamfer
// representation passes unchanged. Both forms of InitDescription must give the same result, so a
// setting added to one belongs in the other.
TEST_F(BuildServices, TheDescriptionStartsFromTheDimensionsSettings) {
    struct Case {
        int type;
        int symmetry, cumulated, symbols, chamferRepresentation;
        int expectedSymmetry, expectedCumulation, expectedOneSymbol, expectedChamfer;
    };
    const Case cases[] = {
        {0, 1, 0, 2, 0, 2, 0, 0, 0},
        {0, 0, 1, 2, 0, 0, 3, 0, 0},  // the cumulation code of the legacy record
        {9, 0, 0, 1, 0, 0, 0, 1, 0},
        {9, 0, 0, 2, 0, 0, 0, 0, 0},
        {14, 0, 0, 2, 3, 0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type);
        // A fresh dimension for each case, since symmetry, cumulation and the chamfer's
        // representation would otherwise carry over into the next one.
        NewDimension();
        SetDimType(c.type);
        object->SetSymmetryMode(static_cast<unsigned char>(c.symmetry));
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        ASSERT_TRUE(attributes);
        if (c.cumulated) {
            ASSERT_EQ(S_OK, attributes->SetCumulate(1));
        }
        object->GetDimensionLine()->SetNumberOfSymbols(c.symbols);
        // Only the chamfer case asks for this interface and sets a type.
        if (c.chamferRepresentation) {
            KyrIDftDimChamfer_var chamfer(dimension.feature.get());
            ASSERT_TRUE(chamfer);
            chamfer->SetRepresentationType(c.chamferRepresentation);
        }
        // Left and right get different values, so an exchange of the two would show.
        ASSERT_EQ(S_OK, model->SetExtLinesVisibility(2, 1));
        Dimension("DimStyle")->SetInt(51304, DimensionStyleBlock.Version().SlotIndex);

        // Starts with mode 20, which is none of the types in the table; the mode read below must
        // therefore come from InitDescription.
        KyrAnnDescription description(20);
        KyrDrwDimBuildServices::InitDescription(model.get(), description);
        EXPECT_EQ(c.type, description.GetMode());
        EXPECT_EQ(51304, description.GetConfiguration().GetVersion());
        EXPECT_EQ(object->GetDimensionLine()->GetRepresentation(), description.GetRepresentation());
        EXPECT_EQ(c.expectedSymmetry, description.GetSymmetry());
        EXPECT_EQ(c.expectedCumulation, description.GetCumulation());
        EXPECT_EQ(c.expectedOneSymbol, description.GetOneSymbol());
        EXPECT_EQ(c.expectedChamfer, description.GetChamferRepType());
        int left = 0, right = 0;
        description.GetExtLineVisibility(left, right);
        EXPECT_EQ(2, left);
        EXPECT_EQ(1, right);

        // The description made in place, as a build starts from it, holds the same settings.
        const KyrAnnDescription made = KyrDrwDimBuildServices::InitDescription(model.get());
        EXPECT_EQ(c.type, made.GetMode());
        EXPECT_EQ(51304, made.GetConfiguration().GetVersion());
        EXPECT_EQ(object->GetDimensionLine()->GetRepresentation(), made.GetRepresentation());
        EXPECT_EQ(c.expectedSymmetry, made.GetSymmetry());
        EXPECT_EQ(c.expectedCumulation, made.GetCumulation());
        EXPECT_EQ(c.expectedOneSymbol, made.GetOneSymbol());
        EXPECT_EQ(c.expectedChamfer, made.GetChamferRepType());
        // Reset so that the values read from the first description cannot satisfy the checks of
        // the second.
        left = right = 0;
        made.GetExtLineVisibility(left, right);
        EXPECT_EQ(2, left);
        EXPECT_EQ(1, right);
    }
}
}  // namespace

// A build given a view must not go on using modes from an earlier build. The sequence returns to
// its first pair at the end, so a mode remembered from the pair before would show there too.
TEST_F(BuildServices, TheCurvesStepInAViewTakesTheRepresentationModeTheComputationMeasuredWith) {
    // Each build after a change of the stored modes: the computation measures with the new measuring mode and
    // the description leaves with the new representation mode.
    const int modes[][2] = {{3, 3}, {1, 1}, {2, 2}, {3, 3}};
    // Two points apart along both axes, so that every mode measures something.
    Connect({Geometry(new KyrDMPoint2D(KyrMathPoint2D(0.0, -10.0))),
             Geometry(new KyrDMPoint2D(KyrMathPoint2D(50.0, -40.0)))});
    for (const auto& m : modes) {
        SCOPED_TRACE(::testing::Message() << m[0] << " " << m[1]);
        ASSERT_TRUE(SUCCEEDED(model->SetMeasuringRepresentationModes(m[0], m[1])));
        int measuring = -1, representation = -1;
        // The measuring mode is read back and the journal is compared with that answer, while the
        // representation mode must be exactly the one that was set.
        ASSERT_EQ(S_OK, model->GetMeasuringRepresentationModes(measuring, representation));
        ASSERT_EQ(m[1], representation);
        Representation().computeModes.clear();
        KyrAnnDescription description(0);
        // The view is passed here, where other tests of this service pass none, because the step
        // under test works in a view.
        EXPECT_EQ(0, BuildDimensionPoints(10, view.get(), description));
        EXPECT_EQ(std::vector<int>{10}, Representation().computeModes);
        EXPECT_EQ(measuring, Representation().measuringMode);
        EXPECT_EQ(m[1], Representation().representationMode);
        // The same mode seen at the other end: the representation computed with it, and the
        // description must leave the build carrying it.
        EXPECT_EQ(m[1], description.GetRepresentation());
    }
}
