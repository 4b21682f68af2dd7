// The foreshortening services: the stored begin-point reference, whether a dimension is foreshortened, and the
// begin point computed from a line.
#include "KyrDrwForshortenServices.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrInternalCheck.h"
#include "ForeshortenFixture.h"

namespace {
// Expected source of a reported check. CheckReport is compared as a whole, so this text must match
// what the services report, character for character.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwForshortenServices";
}  // namespace

// Runs the services on the fixture's own dimension. Store and Stored write and read the one
// reference that dimension holds, so each store in a test acts on what the store before it left.
class ForshortenServices : public ForeshortenTest {
protected:
    HRESULT Store(KyrBaseUnknown* reference) {
        return KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature, reference);
    }
    // The status is dropped here. Tests that depend on S_FALSE or on a failed read call the
    // service directly.
    KyrBaseUnknown_var Stored() {
        KyrBaseUnknown_var reference;
        KyrDrwForshortenServices::ReadFSBeginingPointReference(dimension.feature, reference);
        return reference;
    }
};

TEST(ForshortenPoint, TheBeginPointLiesBeforeTheSecondPointTurnedAside) {
    struct Case {
        double p1[2], p2[2], size, expected[2];
    };
    // The expected points fit a distance of length - 10 * size from the first point, turned by 5 *
    // size over that distance, in radians. For length 100 and size 2.5 that is 75, turned by 12.5
    // / 75 = 1/6: 75 cos(1/6) = 73.960742 and 75 sin(1/6) = 12.442210. For length 10 the
    // difference is -15, so the angle is -12.5 / 15 and its sign flips, while the distance becomes
    // 10 / 100 = 0.1.
    const Case cases[] = {
        {{0, 0}, {100, 0}, 2.5, {73.960742, 12.442210}},
        {{0, 0}, {-100, 0}, 2.5, {-73.960742, -12.442210}},
        // Straight above: the deviation is taken off.
        {{0, 0}, {0, 100}, 2.5, {12.442210, 73.960742}},
        {{10, 20}, {10, -80}, 2.5, {22.442210, -53.960742}},
        // Shorter than ten sizes: turned the other way, a hundredth of the line from the first point.
        {{0, 0}, {10, 0}, 2.5, {0.067241, -0.074018}},
        // Exactly ten sizes: a right angle.
        {{0, 0}, {25, 0}, 2.5, {0.0, -0.25}},
        // Coincident points: no direction, the first point.
        {{3, 4}, {3, 4}, 2.5, {3.0, 4.0}},
    };
    for (const Case& c : cases) {
        // Neither value is an expected result, so an output left unwritten fails, even for
        // coincident points, where the status is 0 as well.
        double out[2] = {-1.0, -1.0};
        EXPECT_EQ(0, KyrDrwForshortenServices::ComputeForshortenPoint(c.p1, c.p2, c.size, 0.5, out));
        EXPECT_NEAR(c.expected[0], out[0], 1.0e-6) << c.p2[0] << ", " << c.p2[1];
        EXPECT_NEAR(c.expected[1], out[1], 1.0e-6) << c.p2[0] << ", " << c.p2[1];
    }
}

TEST_F(ForshortenServices, StoringOverAConnectorDeletesItAndOverALineDeletesNothing) {
    KyrISpecObject_var connector = NewConnector(), first = NewLine(), second = NewLine();
    ASSERT_EQ(S_OK, Store(connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored(), connector));
    ASSERT_EQ(S_OK, Store(first));
    // Replacing a connector removes the feature itself, not just the link to it. Callers must not
    // go on using a connector once another reference has been stored over it.
    EXPECT_TRUE(IsRemoved(connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored(), first));
    ASSERT_EQ(S_OK, Store(second));
    // A line outlives its replacement: the store drops the link and leaves the feature in the
    // drawing.
    EXPECT_FALSE(IsRemoved(first));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored(), second));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForshortenServices, StoringNoneClearsTheReferenceAndMarksTheDimensionNotUpToDate) {
    KyrISpecObject_var connector = NewConnector();
    ASSERT_EQ(S_OK, Store(connector));
    // Set beforehand, so that the 0 read after the store can come from nothing but the store.
    dimension.feature->SetUpToDate(1);
    EXPECT_EQ(S_OK, Store(nullptr));
    EXPECT_TRUE(IsRemoved(connector));
    EXPECT_EQ(0, dimension.feature->IsUpToDate());
    // Starts out non-null to show that a read finding no reference clears the caller's variable as
    // well as answering S_FALSE.
    KyrBaseUnknown_var read = dimension.feature;
    EXPECT_EQ(S_FALSE, KyrDrwForshortenServices::ReadFSBeginingPointReference(dimension.feature, read));
    EXPECT_FALSE(read);
    EXPECT_TRUE(Checks().empty());
}

