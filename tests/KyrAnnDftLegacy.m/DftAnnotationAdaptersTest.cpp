// The host's balloon, coordinate-dimension and datum features through the drafting annotation interfaces: the
// simple-text operations they do not provide, their sub-texts as ranges of the stored text, and the data
// operations forwarded to the feature.
#include <functional>
#include <string>
#include <vector>

#include "KyrDftDatumTargetTextRange.h"
#include "KyrDftTextRange.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrEDrwDftCoordDimension.h"
#include "KyrIDrwBalloon.h"
#include "KyrIDrwCoordDimension.h"
#include "KyrIDrwDatumFeature.h"
#include "KyrIDrwDatumTarget.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "TestAnnotations.h"
#include "VelmoraTest.h"
#include "GeneratedViews.h"

namespace {
// Check reports name their source with this prefix. It has to stay above kDummySource, which is
// built from it during static initialisation in order of definition.
const std::string kModule = "Velmora\\KyrAnnDftLegacy.m\\src\\";
const std::string kDummySource = kModule + "KyrDrwSimpleTextDummyAdapter";

// One row per adapted feature: the type to create, the host interface flag it answers, and the
// source name, without the module prefix, that its check reports carry.
struct Kind {
    const char* lateType;
    int hostInterface;
    const char* source;
};
const Kind kBalloon = {"DftBalloon", KyrStandInBalloon, "KyrEDrwDftBalloon"};
const Kind kDatumFeature = {"DftDatumFeature", KyrStandInDatumFeature, "KyrEDrwDftDatumFeature"};
const Kind kDatumTarget = {"DftDatumTarget", KyrStandInDatumTarget, "KyrEDrwDftDatumTarget"};
const Kind kCoord = {"DftCoordDimension", KyrStandInCoordDimension, "KyrEDrwDftCoordDimension"};
const Kind kKinds[] = {kBalloon, kDatumFeature, kDatumTarget, kCoord};
}  // namespace

class DftAnnotationAdapters : public VelmoraTest {
protected:
    // A feature of the kind, answering the host interface of its kind unless told not to.
    KyrISpecObject_var Make(const Kind& kind, bool withHostInterface = true) {
        // Passing 0 makes a feature that answers no host interface, which is how the null handler
        // reports are provoked.
        return annotations.Make(kind.lateType, withHostInterface ? kind.hostInterface : 0);
    }
    // Writes the stored text directly, past the adapters, and StoredText reads it the same way.
    // Tests can so tell what an adapter itself did.
    static void SetText(KyrBaseUnknown* feature, const char* text) { KyrDrwRecordText::SetContent(feature, text); }
    static std::string StoredText(KyrBaseUnknown* feature) { return KyrDrwRecordText::Content(feature).str(); }
    static KyrDrwAnnotationBehaviour& Record(KyrBaseUnknown* feature) { return TestAnnotations::Of(feature); }
    // A null sub-text reads as "<null>", so it cannot be mistaken for a sub-text that is empty.
    static std::string Text(const KyrIDrwSubText_var& subText) {
        return subText ? subText->GetText(0).str() : std::string("<null>");
    }
    static CheckReport Report(const char* kind, const char* detail, const std::string& source) {
        return {kind, detail, kModule + source};
    }

    // Has to stay above annotations, whose initialiser uses it.
    TestDrawing drawing{"Adapters"};
    TestAnnotations annotations{drawing};
};

