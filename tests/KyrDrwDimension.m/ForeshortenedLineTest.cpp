// The foreshortened dimension line: switching foreshortening on and off, the parameters of its zig-zag in both
// interface forms, and its move behaviour.
#include <cmath>
#include <limits>

#include "KyrDrwForshortenServices.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrInternalCheck.h"
#include "ForeshortenFixture.h"

namespace {
// The third field of the check reports expected in this file. Reports are compared whole, so the
// right text raised under another source still fails a test.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine";
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

// Reads the parameters from their stored slots rather than through the line's getters, so a setter
// is checked by what reaches the block and not by what a getter makes of it.
class ForeshortenedLine : public ForeshortenTest {
protected:
    // Clears both journals after switching on, so that a test can compare the whole lists with
    // just what its own steps add.
    void SwitchOn() {
        ASSERT_EQ(S_OK, line->SetForeshorten(1));
        ClearChecks();
        Subscriptions().clear();
    }
    // The three readers below need the FShortLine block, which a line that was never switched on
    // does not have; call them after SwitchOn.
    double Angle() const { return ReadDouble("FShortLine", ForshortenedLineBlock.Angle()); }
    double Ratio() const { return ReadDouble("FShortLine", ForshortenedLineBlock.SymbolRatio()); }
    double Scale() const { return ReadDouble("FShortLine", ForshortenedLineBlock.SymbolScale()); }
};

TEST_F(ForeshortenedLine, SwitchingOnMakesTheBlockWithItsDefaultsAndStampsTheDimension) {
    EXPECT_FALSE(LinearLine()->GetForshortenInfo());
    // Starts from a representation of 3, so the 0 read after switching on shows a reset and not a
    // value that was 0 all along.
    KyrIDrwDimDimensionLine_var(dimension.linesEarly.get())->SetRepresentation(3);
    ASSERT_EQ(3, ReadOctet("DimLine", DimensionLineBlock.Representation()));
    EXPECT_EQ(S_OK, line->SetForeshorten(1));
    EXPECT_EQ(0, ReadOctet("DimLine", DimensionLineBlock.Representation()));

    KyrAnnDimValueLocationMode location{};
    KyrAnnDimSegmentOrientationMode orientation{};
    KyrAnnDimMoveBehavior behavior{};
    // Angle, scale and ratio start at 0.0, which is none of their defaults (60.0, 1.0 and 0.5), so
    // a getter that leaves its argument alone cannot pass.
    double angle = 0.0, scale = 0.0, ratio = 0.0;
    EXPECT_EQ(S_OK, line->GetValueLocationMode(location));
    EXPECT_EQ(S_OK, line->GetSegmentOrientationMode(orientation));
    EXPECT_EQ(S_OK, line->GetForeShortenAngle(angle));
    EXPECT_EQ(S_OK, line->GetForeShortenSymbolScale(scale));
    EXPECT_EQ(S_OK, line->GetForeShortenSegmentRatio(ratio));
    EXPECT_EQ(S_OK, line->GetMoveBehavior(behavior));
    EXPECT_EQ(0, location);
    EXPECT_EQ(0, orientation);
    EXPECT_EQ(60.0, angle);
    EXPECT_EQ(1.0, scale);
    EXPECT_EQ(0.5, ratio);
    EXPECT_EQ(1, behavior);

    unsigned char on = 0;
    EXPECT_EQ(S_OK, line->IsForeshorten(on));
    EXPECT_EQ(1, on);
    EXPECT_EQ(1, LinearLine()->IsForshorten());
    KyrIDrwDimDimensionLineForshortened_var info = LinearLine()->GetForshortenInfo();
    // The information object is the lines early object itself seen through another interface,
    // hence the comparison of COM identity instead of pointers.
    EXPECT_TRUE(KyrOmxAreCOMEqual(info, dimension.linesEarly));

    CORBAAny version;
    short stamped = 0;
    // The stamp lies on the dimension feature, not on the lines object, and must come out of the
    // any as a short.
    ASSERT_EQ(S_OK, DimensionProperties()->GetProperty("ForshortenVersion", version));
    EXPECT_TRUE(version >>= stamped);
    EXPECT_EQ(1, stamped);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForeshortenedLine, SwitchingOffKeepsTheBlockAndDropsTheReferenceAndItsPosition) {
    SwitchOn();
    // 30.0 differs from the default 60.0, so finding it after switching off and on again proves
    // that the block was kept and not made anew.
    ASSERT_EQ(S_OK, line->SetForeShortenAngle(30.0));
    ASSERT_EQ(S_OK, line->SetBeginingPointReferencePosition(KyrMathPoint2D(4.0, 5.0)));
    KyrISpecObject_var reference = NewConnector();
    // The store clears the journal when it is done, which leaves the detach and attach checked
    // below to the switching off alone.
    ASSERT_EQ(S_OK, StoreWhileSuspended(reference));

    LinearLine()->SetForshorten(0);
    EXPECT_EQ(0, LinearLine()->IsForshorten());
    EXPECT_TRUE(LinearLine()->GetForshortenInfo());
    EXPECT_EQ(30.0, Angle());
    double x = 0.0, y = 0.0;
    EXPECT_FALSE(ReferencePosition(x, y));
    // ReferencePosition is also false when a single property is missing; this shows that the X
    // property itself is gone and not merely emptied.
    EXPECT_FALSE(LineProperties()->ExistsProperty("FSBeginingPointX"));
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    // A connector is removed from the drawing along with the reference; a 2D line survives losing
    // it, as the move behaviour test shows.
    EXPECT_TRUE(IsRemoved(reference));
    // Reference and position are both dropped within a single suspension of the subscription: one
    // detach, then one attach.
    EXPECT_EQ((std::vector<std::string>{"plane detach", "plane attach"}), Subscriptions());

    // On again: the parameters are found as they were.
    LinearLine()->SetForshorten(5);
    // The flag is normalised: 5 goes in, 1 comes back.
    EXPECT_EQ(1, LinearLine()->IsForshorten());
    EXPECT_EQ(30.0, Angle());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForeshortenedLine, AngleRatioAndScaleAcceptOnlyTheirRange) {
    SwitchOn();
    struct Case {
        double value;
        HRESULT angle, ratio, scale;
    };
    // Each value goes to all three setters. The angle takes negative values but refuses those near
    // zero: -60.0 and 0.25 pass, 0.005 and -0.005 do not. The ratio must be positive and not
    // vanishingly small: 0.005 passes, 1.0e-7 and -60.0 do not. Neither takes NaN or an infinity,
    // while the scale takes every row.
    const Case cases[] = {
        {-60.0, S_OK, E_INVALIDARG, S_OK},
        {0.0, E_INVALIDARG, E_INVALIDARG, S_OK},
        {0.005, E_INVALIDARG, S_OK, S_OK},
        {-0.005, E_INVALIDARG, E_INVALIDARG, S_OK},
        {1.0e-7, E_INVALIDARG, E_INVALIDARG, S_OK},
        {0.25, S_OK, S_OK, S_OK},
        {kNaN, E_INVALIDARG, E_INVALIDARG, S_OK},
        {kInfinity, E_INVALIDARG, E_INVALIDARG, S_OK},
        {-kInfinity, E_INVALIDARG, E_INVALIDARG, S_OK},
    };
    for (const Case& c : cases) {
        // Taken before the calls because a refused value must leave the stored one in place. In
        // the second row 0.0 is refused twice, so the angle stays at the -60.0 of the first row
        // and the ratio at its default 0.5.
        const double angle = Angle(), ratio = Ratio();
        EXPECT_EQ(c.angle, line->SetForeShortenAngle(c.value)) << c.value;
        EXPECT_EQ(c.angle == S_OK ? c.value : angle, Angle()) << c.value;
        EXPECT_EQ(c.ratio, line->SetForeShortenSegmentRatio(c.value)) << c.value;
        EXPECT_EQ(c.ratio == S_OK ? c.value : ratio, Ratio()) << c.value;
        // The symbol scale is stored as given.
        EXPECT_EQ(c.scale, line->SetForeShortenSymbolScale(c.value)) << c.value;
        // NaN is unequal to itself, so for that row the returned S_OK is all that can be compared.
        if (!std::isnan(c.value)) {
            EXPECT_EQ(c.value, Scale()) << c.value;
        }
    }
    // Checks the kind of the reports and not their number.
    for (const CheckReport& report : Checks()) EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), report);
}