// Storing the connector already held keeps it: deleting it first left the dimension linked to a removed feature.
TEST_F(ForshortenServices, StoringTheHeldConnectorAgainKeepsIt) {
    KyrISpecObject_var connector = NewConnector();
    ASSERT_EQ(S_OK, Store(connector));
    // The incoming reference and the one to be replaced are the same object here, so the removal
    // that normally goes with replacing a connector must not happen.
    EXPECT_EQ(S_OK, Store(connector));
    EXPECT_FALSE(IsRemoved(connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored(), connector));
}

// A reference that cannot be stored leaves the one held, and its connector, in place.
TEST_F(ForshortenServices, AFailedStoreKeepsTheHeldReference) {
    KyrISpecObject_var connector = NewConnector();
    ASSERT_EQ(S_OK, Store(connector));
    dimension.feature->SetUpToDate(1);
    // An object that implements the connector interface but is no feature of the drawing, which
    // the store cannot link to.
    KyrBaseUnknown_var notAFeature =
        KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))));
    EXPECT_EQ(E_UNEXPECTED, Store(notAFeature));
    EXPECT_FALSE(IsRemoved(connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Stored(), connector));
    // A refused store has no side effect on the dimension: the flag keeps the 1 set above, whereas
    // clearing the reference resets it to 0.
    EXPECT_EQ(1, dimension.feature->IsUpToDate());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
}

TEST_F(ForshortenServices, AStoredReferenceOfAnotherKindIsReadAfterAReport) {
    KyrISpecObject_var other = drawing.MakeFeature("DrwAnnotation");
    // The store accepts a feature that is neither line nor connector; it is the read that
    // complains, and it still hands the reference over with S_OK.
    ASSERT_EQ(S_OK, Store(other));
    // Empties the list so that the comparison below sees the read's report alone.
    ClearChecks();
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_OK, KyrDrwForshortenServices::ReadFSBeginingPointReference(dimension.feature, read));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, other));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Reference is neither a 2DLine nor a Connector", kSource}}),
              Checks());
}

TEST_F(ForshortenServices, NullOrBareDimensionsAreRefused) {
    KyrBaseUnknown_var read = dimension.feature;
    // The null dimension is what gets refused. A null reference by itself is valid and clears the
    // one held.
    EXPECT_EQ(E_INVALIDARG, KyrDrwForshortenServices::StoreFSBeginingPointReference(nullptr, nullptr));
    EXPECT_EQ(E_INVALIDARG, KyrDrwForshortenServices::ReadFSBeginingPointReference(nullptr, read));
    EXPECT_FALSE(read);
    // An element that offers a line interface but is no dimension: not null, so it gets past the
    // null test and is answered with E_UNEXPECTED instead of E_INVALIDARG.
    KyrBaseUnknown_var bare = MarkedElement<KyrI2DLine>(IID_KyrI2DLine);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwForshortenServices::StoreFSBeginingPointReference(bare, nullptr));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwForshortenServices::ReadFSBeginingPointReference(bare, read));
    KyrMathPoint2D point(7.0, 8.0);
    EXPECT_EQ(E_INVALIDARG, KyrDrwForshortenServices::ComputeBeginingPoint(nullptr, point));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwForshortenServices::ComputeBeginingPoint(bare, point));
    // On failure the point keeps the caller's values, unlike the reference read, which clears its
    // output.
    EXPECT_EQ(KyrMathPoint2D(7.0, 8.0), point);
    // Six refused calls above, six reports.
    EXPECT_EQ(6u, Checks().size());
}

