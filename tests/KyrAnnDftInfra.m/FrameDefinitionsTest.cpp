// The custom text frames of a drafting standard across a change of standard: the frame definitions loaded from
// a standard, the comparison of two frames by their kind, the matching of the previous custom frames to the new
// ones, and the switch of an annotation to its matched frame with its leaders' setting kept.
#include <limits>
#include <string>
#include <vector>

#include "KyrDftFrameDictionary.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrIDrwStandard.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"
#include "KyrDrwStandardAnnData.h"

namespace {
// The source name that expected check reports carry; it has to match the reports character by
// character.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDftFrameDictionary";

// Makes a definition from as many dimensions as a test cares about. The list is filled up with
// zeros to six, because the constructor gets a bare pointer and GetData hands out six values. The
// returned handle adopts the first reference, so the count starts at 1.
KyrSmartPtr<KyrDftFrameDefData> Frame(const char* name, int type, std::vector<double> d, int second = 0) {
    d.resize(6, 0.0);
    return KyrAdopt(new KyrDftFrameDefData(name, type, second, d.data(), 0));
}

// Positions in the dictionary and in the list below run from 1 to Size() inclusive.
std::vector<std::string> Names(const KyrDftFrameDictionary& dictionary) {
    std::vector<std::string> names;
    for (int i = 1; i <= dictionary.Size(); ++i) names.push_back(dictionary.Get(i)->GetName().ConvertToChar());
    return names;
}
std::vector<std::string> Names(const KyrListValKyrUnicodeString& list) {
    std::vector<std::string> names;
    for (int i = 1; i <= list.Size(); ++i) names.push_back(list[i].ConvertToChar());
    return names;
}
}  // namespace

class FrameDefinitions : public VelmoraTest {
protected:
    void TearDown() override {
        // Each dictionary holds a reference on its definitions until ReleaseAll gives it back.
        previous.ReleaseAll();
        next.ReleaseAll();
    }
    // Insert answers 1 only for a name not yet held, so names within one dictionary must differ.
    // The dictionary takes its own reference, and the handles passed in may go afterwards.
    void Fill(KyrDftFrameDictionary& dictionary, const std::vector<KyrSmartPtr<KyrDftFrameDefData>>& frames) {
        for (const auto& frame : frames) ASSERT_EQ(1, dictionary.Insert(frame.get()));
    }
    KyrDftFrameDictionary previous, next;
};

TEST_F(FrameDefinitions, TheDictionaryHoldsOneReferencePerDefinitionInInsertionOrder) {
    auto a = Frame("Zeta", 52, {10, 5});
    auto b = Frame("Alpha", 53, {1});
    ASSERT_EQ(1, previous.Insert(a.get()));
    ASSERT_EQ(1, previous.Insert(b.get()));
    // The name alone decides: a second Zeta is refused although its type differs, and Locate below
    // still finds the first one.
    EXPECT_EQ(0, previous.Insert(Frame("Zeta", 60, {}).get()));
    // Zeta stays before Alpha, so the order is not alphabetical. The matching of frames depends on
    // this, since it takes the first fit.
    EXPECT_EQ((std::vector<std::string>{"Zeta", "Alpha"}), Names(previous));
    EXPECT_EQ(a.get(), previous.Locate("Zeta"));
    EXPECT_EQ(nullptr, previous.Locate("Other"));
    // One reference from the handle a, one from the dictionary.
    EXPECT_EQ(2, a->GetRefCount());
    previous.ReleaseAll();
    EXPECT_EQ(1, a->GetRefCount());
    EXPECT_EQ(1, b->GetRefCount());
    EXPECT_EQ(0, previous.Size());
}