TEST_F(ForeshortenedLine, TheOlderFormsForwardAndReportARefusal) {
    SwitchOn();
    KyrIDrwDimDimensionLineForshortened_var older = OlderLine();
    older->SetFShortAngle(45.0);
    older->SetSegmentRatio(0.75);
    older->SetValueLocationMode(1);
    older->SetSegmentOrientationMode(1);
    EXPECT_EQ(45.0, older->GetFShortAngle());
    EXPECT_EQ(0.75, older->GetSegmentRatio());
    EXPECT_EQ(1, older->GetValueLocationMode());
    EXPECT_EQ(1, older->GetSegmentOrientationMode());
    EXPECT_TRUE(Checks().empty());

    // The results of these setters are not looked at here; a refusal shows in the unchanged value
    // and in the reports. The three refusals leave four reports, both BOOL IS FALSE ones ahead of
    // the two that name a mode setter.
    older->SetFShortAngle(0.0);
    older->SetValueLocationMode(2);
    older->SetSegmentOrientationMode(-1);
    EXPECT_EQ(45.0, older->GetFShortAngle());
    EXPECT_EQ(1, older->GetValueLocationMode());
    EXPECT_EQ(1, older->GetSegmentOrientationMode());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource},
                                        {"BOOL IS FALSE", "", kSource},
                                        {"", "Bad input for SetValueLocationMode", kSource},
                                        {"", "Bad input for SetSegmentOrientationMode", kSource}}),
              Checks());
}