TEST_F(DftAnnotationAdapters, EverySimpleTextOperationButTheSubTextIsNotProvidedAndAnswersNeutrally) {
    struct Operation {
        const char* name;
        std::function<void(KyrIDrwSimpleText&)> run;
    };
    // A range bound to no feature; it serves as the argument of AddSubText and ModifySubText,
    // where its reference count is watched.
    KyrIDrwSubText_var handed = KyrAdopt(static_cast<KyrIDrwSubText*>(
        new KyrDftTextRange(nullptr, KyrKeySetDraftCatalog::GetKeyDrwTextRTFString(), 1, 0, 0)));
    // The getters must answer zero or null. The setters have no result to test, so the stored text
    // and the reports are what show that they did nothing.
    const Operation operations[] = {
        {"GetJustification", [](KyrIDrwSimpleText& t) { EXPECT_EQ(0, t.GetJustification()); }},
        {"GetLineSpacing", [](KyrIDrwSimpleText& t) { EXPECT_EQ(0.0, t.GetLineSpacing()); }},
        {"GetSubTextList", [](KyrIDrwSimpleText& t) { EXPECT_TRUE(t.GetSubTextList() == nullptr); }},
        {"GetGlobalTextScoring", [](KyrIDrwSimpleText& t) { EXPECT_EQ(0, t.GetGlobalTextScoring()); }},
        {"SetJustification", [](KyrIDrwSimpleText& t) { t.SetJustification(2); }},
        {"SetLineSpacing", [](KyrIDrwSimpleText& t) { t.SetLineSpacing(2.5); }},
        {"AddSubText", [&](KyrIDrwSimpleText& t) { t.AddSubText(1, handed); }},
        {"ModifySubText", [&](KyrIDrwSimpleText& t) { t.ModifySubText(1, handed); }},
        {"RemoveSubText", [](KyrIDrwSimpleText& t) { t.RemoveSubText(1); }},
    };
    for (const Kind& kind : kKinds) {
        KyrISpecObject_var feature = Make(kind);
        SetText(feature, "kept");
        KyrIDrwSimpleText_var text(feature.get());
        ASSERT_TRUE(text != nullptr) << kind.lateType;
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(kind.lateType) + " " + operation.name);
            ClearChecks();
            // The count must be the same after the call: an operation that is not provided may
            // neither keep nor release the sub-text passed to it.
            const ULONG handedRefs = handed->GetRefCount();
            operation.run(*text);
            EXPECT_EQ(handedRefs, handed->GetRefCount());
            ASSERT_EQ(1u, Checks().size());
            // The report keeps the full detail, and its source is the shared dummy adapter
            // whatever the kind of feature.
            EXPECT_EQ(CheckReport({"", "KyrIDrwSimpleText implementation not provided", kDummySource}), Checks()[0]);
            // The logged text carries the detail cut at 40 characters.
            const std::string logged = KyrCheckJournal().back().text;
            EXPECT_NE(std::string::npos, logged.find(": KyrIDrwSimpleText implementation not pro [File: "));
            // The mutating operations must leave the feature's text alone as well.
            EXPECT_EQ("kept", StoredText(feature));
        }
    }
}