TEST_F(FrameDefinitions, LoadingKeepsTheFramesWhoseDataReadAndALostListingLeavesNone) {
    TestDrawing drawing;
    TestStandard("ISO").Parent("ISO").ApplyTo(drawing);
    // The script is held by reference, so the failure set further down is seen by the second load
    // through the same data object.
    KyrDrwStandardAnnDataScript& script = KyrDrwStandardAnnData::Script("ISO");
    KyrDrwStandardFrame box{"Box", 52, 3, {10, 5, 1, 2, 3, 4}};
    KyrDrwStandardFrame lost{"Lost", 53};
    // Only this frame's own data fails to read. It is left out, and the frame after it is still
    // loaded.
    lost.status = E_FAIL;
    KyrDrwStandardFrame circle{"Circle", 2, 0, {7}};
    script.frames = {box, lost, circle};
    KyrIDftAnnDataFromStd_var data(KyrAdopt(drawing.drawing->GetStandard()).get());
    ASSERT_TRUE(data);
    // An entry from before the load; its absence afterwards shows that loading empties the
    // dictionary first.
    previous.Insert(Frame("Stale", 51, {}).get());
    LoadFrameDefinitions(data, previous);
    EXPECT_EQ((std::vector<std::string>{"Box", "Circle"}), Names(previous));
    int type = 0, second = 0;
    double d[6];
    previous.Locate("Box")->GetData(type, second, d);
    EXPECT_EQ(52, type);
    EXPECT_EQ(3, second);
    EXPECT_EQ((std::vector<double>{10, 5, 1, 2, 3, 4}), std::vector<double>(d, d + 6));
    EXPECT_EQ(0, previous.Locate("Box")->GetLast());

    // Now the list of frames itself fails. The dictionary must end up empty rather than keep Box
    // and Circle from the load before.
    script.frameListStatus = E_FAIL;
    LoadFrameDefinitions(data, previous);
    EXPECT_EQ(0, previous.Size());
}

// Which dimensions each kind compares: a pair differing in one dimension only, by kind and dimension.
TEST_F(FrameDefinitions, TwoFramesAreEqualWhenTheDimensionsTheirKindComparesAreWithinTheTolerance) {
    // The limits below are built from the tolerance in force, not from a fixed number.
    const double tol = KyrDibTolerances::GetTolerance(1);
    // The dimensions compared per kind, 1-based; d5 and d6 and the second integer never.
    const std::vector<std::vector<int>> compared = {
        {},     {1, 2}, {1},    {3}, {3},    {1}, {1, 2}, {1, 2, 4}, {1, 2, 4}, {1, 2, 4}, {1, 2},
        {1, 2}, {1, 2}, {1, 2}, {3}, {3, 4}, {3}, {1, 2}, {3},       {3, 4},    {1, 2},    {1, 2, 4}};
    for (int kind = 0; kind <= 21; ++kind) {
        // A type and the type 50 above it share a kind and must behave alike: 2 and 52 both
        // compare d1 only.
        for (int type : {kind, kind + 50}) {
            if (type == 50) continue;  // 50 is kind 50, beyond the table
            for (int dim = 1; dim <= 6; ++dim) {
                SCOPED_TRACE("type " + std::to_string(type) + ", d" + std::to_string(dim));
                std::vector<double> base = {10, 5, 3, 2, 1, 1}, moved = base;
                // Moves one dimension by 1.0 and leaves the others equal, so the result depends on
                // that dimension alone.
                moved[static_cast<size_t>(dim - 1)] += 1.0;
                const bool isCompared =
                    std::find(compared[kind].begin(), compared[kind].end(), dim) != compared[kind].end();
                EXPECT_EQ(!isCompared, SameFrameGeometry(Frame("a", type, base).get(), Frame("b", type, moved).get()));
                // From 0, a dimension at exactly the tolerance is within, at twice it only when not compared.
                std::vector<double> zero = base, atTolerance = base, beyond = base;
                // Starting from 0 keeps the difference exactly the tolerance. From 10, the sum 10
                // + tol would be rounded and the difference could fall on either side of the
                // limit.
                zero[static_cast<size_t>(dim - 1)] = 0.0;
                atTolerance[static_cast<size_t>(dim - 1)] = tol;
                beyond[static_cast<size_t>(dim - 1)] = 2 * tol;
                EXPECT_TRUE(SameFrameGeometry(Frame("a", type, zero).get(), Frame("b", type, atTolerance).get()));
                EXPECT_EQ(!isCompared, SameFrameGeometry(Frame("a", type, zero).get(), Frame("b", type, beyond).get()));
            }
            // Equal dimensions with second integers 1 and 2: the second integer has no say.
            EXPECT_TRUE(SameFrameGeometry(Frame("a", type, {1}, 1).get(), Frame("b", type, {1}, 2).get()));
        }
    }
    // Type 51 (kind 1): d2 differing by exactly the tolerance is equal, by more is not.
    EXPECT_TRUE(SameFrameGeometry(Frame("a", 51, {10, 0}).get(), Frame("b", 51, {10, tol}).get()));
    EXPECT_FALSE(SameFrameGeometry(Frame("a", 51, {10, 0}).get(), Frame("b", 51, {10, 2 * tol}).get()));
    // Types 7 and 3: d3 only, d1 only, ignored.
    EXPECT_TRUE(SameFrameGeometry(Frame("a", 7, {1, 2, 3, 4}).get(), Frame("b", 7, {1, 2, 30, 4}).get()));
    EXPECT_TRUE(SameFrameGeometry(Frame("a", 3, {1, 2, 3}).get(), Frame("b", 3, {100, 2, 3}).get()));
    // Types differ, kinds beyond 21, negative types, nulls and dimensions that are no number: never equal.
    EXPECT_FALSE(SameFrameGeometry(Frame("a", 52, {10, 5}).get(), Frame("b", 53, {10, 5}).get()));
    // 72 is kind 22, the first one past the table; the plain type 22 in the next check reaches the
    // same limit without the 50.
    EXPECT_FALSE(SameFrameGeometry(Frame("a", 72, {}).get(), Frame("b", 72, {}).get()));
    EXPECT_FALSE(SameFrameGeometry(Frame("a", 22, {}).get(), Frame("b", 22, {}).get()));
    EXPECT_FALSE(SameFrameGeometry(Frame("a", -1, {}).get(), Frame("b", -1, {}).get()));
    EXPECT_FALSE(SameFrameGeometry(nullptr, Frame("b", 51, {}).get()));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A comparison with NaN is false, so such a frame does not even equal one built from the same
    // values.
    EXPECT_FALSE(SameFrameGeometry(Frame("a", 52, {nan}).get(), Frame("b", 52, {nan}).get()));
    // The NaN sits in d5, which kind 2 does not compare, so it does no harm here.
    EXPECT_TRUE(SameFrameGeometry(Frame("a", 52, {1, 1, 1, 1, nan}).get(), Frame("b", 52, {1, 1, 1, 1, 0}).get()));
}