TEST_F(ForeshortenedLine, ModesOutsideZeroAndOneAreRefusedAndReportedWhenStored) {
    SwitchOn();
    EXPECT_EQ(E_INVALIDARG, line->SetValueLocationMode(static_cast<KyrAnnDimValueLocationMode>(2)));
    EXPECT_EQ(E_INVALIDARG, line->SetSegmentOrientationMode(static_cast<KyrAnnDimSegmentOrientationMode>(-1)));
    KyrAnnDimValueLocationMode location{};
    EXPECT_EQ(S_OK, line->GetValueLocationMode(location));
    EXPECT_EQ(0, location);
    EXPECT_EQ((std::vector<CheckReport>{{"", "Bad input for SetValueLocationMode", kSource},
                                        {"", "Bad input for SetSegmentOrientationMode", kSource}}),
              Checks());
    ClearChecks();

    // Writes 7 straight into the slot, since the setter would refuse it and the getter's own check
    // could not be reached.
    WriteInt("FShortLine", ForshortenedLineBlock.ValueLocationMode(), 7);
    // Set to 1 beforehand, so the 0 found afterwards shows that the failing getter overwrites its
    // argument. The older form has no result code and answers -1 instead.
    location = static_cast<KyrAnnDimValueLocationMode>(1);
    EXPECT_EQ(E_FAIL, line->GetValueLocationMode(location));
    EXPECT_EQ(0, location);
    EXPECT_EQ(-1, OlderLine()->GetValueLocationMode());
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ((CheckReport{"", "ValueLocationMode is not set or contain a bad value", kSource}), Checks()[0]);
}

TEST_F(ForeshortenedLine, WithoutTheBlockEveryParameterFailsAndTheOlderFormsAnswerTheirFallbacks) {
    KyrIDrwDimDimensionLineForshortened_var older = OlderLine();
    // SwitchOn is deliberately not called in this test. The 1.0 shows that the getter writes 0.0
    // even when it fails.
    double angle = 1.0;
    EXPECT_EQ(E_UNEXPECTED, line->GetForeShortenAngle(angle));
    EXPECT_EQ(0.0, angle);
    EXPECT_EQ(E_UNEXPECTED, line->SetForeShortenAngle(30.0));
    EXPECT_EQ(E_UNEXPECTED, line->SetForeShortenSymbolScale(2.0));
    EXPECT_EQ(E_UNEXPECTED, line->SetValueLocationMode(static_cast<KyrAnnDimValueLocationMode>(1)));
    KyrAnnDimMoveBehavior behavior{};
    EXPECT_EQ(E_UNEXPECTED, line->GetMoveBehavior(behavior));
    // The older ratio falls back on 0.5, the same as the default of a new block, but the older
    // angle falls back on 0.0 and not on 60.0.
    EXPECT_EQ(0.5, older->GetSegmentRatio());
    EXPECT_EQ(0.0, older->GetFShortAngle());
    EXPECT_EQ(-1, older->GetValueLocationMode());
    // None of the refused reads and writes above made the block as a side effect.
    EXPECT_FALSE(dimension.linesEarly->HasBlock("FShortLine"));
    // Switching off a line that never was foreshortened makes no block either.
    EXPECT_EQ(S_OK, line->SetForeshorten(0));
    EXPECT_FALSE(dimension.linesEarly->HasBlock("FShortLine"));
    EXPECT_FALSE(LinearLine()->GetForshortenInfo());
}