TEST_F(DftAnnotationAdapters, EachKindHandsOutOnlyItsOwnSubTexts) {
    struct Case {
        Kind kind;
        int index;
        const char* refusal;  // null: a sub-text is handed out
    };
    // Valid indexes start at 1 and end at 1 for a balloon or datum feature, 2 for a datum target
    // and 3 for a coordinate dimension. The cases take the first and last valid index and values
    // just outside them.
    const Case cases[] = {
        {kBalloon, 1, nullptr},
        {kBalloon, 2, "Balloon has only 1 subtext"},
        {kBalloon, 0, "Balloon has only 1 subtext"},
        {kDatumFeature, 1, nullptr},
        {kDatumFeature, 2, "Datum Feature has only 1 subtext"},
        {kDatumTarget, 1, nullptr},
        {kDatumTarget, 2, nullptr},
        {kDatumTarget, 3, "Datum Feature has only 2 subtext"},
        {kDatumTarget, -1, "Datum Feature has only 2 subtext"},
        {kCoord, 1, nullptr},
        {kCoord, 3, nullptr},
        {kCoord, 4, "CoordDimension has 3 subtexts"},
        {kCoord, 0, "CoordDimension has 3 subtexts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.lateType) + " " + std::to_string(c.index));
        ClearChecks();
        KyrISpecObject_var feature = Make(c.kind);
        // One line feed is enough to tell the kinds apart: a datum target splits here into "A" and
        // "B", while a balloon hands out both lines as one sub-text.
        SetText(feature, "A\nB");
        KyrIDrwSimpleText_var text(feature.get());
        ASSERT_TRUE(text != nullptr);
        KyrIDrwSubText_var subText = text->GetSubText(c.index);
        // A refused index gives null and exactly one report, with an empty kind, that names the
        // adapter of this feature.
        if (c.refusal) {
            EXPECT_TRUE(subText == nullptr);
            EXPECT_EQ(std::vector<CheckReport>({Report("", c.refusal, c.kind.source)}), Checks());
            continue;
        }
        ASSERT_TRUE(subText != nullptr);
        EXPECT_TRUE(Checks().empty());
        // The object behind the interface is needed because the range class and its bounds are not
        // visible through KyrIDrwSubText.
        KyrBaseUnknown* range = subText->GetImpl();
        // This compares pointers, not characters. It works because the cases copy the Kind
        // constants and so share their string pointers.
        if (c.kind.lateType == kDatumTarget.lateType) {
            auto* targetRange = dynamic_cast<KyrDftDatumTargetTextRange*>(range);
            ASSERT_NE(nullptr, targetRange);
            EXPECT_EQ(c.index, targetRange->GetIndex());
            EXPECT_EQ(c.index == 1 ? "A" : "B", Text(subText));
        } else if (c.kind.lateType == kCoord.lateType) {
            auto* textRange = dynamic_cast<KyrDftTextRange*>(range);
            ASSERT_NE(nullptr, textRange);
            // Mode 0 is the one that uses start and end; the bounds themselves are tested in the
            // next test.
            EXPECT_EQ(0, textRange->GetMode());
        } else {
            // The whole text: mode 1 from 0 to 0.
            auto* textRange = dynamic_cast<KyrDftTextRange*>(range);
            ASSERT_NE(nullptr, textRange);
            EXPECT_EQ(1, textRange->GetMode());
            EXPECT_EQ(0, textRange->GetStart());
            EXPECT_EQ(0, textRange->GetEnd());
            EXPECT_EQ("A\nB", Text(subText));
        }
    }
}

TEST_F(DftAnnotationAdapters, ACoordinateTextIsCutAtItsLineFeedsAndReadThroughTheRanges) {
    struct Range {
        int start, end;
        const char* text;
    };
    struct Case {
        const char* text;
        Range ranges[3];
    };
    // With e1, e2 and e3 the positions of the line feeds, or the length n where there is none, the
    // ranges are 0 to e1, e1 + 2 to e2, and e2 + 2 to e3 + 1. For "AB\nCD\nEF", e1 = 2, e2 = 5 and
    // e3 = n = 8, which gives 0 to 2, 4 to 5 and 7 to 9. Apart from the initial 0, bounds count
    // from 1 and include the end, so 4 to 5 is "CD"; an end past the text is cut.
    const Case cases[] = {
        {"AB\nCD\nEF", {{0, 2, "AB"}, {4, 5, "CD"}, {7, 9, "EF"}}},
        // No line feed: e1 = e2 = e3 = n; sub-texts 2 and 3 lie past the end.
        {"ABC", {{0, 3, "ABC"}, {5, 3, ""}, {5, 4, ""}}},
        {"", {{0, 0, ""}, {2, 0, ""}, {2, 1, ""}}},
        {"X = 10\nY = 20", {{0, 6, "X = 10"}, {8, 13, "Y = 20"}, {15, 14, ""}}},
        // A third line feed ends sub-text 3, which takes it.
        {"X = 1\nY = 2\nZ = 3\nW", {{0, 5, "X = 1"}, {7, 11, "Y = 2"}, {13, 18, "Z = 3\n"}}},
        // Positions count characters, not bytes.
        {"\xC3\x98 = 5\n\xE2\x88\x85\n", {{0, 5, "\xC3\x98 = 5"}, {7, 7, "\xE2\x88\x85"}, {9, 9, ""}}},
    };
    // One feature and one interface pointer serve all cases, so a sub-text has to be cut from the
    // text stored at the time of the call.
    KyrISpecObject_var coord = Make(kCoord);
    KyrIDrwCoordDimension_var dimension(coord.get());
    ASSERT_TRUE(dimension != nullptr);
    for (const Case& c : cases) {
        SetText(coord, c.text);
        for (int index = 1; index <= 3; ++index) {
            SCOPED_TRACE(std::string(c.text) + " sub-text " + std::to_string(index));
            KyrIDrwSubText_var subText = dimension->GetSubText(index);
            ASSERT_TRUE(subText != nullptr);
            auto* range = dynamic_cast<KyrDftTextRange*>(subText->GetImpl());
            ASSERT_NE(nullptr, range);
            // Start may lie after end, as in 5 to 3 for "ABC". Such a range is still handed out
            // and reads as empty.
            EXPECT_EQ(c.ranges[index - 1].start, range->GetStart());
            EXPECT_EQ(c.ranges[index - 1].end, range->GetEnd());
            EXPECT_EQ(c.ranges[index - 1].text, Text(subText));
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DftAnnotationAdapters, TheCoordinateDimensionReadsTheTextTheFeatureWrites) {
    KyrISpecObject_var coord = Make(kCoord);
    KyrIDrwText_var text(coord.get());
    ASSERT_TRUE(text != nullptr);
    // Writes through the feature's own text interface instead of the record, so this covers the
    // path from that interface to the ranges. There is no second line feed, hence the empty third
    // sub-text.
    ASSERT_EQ(S_OK, text->SetStringAt("X = 1.5\nY = -2", 0, 0));
    KyrIDrwCoordDimension_var dimension(coord.get());
    EXPECT_EQ("X = 1.5", Text(dimension->GetSubText(1)));
    EXPECT_EQ("Y = -2", Text(dimension->GetSubText(2)));
    EXPECT_EQ("", Text(dimension->GetSubText(3)));
}

TEST_F(DftAnnotationAdapters, ABuiltCoordinateDimensionHandsOutItsCoordinateLines) {
    // Building needs the annotation flag as well as the host interface, so the two are combined
    // here instead of using the fixture's Make.
    KyrISpecObject_var coord =
        annotations.Make(kCoord.lateType, TestAnnotations::kAnnotation | KyrStandInCoordDimension);
    // Type 0 is the two-coordinate form, as IsType3D shows further down, so the third line stays
    // empty.
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::MakeCoordDimension(coord, 0));
    // The coordinates come out as those of the first leader point, 10 and 20; the second point
    // does not show in the text.
    ASSERT_TRUE(annotations.AddLeader(coord, {KyrMathPoint2D(10, 20), KyrMathPoint2D(50, 50)}) != nullptr);
    ASSERT_EQ(S_OK, coord->Build());
    KyrIDrwCoordDimension_var dimension(coord.get());
    EXPECT_EQ("X = 10.000", Text(dimension->GetSubText(1)));
    EXPECT_EQ("Y = 20.000", Text(dimension->GetSubText(2)));
    EXPECT_EQ("", Text(dimension->GetSubText(3)));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DftAnnotationAdapters, DatumTargetTextsRoundTripAsWideStrings) {
    // Plain, empty, and characters of two, three and four UTF-8 bytes. Two literals are split
    // because a hex escape takes in the hex digits that follow: "\x98" directly before "12", or
    // "\x80" before "b", would be read as one longer escape.
    const char* const texts[] = {"A1", "",
                                 "\xC3\x98"
                                 "12",
                                 "\xE2\x8C\x80 8 \xE2\x80\x94 x",
                                 "\xF0\x9F\x98\x80"
                                 "b"};
    KyrISpecObject_var feature = Make(kDatumTarget);
    KyrIDrwDatumTarget_var target(feature.get());
    ASSERT_TRUE(target != nullptr);
    for (const char* upper : texts) {
        for (const char* lower : {"B2", "\xE2\x88\x85\xE2\x88\x85"}) {
            SCOPED_TRACE(std::string(upper) + " / " + lower);
            // From the second round on, the feature still holds the previous pair, so both setters
            // also have to replace older text of another length.
            target->SetUpText(upper);
            target->SetLowText(lower);
            // Read after both setters have run, which shows that setting the lower text leaves the
            // upper one as it was.
            EXPECT_EQ(upper, target->GetUpText().str());
            EXPECT_EQ(lower, target->GetLowText().str());
            // The sub-texts read the same stored text.
            EXPECT_EQ(upper, Text(target->GetSubText(1)));
            EXPECT_EQ(lower, Text(target->GetSubText(2)));
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DftAnnotationAdapters, AFailingTextGetterGivesTheEmptyText) {
    KyrISpecObject_var feature = Make(kDatumTarget);
    KyrIDrwDatumTarget_var target(feature.get());
    target->SetUpText("UP");
    target->SetLowText("LOW");
    // The feature still hands out its string, which must be freed all the same.
    Record(feature).datumTextStatus = E_FAIL;
    // The stored text is still "UP" and "LOW", so the empty answers come from the failure status.
    EXPECT_TRUE(target->GetUpText().IsEmpty());
    EXPECT_TRUE(target->GetLowText().IsEmpty());
    // S_FALSE is a success code, so the text has to come through; comparing the status with S_OK
    // would lose it.
    Record(feature).datumTextStatus = S_FALSE;
    EXPECT_EQ("UP", target->GetUpText().str());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DftAnnotationAdapters, DataOperationsReachTheFeature) {
    KyrISpecObject_var balloon = Make(kBalloon);
    KyrIDrwBalloon_var(balloon.get())->SetText("12");
    EXPECT_EQ("12", StoredText(balloon));
    // The sub-text reads what SetText has just stored, although the two go through separate
    // interface pointers.
    EXPECT_EQ("12", Text(KyrIDrwBalloon_var(balloon.get())->GetSubText(1)));

    KyrISpecObject_var datum = Make(kDatumFeature);
    KyrIDrwDatumFeature_var(datum.get())->SetText("\xC3\x84");
    EXPECT_EQ("\xC3\x84", StoredText(datum));

    KyrISpecObject_var targetFeature = Make(kDatumTarget);
    KyrIDrwDatumTarget_var target(targetFeature.get());
    EXPECT_EQ(0, target->GetDiameter());
    target->SetDiameter(1);
    // Looks at the feature's record first, so the getter below is not the sole proof that the
    // setter reached it.
    EXPECT_EQ(1, Record(targetFeature).diameter);
    EXPECT_EQ(1, target->GetDiameter());
    Record(targetFeature).diameterStatus = E_FAIL;
    // The record still holds 1; a failed read answers 0 instead.
    EXPECT_EQ(0, target->GetDiameter());

    KyrISpecObject_var coord = Make(kCoord);
    // Type 1 is the three-coordinate form and 0 the flat one, as the IsType3D calls below confirm.
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::MakeCoordDimension(coord, 1));
    KyrISpecAttrAccess_var access(coord.get());
    KyrISpecAttrKey* values = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
    // The value list counts from 1, so x, y and z are entries 1, 2 and 3 with 10, 20 and 30.
    for (int i = 1; i <= 3; ++i) access->SetDouble(values, 10.0 * i, i);
    KyrIDrwCoordDimension_var dimension(coord.get());
    double x = 0, y = 0, z = 0;
    dimension->GetCoordinates3D(x, y, z);
    EXPECT_EQ(10.0, x);
    EXPECT_EQ(20.0, y);
    EXPECT_EQ(30.0, z);
    // New variables, so values left from the 3D call cannot pass for an answer.
    double x2 = 0, y2 = 0;
    dimension->GetCoordinates2D(x2, y2);
    EXPECT_EQ(10.0, x2);
    EXPECT_EQ(20.0, y2);
    bool is3D = false;
    EXPECT_EQ(S_OK, dimension->IsType3D(is3D));
    EXPECT_TRUE(is3D);
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::MakeCoordDimension(coord, 0));
    // is3D is still true from the previous call, so this shows that false is really written.
    EXPECT_EQ(S_OK, dimension->IsType3D(is3D));
    EXPECT_FALSE(is3D);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DftAnnotationAdapters, AFeatureWithoutItsHostInterfaceIsReportedAndNothingChanges) {
    // The report expected whenever an adapter asks its feature for the host interface and gets
    // none.
    auto nullHandler = [](const Kind& kind) { return Report("ON POINTER ", "NULL handler", kind.source); };

    KyrISpecObject_var balloon = Make(kBalloon, false);
    SetText(balloon, "kept");
    // The adapter interface itself is still answered; what is missing is the host interface that
    // it forwards to.
    KyrIDrwBalloon_var(balloon.get())->SetText("new");
    EXPECT_EQ("kept", StoredText(balloon));
    EXPECT_EQ(std::vector<CheckReport>({nullHandler(kBalloon)}), Checks());

    ClearChecks();
    KyrISpecObject_var datum = Make(kDatumFeature, false);
    SetText(datum, "kept");
    KyrIDrwDatumFeature_var(datum.get())->SetText("new");
    EXPECT_EQ("kept", StoredText(datum));
    EXPECT_EQ(std::vector<CheckReport>({nullHandler(kDatumFeature)}), Checks());

    ClearChecks();
    KyrISpecObject_var targetFeature = Make(kDatumTarget, false);
    SetText(targetFeature, "UP\nLOW");
    // Not 0, so the 0 read below is seen to be the neutral answer, and the SetDiameter(0) that
    // must have no effect would show.
    Record(targetFeature).diameter = 1;
    KyrIDrwDatumTarget_var target(targetFeature.get());
    target->SetUpText("x");
    target->SetLowText("y");
    target->SetDiameter(0);
    EXPECT_TRUE(target->GetUpText().IsEmpty());
    EXPECT_TRUE(target->GetLowText().IsEmpty());
    EXPECT_EQ(0, target->GetDiameter());
    EXPECT_EQ("UP\nLOW", StoredText(targetFeature));
    EXPECT_EQ(1, Record(targetFeature).diameter);
    // Three setters and three getters, with one report for each call.
    EXPECT_EQ(std::vector<CheckReport>(6, nullHandler(kDatumTarget)), Checks());
    // The sub-texts need only the stored text.
    EXPECT_EQ("LOW", Text(target->GetSubText(2)));

    ClearChecks();
    KyrISpecObject_var coord = Make(kCoord, false);
    KyrIDrwCoordDimension_var dimension(coord.get());
    // Distinct values that none of the calls should produce: without the host interface the output
    // arguments must be left as they were.
    double x = 7, y = 8, z = 9;
    dimension->GetCoordinates3D(x, y, z);
    dimension->GetCoordinates2D(x, y);
    bool is3D = true;
    // The one operation here that returns a status, so the caller gets E_UNEXPECTED in addition to
    // the report. is3D starts as true to show that it is not reset.
    EXPECT_EQ(E_UNEXPECTED, dimension->IsType3D(is3D));
    EXPECT_TRUE(is3D);
    EXPECT_EQ(7, x);
    EXPECT_EQ(8, y);
    EXPECT_EQ(9, z);
    EXPECT_EQ(std::vector<CheckReport>(3, nullHandler(kCoord)), Checks());
}

TEST_F(DftAnnotationAdapters, WithoutAttributeAccessNoSubTextIsHandedOut) {
    // The extension made on its own extends no feature.
    KyrIDrwCoordDimension_var alone = KyrAdopt(static_cast<KyrIDrwCoordDimension*>(new KyrEDrwDftCoordDimension));
    // Index 4 would be refused on a real feature with "CoordDimension has 3 subtexts". Getting the
    // null handler report for it shows that attribute access is tested before the index.
    for (int index : {1, 4}) {
        ClearChecks();
        EXPECT_TRUE(alone->GetSubText(index) == nullptr);
        EXPECT_EQ(std::vector<CheckReport>({Report("ON POINTER ", "NULL handler", kCoord.source)}), Checks());
    }
}