TEST_F(FrameDefinitions, EachPreviousCustomFrameIsMatchedToTheFirstNewFrameOfItsGeometry) {
    // Standard has type 12, which is no custom type, so it gets no entry in the renaming. It still
    // counts towards the number of positions in the names.
    Fill(previous, {Frame("OldBox", 52, {10, 5}), Frame("Standard", 12, {10, 5}), Frame("OldNone", 54, {99}),
                    Frame("OldBox2", 52, {10, 5})});
    // NewStd has the kind and dimensions of OldBox but type 2 instead of 52, and Other53 has
    // another type, so both are passed over. NewBoxA comes before NewBoxB and wins.
    Fill(next, {Frame("NewStd", 2, {10, 5}), Frame("Other53", 53, {10, 5}), Frame("NewBoxA", 52, {10, 5}),
                Frame("NewBoxB", 52, {10, 5})});
    KyrDftFrameRenaming renaming;
    KyrListValKyrUnicodeString names;
    // Left over from an earlier use; the matching must clear the list before it fills it.
    names.Append("stale");
    MatchFrameDefinitions(previous, next, renaming, names);
    // A custom frame without a counterpart is kept with an empty name. One new frame may serve
    // several old ones, as NewBoxA does for OldBox and OldBox2.
    EXPECT_EQ((KyrDftFrameRenaming{{"OldBox", "NewBoxA"}, {"OldNone", ""}, {"OldBox2", "NewBoxA"}}), renaming);
    // As many positions as previous entries; position k for type 50 + k, the first previous frame of a type.
    EXPECT_EQ((std::vector<std::string>{
                  "",
                  "NewBoxA",
                  "",
                  "",
              }),
              Names(names));
}

TEST_F(FrameDefinitions, WithAnEmptySideNothingIsMatched) {
    Fill(previous, {Frame("OldBox", 52, {10, 5})});
    KyrDftFrameRenaming renaming;
    KyrListValKyrUnicodeString names;
    MatchFrameDefinitions(previous, next, renaming, names);
    EXPECT_EQ((KyrDftFrameRenaming{{"OldBox", ""}}), renaming);
    // One previous frame gives one position, which stands for type 51. Type 52 would need a second
    // one.
    EXPECT_EQ((std::vector<std::string>{""}), Names(names));
    // With the roles exchanged the previous side is empty. The outputs still hold the result of
    // the first call and must come back empty.
    MatchFrameDefinitions(next, previous, renaming, names);
    EXPECT_TRUE(renaming.empty());
    EXPECT_EQ(0, names.Size());
}