TEST_F(ForeshortenedLine, TheSameMoveBehaviourChangesNothingAnotherDropsTheReference) {
    SwitchOn();
    KyrISpecObject_var reference = NewLine();
    ASSERT_EQ(S_OK, StoreWhileSuspended(reference));
    // Comes after the store has cleared the journal, so the empty journal expected below also
    // shows that setting the position leaves the subscription alone.
    ASSERT_EQ(S_OK, line->SetBeginingPointReferencePosition(KyrMathPoint2D(4.0, 5.0)));
    KyrBaseUnknown_var read;

    // 1 is already the behaviour after switching on, so the call returns before touching the
    // reference or the subscription.
    EXPECT_EQ(S_OK, line->SetMoveBehavior(static_cast<KyrAnnDimMoveBehavior>(1)));
    EXPECT_EQ(S_OK, line->ReadBeginingPointReference(read));
    EXPECT_TRUE(Subscriptions().empty());

    // To 2: the reference goes, the position stays.
    EXPECT_EQ(S_OK, OlderLine()->SetMoveBehavior(2));
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    // The 2D line stays in the drawing; the dimension has just let go of it.
    EXPECT_FALSE(IsRemoved(reference));
    double x = 0.0, y = 0.0;
    EXPECT_TRUE(ReferencePosition(x, y));
    int behavior = 0;
    EXPECT_EQ(S_OK, OlderLine()->GetMoveBehavior(&behavior));
    EXPECT_EQ(2, behavior);

    // Back to 1: the position goes too.
    EXPECT_EQ(S_OK, line->SetMoveBehavior(static_cast<KyrAnnDimMoveBehavior>(1)));
    EXPECT_FALSE(ReferencePosition(x, y));
    // One detach and attach for each real change, even for the second one, which found no
    // reference left to drop.
    EXPECT_EQ((std::vector<std::string>{"plane detach", "plane attach", "plane detach", "plane attach"}),
              Subscriptions());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForeshortenedLine, BadMoveBehavioursAreRefusedOrReported) {
    SwitchOn();
    EXPECT_EQ(E_INVALIDARG, line->SetMoveBehavior(static_cast<KyrAnnDimMoveBehavior>(3)));
    EXPECT_EQ(E_INVALIDARG, OlderLine()->SetMoveBehavior(0));
    // A null pointer is refused without a report: the list below holds just those of the two
    // setters.
    EXPECT_EQ(E_INVALIDARG, OlderLine()->GetMoveBehavior(nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"", "Bad input for SetMoveBehavior", kSource},
                                        {"", "Bad input for SetMoveBehavior", kSource}}),
              Checks());
    ClearChecks();

    WriteOctet("FShortLine", ForshortenedLineBlock.MoveBehavior(), 9);
    KyrAnnDimMoveBehavior read{};
    EXPECT_EQ(E_FAIL, line->GetMoveBehavior(read));
    // 2 is a valid behaviour and is accepted over a stored 1, but is refused while the slot holds
    // 9: the outcome depends on the stored value too.
    EXPECT_EQ(E_INVALIDARG, line->SetMoveBehavior(static_cast<KyrAnnDimMoveBehavior>(2)));
    int behavior = 0;
    // The older form answers E_UNEXPECTED where the newer one answers E_FAIL for the same bad
    // slot, and its result is 0.
    EXPECT_EQ(E_UNEXPECTED, OlderLine()->GetMoveBehavior(&behavior));
    EXPECT_EQ(0, behavior);
    EXPECT_EQ(CheckReport({"", "MoveBehavior is not set or contain a bad value", kSource}), Checks()[0]);
    // Neither the refusals nor the failed reads suspended the subscription.
    EXPECT_TRUE(Subscriptions().empty());
}