TEST_F(ForshortenServices, WithoutTheVersionTheBlockAloneMakesADimensionForeshortened) {
    EXPECT_FALSE(KyrDrwForshortenServices::GetForshortenInfoIfForshorten(asDimension));
    ASSERT_EQ(S_OK, dimension.linesEarly->CreateBlock("BasicEasy", "FShortLine", 1024, 1, 0));
    // The flag says "not foreshortened", so the interface returned next can be owed to the block
    // alone.
    WriteOctet("DimLine", DimensionLineBlock.IsForshorten(), 0);
    KyrIDrwDimDimensionLineForshortened_var info = KyrDrwForshortenServices::GetForshortenInfoIfForshorten(asDimension);
    EXPECT_TRUE(KyrOmxAreCOMEqual(info, dimension.linesEarly));

    // Stamped with the version, the flag decides.
    KyrDrwForshortenServices::SetForshortenAccessVersion(asDimension);
    // The block is still there and the flag is still 0; the stamp alone turns the answer round.
    EXPECT_FALSE(KyrDrwForshortenServices::GetForshortenInfoIfForshorten(asDimension));
    WriteOctet("DimLine", DimensionLineBlock.IsForshorten(), 1);
    EXPECT_TRUE(KyrDrwForshortenServices::GetForshortenInfoIfForshorten(asDimension));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForshortenServices, ALineThatIsNotForeshortenedHasNoComputedBeginPoint) {
    KyrMathPoint2D point(7.0, 8.0);
    // A plain line is an ordinary answer, not a misuse: E_FAIL comes without any report, and the
    // point is left as it was.
    EXPECT_EQ(E_FAIL, KyrDrwForshortenServices::ComputeBeginingPoint(dimension.feature, point));
    EXPECT_EQ(KyrMathPoint2D(7.0, 8.0), point);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForshortenServices, TheComputedBeginPointTakesTheLinesPointsAndTheTextSizeInTheViewsScale) {
    // Without this the computation answers E_FAIL, as in the test above.
    ASSERT_EQ(S_OK, line->SetForeshorten(1));
    KyrIDrwDimDressUp_var dressUp = asDimension->GetValue()->GetMainComponent()->GetText()->GetDressUp();
    ASSERT_TRUE(dressUp);
    struct Case {
        double p1[2], p2[2], size, scale, expected[2];
    };
    // 5 / 2 and 10 / 4 both give a size of 2.5, so the results equal those of the direct
    // computation. Were 2.5 divided by 5.0e-7, the size would be 5.0e6, ten sizes would far exceed
    // the line's 100, and the point would land near the first end, turned the other way.
    const Case cases[] = {
        // The text size is divided by the view's scale...
        {{0, 0}, {100, 0}, 5.0, 2.0, {73.960742, 12.442210}},
        {{10, 20}, {10, -80}, 10.0, 4.0, {22.442210, -53.960742}},
        {{0, 0}, {25, 0}, 5.0, 2.0, {0.0, -0.25}},
        // ... only when the scale lies beyond the tolerance of zero.
        {{0, 0}, {100, 0}, 2.5, 5.0e-7, {73.960742, 12.442210}},
        {{0, 0}, {0, 100}, 2.5, 1.0e-9, {12.442210, 73.960742}},
    };
    for (const Case& c : cases) {
        double p1[2] = {c.p1[0], c.p1[1]}, p2[2] = {c.p2[0], c.p2[1]}, p3[2] = {0.0, 0.0};
        // Points, text size and scale all persist in the drawing between cases, so each pass sets
        // all three before computing.
        KyrIDrwDimDimensionLine_var(dimension.linesEarly.get())->SetPoints(p1, p2, p3);
        dressUp->SetSize(c.size);
        ASSERT_EQ(S_OK, drawing.view->SetScale(c.scale));
        KyrMathPoint2D point(-1.0, -1.0);
        EXPECT_EQ(S_OK, KyrDrwForshortenServices::ComputeBeginingPoint(dimension.feature, point));
        EXPECT_NEAR(c.expected[0], point.GetX(), 1.0e-6) << c.size << " " << c.scale;
        EXPECT_NEAR(c.expected[1], point.GetY(), 1.0e-6) << c.size << " " << c.scale;
        // A fresh line, computing its begin point, has it as its reference position.
        KyrMathPoint2D position(-1.0, -1.0);
        EXPECT_EQ(S_OK, line->GetBeginingPointReferencePosition(position));
        EXPECT_NEAR(c.expected[0], position.GetX(), 1.0e-6) << c.size << " " << c.scale;
        EXPECT_NEAR(c.expected[1], position.GetY(), 1.0e-6) << c.size << " " << c.scale;
    }
    EXPECT_TRUE(Checks().empty());
}