class AnnotationFrame : public FrameDefinitions {
protected:
    void SetUp() override {
        KyrDrwAnnotationStandIn::Attach("TestFramedText",
                                        KyrStandInAnnotation | KyrStandInTextProperties | KyrStandInLeaders);
        KyrDrwAnnotationStandIn::Attach("TestFramedLeader", KyrStandInLeader);
        text = drawing.MakeFeature("TestFramedText");
        // Two previous frames give two positions, enough for type 52.
        Fill(previous, {Frame("OldStandard", 12, {10, 5}), Frame("OldBox", 52, {10, 5})});
        Fill(next, {Frame("NewBox", 52, {10, 5})});
        MatchFrameDefinitions(previous, next, renaming, names);
        // Position 2 belongs to type 52. The tests below rely on it, and on position 1, for type
        // 51, being empty.
        ASSERT_EQ((std::vector<std::string>{"", "NewBox"}), Names(names));
    }
    KyrDrwAnnotationBehaviour& Record() { return KyrDrwAnnotationStandIn::Of(text.get()); }
    void UseFrame(int type, const char* name) {
        Record().frameType = type;
        Record().frameName = name;
    }
    KyrIDrwLeader_var Leader(int setting) {
        KyrISpecObject_var made = drawing.MakeFeature("TestFramedLeader", nullptr, false);
        // The setting is written straight into the leader's record; it is the value that must
        // survive the change of frame.
        KyrDrwAnnotationStandIn::Of(made.get()).firstSetting = setting;
        return KyrIDrwLeader_var(made.get());
    }
    void Update() { UpdateAnnotationFrame(KyrIDrwAnnotation_var(text.get()), renaming, names, next); }

    TestDrawing drawing;
    KyrISpecObject_var text;
    KyrDftFrameRenaming renaming;
    KyrListValKyrUnicodeString names;
};

TEST_F(AnnotationFrame, AnAnnotationOfAMatchedCustomFrameTakesTheNewNameAndKeepsItsLeadersSettings) {
    UseFrame(52, "OldBox");
    // Two different settings, so that mixing up the leaders or giving both the same value would
    // show.
    Record().leaders = {Leader(7), Leader(9)};
    Update();
    EXPECT_EQ("NewBox", std::string(Record().frameName.ConvertToChar()));
    EXPECT_EQ(52, Record().frameType);
    EXPECT_EQ(7, KyrDrwAnnotationStandIn::Of(Record().leaders[0].get()).firstSetting);
    EXPECT_EQ(9, KyrDrwAnnotationStandIn::Of(Record().leaders[1].get()).firstSetting);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationFrame, OtherAnnotationsAreLeftAsTheyAre) {
    struct Row {
        const char* name;
        int type;
        const char* frame;
    };
    // Type 12 is no custom type, so the name OldBox does not help it. Type 51 finds the empty
    // position 1. Type 53 would need position 3, but the list has only two.
    const Row rows[] = {{"a standard frame", 12, "OldBox"},
                        {"a custom frame without name", 51, ""},
                        {"a custom frame of no matched type", 51, "Unmatched"},
                        {"a custom type beyond the positions", 53, "Far"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseFrame(row.type, row.frame);
        Update();
        EXPECT_EQ(row.frame, std::string(Record().frameName.ConvertToChar()));
    }
    // None of these cases is an error, so none may leave a report.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationFrame, ALeaderThatCannotBeObtainedLeavesTheAnnotationUnchanged) {
    UseFrame(52, "OldBox");
    // The leader in the middle is null. The whole change is given up, not just that leader, and it
    // is reported once.
    Record().leaders = {Leader(1), nullptr, Leader(3)};
    Update();
    EXPECT_EQ("OldBox", std::string(Record().frameName.ConvertToChar()));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}

TEST_F(AnnotationFrame, NothingChangesWithoutRenamingOrNewFramesAndANullOrPlainAnnotationIsReported) {
    UseFrame(52, "OldBox");
    // An empty renaming, then an empty dictionary of new frames: either one alone ends the update
    // without a report, although the other arguments would match.
    UpdateAnnotationFrame(KyrIDrwAnnotation_var(text.get()), {}, names, next);
    KyrDftFrameDictionary empty;
    UpdateAnnotationFrame(KyrIDrwAnnotation_var(text.get()), renaming, names, empty);
    EXPECT_EQ("OldBox", std::string(Record().frameName.ConvertToChar()));
    EXPECT_TRUE(Checks().empty());
    // Unlike the two calls above, a null annotation and one that lacks the further interfaces each
    // leave one pointer report, hence two in the list below.
    UpdateAnnotationFrame(KyrIDrwAnnotation_var(), renaming, names, next);
    KyrDrwAnnotationStandIn::Attach("TestPlainAnnotation", KyrStandInAnnotation);
    UpdateAnnotationFrame(KyrIDrwAnnotation_var(drawing.MakeFeature("TestPlainAnnotation").get()), renaming, names,
                          next);
    EXPECT_EQ(
        (std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}, {"ON POINTER ", "NULL handler", kSource}}),
        Checks());
}
