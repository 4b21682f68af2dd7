// The text properties of legacy annotations: what each kind reads from its text style, simple text, frame and
// stored attributes, the answers its kind fixes, the supported lists the caller owns, and the refused setters.
#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwFontList.h"
#include "KyrIDrwAnnFrame.h"
#include "KyrIDrwSimpleText.h"
#include "KyrIDrwNumericalProperties.h"
#include "KyrIDrwTextProperties.h"
#include "KyrRegistration.h"
#include "LgcTextFixture.h"
#include "TestDescriptions.h"
#include "TestStandard.h"

// Declared here for the registration test, which walks the modules it returns; their number comes
// back through the pointer.
extern "C" const KyrRegModule* KyrGetRegistrationModules(size_t* moduleCount);

namespace {
// The source named in reports of the checks that the kinds share in their common base.
const char* const kSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwAnnCompTextProperties";
// The source of the one refusal that a tolerance frame words itself.
const char* const kGDTSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwGDTTextProperties";
// A success code, its top bit being clear, but neither S_OK nor S_FALSE. The tests compare it
// exactly, because a SUCCEEDED test could not tell an answer fixed by the kind from a plain S_OK.
const HRESULT kFixed = 0x00040201;
// The kinds that the loops below run through. A test of shared behaviour uses this list; a test of
// one kind's own behaviour names its late types itself.
const char* const kLateTypes[] = {"DrwSimpleText", "DrwDatumFeature", "DrwDatumTarget", "DrwBalloon",
                                  "DrwCoordDimension", "DrwRough", "DrwGDT"};

// A frame feature answering its stored legacy type ("FrameType") and name ("FrameName"; E_FAIL without one).
class Frame : public KyrIDrwAnnFrame {
public:
    // Leaves the name untouched when none is stored. The frame test relies on this to see that the
    // status is passed on and nothing is written.
    HRESULT GetName(KyrUnicodeString& name) override {
        KyrISpecAttrAccess_var access(GetImpl());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("FrameName"));
        if (!key) return E_FAIL;
        name = access->GetString(key);
        return S_OK;
    }
    // A frame without a stored type answers 0, the same as one that stores 0.
    int GetType() override {
        KyrISpecAttrAccess_var access(GetImpl());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("FrameType"));
        return key ? access->GetInteger(key) : 0;
    }
};

// An annotation component that answers the frame its annotation stores, as a current annotation would.
class FramedComponent : public KyrDrwAnnotation {
public:
    // Gives null both when the attribute is absent and when the stored object offers no frame
    // interface, so a caller has to test the result.
    KyrIDrwAnnFrame_var GetGlobalFrame() override {
        KyrISpecAttrAccess_var access(GetImpl());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("DrwAnnotationComponentGlobalTextFrame"));
        if (!key) return nullptr;
        KyrISpecObject_var frame = KyrAdopt(access->GetSpecObject(key));
        return KyrIDrwAnnFrame_var(frame.get());
    }
};

// A supported list read into a vector; the array is the caller's.
std::vector<int> Take(int count, int* array) {
    // The copy is made before the array is freed. A null array gives an empty vector whatever the
    // count says, so a count still at -1 does no harm, and delete[] on null does nothing. The
    // array must come from new[].
    std::vector<int> values(array, array + (array ? count : 0));
    delete[] array;
    return values;
}
}  // namespace

class LgcTextProperties : public LgcTextFixture {
protected:
    // An annotation of that late type with a text style in the Helio bold font, 3.5 high, of that colour word.
    KyrISpecObject_var Annotation(const char* lateType, unsigned color = 0x11223344u) {
        KyrISpecObject_var annotation = drawing.MakeFeature(lateType, lateType);
        // Each call replaces the member, so a test that changes the style afterwards reaches that
        // of the annotation made last.
        style = Feature("DrwTextStyle", "Style");
        SetString(style, "DrwTextStylePoliceName", "Helio");
        SetBoolean(style, "Bold", true);
        SetBoolean(style, "Italic", false);
        // The attribute is a signed integer. A word such as 0xFF000000 is stored as -16777216 with
        // the same bits, and the getters have to take the bytes apart without the sign spreading
        // into them.
        SetInteger(style, "DrwTextStyleColor", static_cast<int>(color));
        SetDouble(style, "DrwTextStyleCharHeight", 3.5);
        SetComponent(annotation, "DrwAnnotationComponentTextStyle", style);
        return annotation;
    }
    // A missing interface is recorded as a failure but does not stop the test, so callers that
    // make several calls assert on the handler first.
    static KyrIDrwTextProperties_var Properties(KyrISpecObject* annotation) {
        KyrIDrwTextProperties_var properties(annotation);
        EXPECT_TRUE(properties);
        return properties;
    }
    // The text style of the annotation made last, kept so that tests can change it or read back
    // what a setter wrote to it.
    KyrISpecObject_var style;
};

TEST_F(LgcTextProperties, EveryKindReadsFontSizeColoursBoldAndItalicFromItsTextStyle) {
    struct Colour {
        // The word holds the four components from its highest byte down: 0x11223344 is red 0x11,
        // green 0x22, blue 0x33 and alpha 0x44.
        unsigned word, red, green, blue, alpha;
    };
    // The second word has its top bit set, so it is negative once stored. Its red must still come
    // out as 255.
    for (const Colour& colour : {Colour{0x11223344u, 0x11, 0x22, 0x33, 0x44}, Colour{0xFF000000u, 255, 0, 0, 0}}) {
        for (const char* lateType : kLateTypes) {
            SCOPED_TRACE(std::string(lateType) + " " + std::to_string(colour.word));
            KyrISpecObject_var annotation = Annotation(lateType, colour.word);
            KyrIDrwTextProperties_var properties = Properties(annotation);
            ASSERT_TRUE(properties);
            KyrUnicodeString name;
            EXPECT_EQ(S_OK, properties->GetFontName(name));
            // The style's font is "Helio Bold"; the property is its short name.
            EXPECT_EQ("Helio", name.str());
            double size = 0.0;
            EXPECT_EQ(S_OK, properties->GetFontSize(size));
            EXPECT_EQ(3.5, size);
            // Runs GetColor first and GetFontColor second; both have to give the same four
            // components.
            for (bool font : {false, true}) {
                // No expected component is 1, so a value the getter failed to write shows up.
                unsigned red = 1, green = 1, blue = 1, alpha = 1;
                EXPECT_EQ(S_OK, font ? properties->GetFontColor(red, green, blue, alpha)
                                     : properties->GetColor(red, green, blue, alpha));
                EXPECT_EQ(colour.red, red);
                EXPECT_EQ(colour.green, green);
                EXPECT_EQ(colour.blue, blue);
                EXPECT_EQ(colour.alpha, alpha);
            }
            // Each starts as the opposite of what the style stores, so both have to be written to
            // pass.
            KyrBoolean bold = 0, italic = 1;
            EXPECT_EQ(S_OK, properties->GetBold(bold));
            EXPECT_EQ(S_OK, properties->GetItalic(italic));
            EXPECT_EQ(1, bold);
            EXPECT_EQ(0, italic);
        }
    }
    // The checks are not cleared inside the loops, so this covers every kind and both colours.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextProperties, AFontUnknownToTheFontListIsAnsweredAsTheStyleNamesIt) {
    KyrISpecObject_var annotation = Annotation("DrwSimpleText");
    // Changed after the annotation is built; the getter reads the style when it is called.
    SetString(style, "DrwTextStylePoliceName", "Mystery");
    KyrUnicodeString name;
    EXPECT_EQ(S_OK, Properties(annotation)->GetFontName(name));
    EXPECT_EQ("Mystery", name.str());
}

TEST_F(LgcTextProperties, WithoutTextStyleTheStyleGettersFailAndWriteNothing) {
    for (const char* lateType : kLateTypes) {
        SCOPED_TRACE(lateType);
        // Made directly and not through Annotation, which would attach a text style.
        KyrISpecObject_var annotation = drawing.MakeFeature(lateType, lateType);
        KyrIDrwTextProperties_var properties = Properties(annotation);
        ASSERT_TRUE(properties);
        // Every output in this test starts with a value of its own, which must still be there
        // after the failing call.
        KyrUnicodeString name("kept");
        EXPECT_EQ(E_FAIL, properties->GetFontName(name));
        EXPECT_EQ("kept", name.str());
        double size = 7.0;
        EXPECT_EQ(E_FAIL, properties->GetFontSize(size));
        EXPECT_EQ(7.0, size);
        unsigned red = 9, green = 9, blue = 9, alpha = 9;
        EXPECT_EQ(E_FAIL, properties->GetColor(red, green, blue, alpha));
        EXPECT_EQ(E_FAIL, properties->GetFontColor(red, green, blue, alpha));
        EXPECT_EQ(9u, red);
        EXPECT_EQ(9u, green);
        EXPECT_EQ(9u, blue);
        EXPECT_EQ(9u, alpha);
        KyrBoolean bold = 5, italic = 5;
        EXPECT_EQ(E_FAIL, properties->GetBold(bold));
        EXPECT_EQ(E_FAIL, properties->GetItalic(italic));
        EXPECT_EQ(5, bold);
        EXPECT_EQ(5, italic);
        // The one supported setter needs the style as well, since that is where the name is
        // stored.
        EXPECT_EQ(E_FAIL, properties->SetFontName("Serina"));
    }
    // A missing text style is an ordinary failure: the status tells it and no check is reported.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextProperties, WithoutFontListTheFontNameIsAnUnexpectedCheck) {
    KyrISpecObject_var annotation = Annotation("DrwBalloon");
    // Switched off after the annotation and its style exist, so only the lookup of the font name
    // meets the missing list.
    KyrDrwFontList::SetAvailable(false);
    KyrUnicodeString name("kept");
    // Not the E_FAIL of a missing text style: here the style is present and the list is what is
    // missing, and this case is reported.
    EXPECT_EQ(E_UNEXPECTED, Properties(annotation)->GetFontName(name));
    EXPECT_EQ("kept", name.str());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), Checks()[0]);
}

TEST_F(LgcTextProperties, SetFontNameReachesTheTextStyleAndAnswersOk) {
    for (const char* lateType : kLateTypes) {
        SCOPED_TRACE(lateType);
        KyrISpecObject_var annotation = Annotation(lateType);
        KyrIDrwTextProperties_var properties = Properties(annotation);
        EXPECT_EQ(S_OK, properties->SetFontName("Serina"));
        // Read from the style feature itself, which shows that the name was stored there and not
        // just remembered by the properties object.
        EXPECT_EQ("Serina", KyrISpecAttrAccess_var(style)
                                ->GetString(KyrAdopt(KyrISpecAttrAccess_var(style)->GetAttrKey("DrwTextStylePoliceName")))
                                .str());
        KyrUnicodeString name;
        EXPECT_EQ(S_OK, properties->GetFontName(name));
        EXPECT_EQ("Serina", name.str());
        // A name the font list does not know is still handed to the style.
        EXPECT_EQ(S_OK, properties->SetFontName("Mystery"));
        EXPECT_EQ(S_OK, properties->GetFontName(name));
        EXPECT_EQ("Mystery", name.str());
    }
    EXPECT_TRUE(Checks().empty());
}

// What each kind answers, with an underlining scoring, a justification of 2 and a text box mode of 3 stored.
TEST_F(LgcTextProperties, EachKindAnswersItsDecorationsFramesListsAndModes) {
    // One row for each kind, mostly a status followed by the value expected with it. Where a
    // getter writes nothing, the expected value is the one the loop put in beforehand, such as
    // "kept" for a frame name or 7 for the text box.
    struct Case {
        const char* lateType;
        // One status serves the three decorations, since they succeed or are fixed together.
        HRESULT decorationStatus;
        // The only decoration with a column of its own: the stored scoring of 1 underlines, so
        // strike-through and overline are 0 for each kind.
        KyrBoolean underline;
        HRESULT justificationStatus;
        int justification;
        HRESULT frameTypeStatus;
        int frameType;
        HRESULT frameNameStatus;
        const char* frameName;
        // An empty list is an answer here: the count becomes 0 and the array stays null.
        std::vector<int> frameTypes;
        HRESULT anchorTypesStatus;
        // An empty list here means that the getter refused, and then the count keeps its -1.
        std::vector<int> anchorTypes;
        // Just the status differs between the kinds; the mode is 0 for each because no row stores
        // a ScaleMode.
        HRESULT scaleStatus;
        HRESULT textBoxStatus;
        int textBox;
        HRESULT unitStatus;
        // The kinds that answer E_NOTIMPL still write 0 over the starting -1.
        int unit;
    };
    // The order counts, since the vectors are compared element by element.
    const std::vector<int> nine = {0, 3, 4, 5, 2, 1, 10, 7, 6};
    const Case cases[] = {
        {"DrwSimpleText", S_OK, 1, S_OK, 2, S_OK, 0, S_OK, "NoFrame", nine, E_NOTIMPL, {}, S_OK, S_OK, 3, E_NOTIMPL,
         0},
        {"DrwBalloon", S_OK, 1, kFixed, 2, kFixed, 3, kFixed, "Variable_Circle", {3}, kFixed, {0}, S_OK, S_OK, 3,
         E_NOTIMPL, 0},
        {"DrwCoordDimension", S_OK, 1, kFixed, 2, kFixed, 0, kFixed, "NoFrame", nine, E_NOTIMPL, {}, S_FALSE, S_OK,
         3, S_OK, 1},
        // Datums and roughness symbols are never scored.
        {"DrwDatumFeature", kFixed, 0, kFixed, 2, kFixed, 2, kFixed, "Variable_Square", {2}, kFixed, {0}, S_FALSE,
         S_OK, 3, E_NOTIMPL, 0},
        {"DrwDatumTarget", kFixed, 0, kFixed, 2, kFixed, 4, kFixed, "Variable_ScoredCircle", {4}, kFixed, {0},
         S_FALSE, S_OK, 3, E_NOTIMPL, 0},
        {"DrwRough", kFixed, 0, kFixed, 2, kFixed, 0, E_NOTIMPL, "kept", {}, kFixed, {0}, S_OK, E_FAIL, 7, E_NOTIMPL,
         0},
        // A tolerance frame has the host's decorations and justification.
        {"DrwGDT", S_OK, 0, S_OK, 0, kFixed, 1, E_NOTIMPL, "kept", {1}, kFixed, {0}, S_OK, S_OK, 3, E_NOTIMPL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateType);
        KyrISpecObject_var annotation = Annotation(c.lateType);
        // The three attributes are stored on every kind, including those that do not use them. A
        // datum with scoring 1 must still answer no underline, and a tolerance frame justification
        // 0 although 2 is stored.
        SetInteger(annotation, "DrwSimpleTextGlobalTextScoring", 1);
        SetInteger(annotation, "DrwSimpleTextJustification", 2);
        SetInteger(annotation, "DisplayModeTextBox", 3);
        KyrIDrwTextProperties_var properties = Properties(annotation);
        ASSERT_TRUE(properties);

        // 9 is never a valid answer, so a decoration left unwritten fails the comparison, for the
        // fixed kinds too.
        KyrBoolean underline = 9, strike = 9, overline = 9;
        EXPECT_EQ(c.decorationStatus, properties->GetUnderline(underline));
        EXPECT_EQ(c.decorationStatus, properties->GetStrikeThru(strike));
        EXPECT_EQ(c.decorationStatus, properties->GetOverline(overline));
        EXPECT_EQ(c.underline, underline);
        EXPECT_EQ(0, strike);
        EXPECT_EQ(0, overline);
        int justification = -1;
        EXPECT_EQ(c.justificationStatus, properties->GetJustification(justification));
        EXPECT_EQ(c.justification, justification);

        int frameType = -1;
        EXPECT_EQ(c.frameTypeStatus, properties->GetFrameType(frameType));
        EXPECT_EQ(c.frameType, frameType);
        KyrUnicodeString frameName("kept");
        EXPECT_EQ(c.frameNameStatus, properties->GetFrameName(frameName));
        EXPECT_EQ(c.frameName, frameName.str());

        int count = -1;
        int* types = nullptr;
        // The status is the same for each kind, even for the roughness symbol, whose list is
        // empty.
        EXPECT_EQ(kFixed, properties->GetSupportedFrameTypes(count, &types));
        EXPECT_EQ(static_cast<int>(c.frameTypes.size()), count);
        EXPECT_EQ(c.frameTypes.empty(), types == nullptr);
        // Take frees the array, so the null test on the pointer has to come before it.
        EXPECT_EQ(c.frameTypes, Take(count, types));

        // Both are set back before the second list: the array was just freed, and a filled pointer
        // would be refused or replaced.
        count = -1;
        types = nullptr;
        EXPECT_EQ(c.anchorTypesStatus, properties->GetSupportedAnchorTypes(count, &types));
        // An unsupported list leaves the count at -1, unlike the frame types, where an empty list
        // counts 0.
        EXPECT_EQ(c.anchorTypes.empty() ? -1 : static_cast<int>(c.anchorTypes.size()), count);
        EXPECT_EQ(c.anchorTypes, Take(count, types));

        int scale = -1;
        EXPECT_EQ(c.scaleStatus, properties->GetScaleMode(scale));
        EXPECT_EQ(0, scale);
        // A starting value outside the expected modes; it must survive for the roughness symbol,
        // whose getter fails.
        KyrDftTextBoxDisplay textBox = KyrDftTextBoxDisplay(7);
        EXPECT_EQ(c.textBoxStatus, properties->GetTextBoxDisplay(textBox));
        EXPECT_EQ(c.textBox, textBox);
        int unit = -1;
        EXPECT_EQ(c.unitStatus, properties->GetUnitDisplayMode(unit));
        EXPECT_EQ(c.unit, unit);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextProperties, EachScoringIsOneDecorationOfASimpleText) {
    struct Case {
        int scoring;
        KyrBoolean underline, strike, overline;
    };
    // Scoring 1 is underline, 2 strike-through and 3 overline. Both 0 and the value 4 beyond them
    // give no decoration, so at most one is on at a time.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 1, 0, 0}, Case{2, 0, 1, 0}, Case{3, 0, 0, 1}, Case{4, 0, 0, 0}}) {
        SCOPED_TRACE(c.scoring);
        // The kinds that read the stored scoring. Datums and roughness symbols fix their
        // decorations, and a tolerance frame answers none for a stored scoring of 1.
        for (const char* lateType : {"DrwSimpleText", "DrwBalloon", "DrwCoordDimension"}) {
            KyrISpecObject_var annotation = Annotation(lateType);
            SetInteger(annotation, "DrwSimpleTextGlobalTextScoring", c.scoring);
            KyrIDrwTextProperties_var properties = Properties(annotation);
            KyrBoolean underline = 9, strike = 9, overline = 9;
            // The statuses are left to the table test above; here just the three values matter.
            properties->GetUnderline(underline);
            properties->GetStrikeThru(strike);
            properties->GetOverline(overline);
            EXPECT_EQ(c.underline, underline) << lateType;
            EXPECT_EQ(c.strike, strike) << lateType;
            EXPECT_EQ(c.overline, overline) << lateType;
        }
    }
}

TEST_F(LgcTextProperties, TheAnchorPointComesFromTheStoredAnchors) {
    struct Case {
        const char* lateType;
        // Without a value the attribute is not added to the annotation at all, which is not the
        // same as storing 0.
        std::optional<int> horizontal, vertical;
        HRESULT status;
        int anchor;  // -1: untouched
    };
    // The expected anchors follow 3 * horizontal + 3 - vertical. So 2 and 0 give 9, 1 and 1 give
    // 5, 0 and 2 give 1, and missing anchors read as 0 and 0 give 3. The refused rows leave 1 to
    // 9: 3 and 0 would give 12, 0 and 3 would give 0. INT_MAX times 3 does not fit an int, so such
    // a row must be refused without wrapping into the range.
    const Case cases[] = {
        {"DrwSimpleText", 2, 0, S_OK, 9},
        {"DrwSimpleText", 0, 2, S_OK, 1},
        {"DrwSimpleText", 1, 1, S_OK, 5},
        // Read without a presence test: anchors without value read 0.
        {"DrwSimpleText", std::nullopt, std::nullopt, S_OK, 3},
        {"DrwBalloon", 0, std::nullopt, S_OK, 3},
        {"DrwSimpleText", 3, 0, E_FAIL, -1},
        {"DrwSimpleText", 0, 3, E_FAIL, -1},
        {"DrwDatumTarget", -1, 0, E_FAIL, -1},
        // Computed without overflow.
        {"DrwSimpleText", INT_MAX, 0, E_FAIL, -1},
        {"DrwSimpleText", INT_MIN, INT_MIN, E_FAIL, -1},
        // A tolerance frame's missing anchors are 0 and 2.
        {"DrwGDT", std::nullopt, std::nullopt, S_OK, 1},
        {"DrwGDT", 1, std::nullopt, S_OK, 4},
        {"DrwGDT", std::nullopt, 0, S_OK, 3},
        {"DrwGDT", 2, 0, S_OK, 9},
        {"DrwGDT", 3, 0, E_FAIL, -1},
    };
    for (const Case& c : cases) {
        // -99 in the trace marks an anchor that is not stored; no row uses it as a value.
        SCOPED_TRACE(std::string(c.lateType) + " " + std::to_string(c.horizontal.value_or(-99)) + " " +
                     std::to_string(c.vertical.value_or(-99)));
        // A refused row leaves one report behind, which would spoil the count of the next row.
        ClearChecks();
        KyrISpecObject_var annotation = Annotation(c.lateType);
        if (c.horizontal) SetInteger(annotation, "DrwAnnotationComponentHorzAnchor", *c.horizontal);
        if (c.vertical) SetInteger(annotation, "DrwAnnotationComponentVertAnchor", *c.vertical);
        int anchor = -1;
        EXPECT_EQ(c.status, Properties(annotation)->GetAnchorPoint(anchor));
        EXPECT_EQ(c.anchor, anchor);
        if (c.status == S_OK) {
            EXPECT_TRUE(Checks().empty());
        } else {
            ASSERT_EQ(1u, Checks().size());
            // The source is the shared base even for the refused tolerance frame row: that kind
            // has its own defaults for missing anchors, but a wrong anchor is reported from the
            // common place.
            EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), Checks()[0]);
        }
    }
}

TEST_F(LgcTextProperties, BlankingIsOffOnlyWhenStoredOffAndSecondOnlyWhenBothAreOn) {
    struct Case {
        std::optional<bool> first, second;
        // The attribute exists but no value was written to it. Blanking then counts as on, yet not
        // as stored on, so a second mode that is on does not raise the answer to 2.
        bool firstDefinedOnly;
        int mode;
    };
    // The answer is 0 just for a first mode stored as off, whatever the second says. It is 2 when
    // both are stored as on, and 1 in the other rows, including the one with nothing stored.
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, 1}, {false, std::nullopt, false, 0}, {false, true, false, 0},
        {true, std::nullopt, false, 1},         {true, true, false, 2},          {true, false, false, 1},
        {std::nullopt, true, false, 1},         {std::nullopt, true, true, 1},
    };
    for (const char* lateType : {"DrwSimpleText", "DrwDatumFeature", "DrwRough"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(lateType) + " " + std::to_string(c.first.value_or(9)) + " " +
                         std::to_string(c.second.value_or(9)) + (c.firstDefinedOnly ? " defined" : ""));
            KyrISpecObject_var annotation = Annotation(lateType);
            if (c.first) SetBoolean(annotation, "BlankingMode", *c.first);
            // Defined adds the attribute and writes no value, unlike SetBoolean, which does both.
            if (c.firstDefinedOnly) Defined(annotation, "BlankingMode", KyrSpecKindOctet);
            if (c.second) SetBoolean(annotation, "BlankingMode2", *c.second);
            int mode = -1;
            EXPECT_EQ(S_OK, Properties(annotation)->GetBlankingMode(mode));
            EXPECT_EQ(c.mode, mode);
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextProperties, LegacyFrameTypesAreMappedAndTheFramesNameIsPassedOn) {
    // Without these two doubles a simple text answers frame type 0 and "NoFrame", as in the table
    // test. With them the annotation's stored frame feature supplies both.
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwAnnotationComponent, FramedComponent>("DrwSimpleText", true)));
    ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwAnnFrame, Frame>("DrwAnnFrame")));
    // Each pair is the type stored in the frame and the type the property answers. The legacy
    // numbers are not in the same order: 2 becomes 7 and 7 becomes 2. Types without a counterpart,
    // such as 5, 6, 20 and the negative -1, answer 255 with S_OK and no report.
    const int mapped[][2] = {{0, 0},  {1, 1},  {2, 7}, {3, 10}, {4, 3},   {7, 2},  {9, 4},
                             {19, 6}, {21, 5}, {5, 255}, {-1, 255}, {6, 255}, {20, 255}};
    for (const auto& m : mapped) {
        SCOPED_TRACE(m[0]);
        KyrISpecObject_var annotation = drawing.MakeFeature("DrwSimpleText", "Framed");
        KyrISpecObject_var frame = Feature("DrwAnnFrame", "Frame");
        SetInteger(frame, "FrameType", m[0]);
        // The attribute from which FramedComponent fetches the frame.
        SetComponent(annotation, "DrwAnnotationComponentGlobalTextFrame", frame);
        KyrIDrwTextProperties_var properties = Properties(annotation);
        int type = -1;
        EXPECT_EQ(S_OK, properties->GetFrameType(type));
        EXPECT_EQ(m[1], type);
        // The frame answers no name here: its status is the answer, the name untouched.
        KyrUnicodeString name("kept");
        EXPECT_EQ(E_FAIL, properties->GetFrameName(name));
        EXPECT_EQ("kept", name.str());
        // The same properties object now answers the name, so the frame is asked again at each
        // call and no earlier failure is kept.
        SetString(frame, "FrameName", "Variable_Oblong");
        EXPECT_EQ(S_OK, properties->GetFrameName(name));
        EXPECT_EQ("Variable_Oblong", name.str());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextProperties, SupportedListsRefuseMissingOrFilledArrayPointers) {
    struct Case {
        const char* lateType;
        // Statuses for a null array pointer and for one that already points to something. The two
        // datum kinds refuse both, while the others refuse null and replace the filled pointer.
        HRESULT frameMissing, frameFilled;  // S_OK: a filled pointer gets a new array
        // No kind replaces a filled pointer here: the status depends on the kind, E_NOTIMPL where
        // anchor types are unsupported and E_FAIL elsewhere.
        HRESULT anchorMissing, anchorFilled;
    };
    const Case cases[] = {
        {"DrwSimpleText", E_INVALIDARG, kFixed, E_NOTIMPL, E_NOTIMPL},
        {"DrwBalloon", E_INVALIDARG, kFixed, E_FAIL, E_FAIL},
        {"DrwCoordDimension", E_INVALIDARG, kFixed, E_NOTIMPL, E_NOTIMPL},
        {"DrwDatumFeature", E_INVALIDARG, E_INVALIDARG, E_FAIL, E_FAIL},
        {"DrwDatumTarget", E_INVALIDARG, E_INVALIDARG, E_FAIL, E_FAIL},
        {"DrwRough", E_INVALIDARG, kFixed, E_FAIL, E_FAIL},
        {"DrwGDT", E_INVALIDARG, kFixed, E_FAIL, E_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateType);
        KyrIDrwTextProperties_var properties = Properties(Annotation(c.lateType));
        int count = -1;
        EXPECT_EQ(c.frameMissing, properties->GetSupportedFrameTypes(count, nullptr));
        EXPECT_EQ(c.anchorMissing, properties->GetSupportedAnchorTypes(count, nullptr));
        // Checked once for both calls: neither refusal may touch the count.
        EXPECT_EQ(-1, count);

        // An array of the test's own on the stack. The getters must neither free it nor write to
        // it, and Take must never receive it.
        int held[1] = {42};
        int* types = held;
        EXPECT_EQ(c.frameFilled, properties->GetSupportedFrameTypes(count, &types));
        if (c.frameFilled == kFixed) {
            // The new array replaces the pointer alone; the old array stays the caller's concern
            // and has to remain reachable through another variable, as held is here.
            EXPECT_NE(held, types);
            // Called for its delete[]; the contents were compared in the table test.
            Take(count, types);
        } else {
            EXPECT_EQ(held, types);
            EXPECT_EQ(-1, count);
        }
        // Pointed back at the test's array, since the call above may have replaced the pointer
        // with one that is now freed.
        types = held;
        count = -1;
        EXPECT_EQ(c.anchorFilled, properties->GetSupportedAnchorTypes(count, &types));
        EXPECT_EQ(held, types);
        EXPECT_EQ(-1, count);
        EXPECT_EQ(42, held[0]);
    }
}

TEST_F(LgcTextProperties, ADatumTargetShowsTheDiameterSymbolAndADatumFeatureHasNone) {
    for (int diameter : {0, 1}) {
        SCOPED_TRACE(diameter);
        KyrISpecObject_var target = Annotation("DrwDatumTarget");
        SetInteger(target, "DrwDatumTargetHasDiameter", diameter);
        KyrUnicodeString symbol("kept");
        // The status is S_OK either way; a target without diameter answers the word "NoSymbol",
        // not an empty text.
        EXPECT_EQ(S_OK, Properties(target)->GetSymbol(symbol));
        EXPECT_EQ(diameter ? "<DIAMETER>" : "NoSymbol", symbol.str());
    }
    KyrISpecObject_var feature = Annotation("DrwDatumFeature");
    // Stored on the wrong kind on purpose: a datum feature does not look at it.
    SetInteger(feature, "DrwDatumTargetHasDiameter", 1);
    KyrUnicodeString symbol("kept");
    EXPECT_EQ(E_NOTIMPL, Properties(feature)->GetSymbol(symbol));
    EXPECT_EQ("kept", symbol.str());
    for (const char* lateType : {"DrwDatumFeature", "DrwDatumTarget"}) {
        KyrListValKyrUnicodeString symbols;
        // An entry already in the list has to disappear. The getter replaces the contents, so the
        // size afterwards is 1 and not 2.
        symbols.Append("<DEGREE>");
        EXPECT_EQ(kFixed, Properties(Annotation(lateType))->GetSupportedSymbols(symbols)) << lateType;
        ASSERT_EQ(1, symbols.Size()) << lateType;
        // The list counts from 1, so this is its first and only entry.
        EXPECT_EQ("<DIAMETER>", symbols[1].str());
    }
    // The other kinds have no symbols.
    KyrListValKyrUnicodeString symbols;
    EXPECT_EQ(E_NOTIMPL, Properties(Annotation("DrwBalloon"))->GetSupportedSymbols(symbols));
    EXPECT_EQ(E_NOTIMPL, Properties(Annotation("DrwSimpleText"))->GetSymbol(symbol));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextProperties, TheScaleModeIsTheLowByteOfTheStoredFlag) {
    for (const char* lateType : {"DrwCoordDimension", "DrwDatumFeature", "DrwDatumTarget"}) {
        SCOPED_TRACE(lateType);
        KyrISpecObject_var annotation = Annotation(lateType);
        KyrIDrwTextProperties_var properties = Properties(annotation);
        int mode = -1;
        // Without the attribute the mode is written as 0 and S_FALSE tells that nothing is stored.
        EXPECT_EQ(S_FALSE, properties->GetScaleMode(mode));
        EXPECT_EQ(0, mode);
        // An attribute without a value is enough for S_OK; the mode is still 0. The same
        // properties object is used throughout, so the attribute is looked up at each call.
        Defined(annotation, "ScaleMode", KyrSpecKindOctet);
        mode = -1;
        EXPECT_EQ(S_OK, properties->GetScaleMode(mode));
        EXPECT_EQ(0, mode);
        SetBoolean(annotation, "ScaleMode", true);
        EXPECT_EQ(S_OK, properties->GetScaleMode(mode));
        EXPECT_EQ(1, mode);
    }
}

TEST_F(LgcTextProperties, TheUnitDisplayOfACoordinateDimensionIsItsSuffixUnlessItStoresAFormat) {
    KyrDrwNumDispDescr metric;
    FillNumDisp(metric, "NUM.DIMM");
    // The description must exist in the model before a row can name it in SetNumericalDescription.
    metric.CreateDescriptionInModel();
    TestStandard standard{"ISO"};
    standard.ApplyTo(drawing);
    struct Case {
        // Without a stored suffix the answer is 1, the same as for a suffix stored as on.
        std::optional<bool> suffix;
        bool format;
        HRESULT status;
        // With a format of its own the dimension answers E_NOTIMPL and writes 1, even where the
        // stored suffix is off.
        int mode;
    };
    const Case cases[] = {{std::nullopt, false, S_OK, 1}, {false, false, S_OK, 0}, {true, false, S_OK, 1},
                          {false, true, E_NOTIMPL, 1},    {std::nullopt, true, E_NOTIMPL, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.suffix.value_or(9)) + (c.format ? " format" : ""));
        KyrISpecObject_var annotation = Annotation("DrwCoordDimension");
        if (c.suffix) SetBoolean(annotation, "Suffix", *c.suffix);
        if (c.format) {
            KyrIDrwNumericalProperties_var numerical(annotation.get());
            ASSERT_TRUE(numerical);
            // Storing a description for the main value is what gives the dimension a format of its
            // own.
            ASSERT_EQ(S_OK, numerical->SetNumericalDescription(NumPropMainValue, "NUM.DIMM"));
        }
        int mode = -1;
        EXPECT_EQ(c.status, Properties(annotation)->GetUnitDisplayMode(mode));
        EXPECT_EQ(c.mode, mode);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextProperties, EverySetterButTheFontNameIsRefusedAndChangesNothing) {
    // Lets setters with different arguments stand in one table, each called with the properties of
    // the kind under test.
    typedef std::function<HRESULT(KyrIDrwTextProperties*)> Call;
    struct Case {
        // The detail that the refusal must report, compared in full; the log holds just its first
        // 40 characters.
        const char* detail;
        Call call;
        // E_FAIL in each row except SetFrameName, which answers E_NOTIMPL.
        HRESULT status;
    };
    // The details are expected word for word for every kind. The blanking refusal names
    // DrwSimpleText and the refresh refusal DrwGDT, even when the annotation is, say, a balloon.
    const Case cases[] = {
        {"SetFontSize is not supported anymore", [](auto* p) { return p->SetFontSize(7.0); }, E_FAIL},
        {"SetFontColor is not supported anymore", [](auto* p) { return p->SetFontColor(1, 2, 3, 4); }, E_FAIL},
        {"SetColor is not supported anymore", [](auto* p) { return p->SetColor(1, 2, 3, 4); }, E_FAIL},
        {"SetBold is not supported anymore", [](auto* p) { return p->SetBold(0); }, E_FAIL},
        {"SetItalic is not supported anymore", [](auto* p) { return p->SetItalic(1); }, E_FAIL},
        {"SetUnderline is not supported anymore", [](auto* p) { return p->SetUnderline(1); }, E_FAIL},
        {"SetOverline is not supported anymore", [](auto* p) { return p->SetOverline(1); }, E_FAIL},
        {"SetStrikeThru is not supported anymore", [](auto* p) { return p->SetStrikeThru(1); }, E_FAIL},
        {"SetJustification is not supported anymore", [](auto* p) { return p->SetJustification(0); }, E_FAIL},
        {"SetAnchorPoint is not supported anymore", [](auto* p) { return p->SetAnchorPoint(5); }, E_FAIL},
        {"SetFrameType is not supported anymore", [](auto* p) { return p->SetFrameType(3); }, E_FAIL},
        {"SetFrameName is not supported anymore", [](auto* p) { return p->SetFrameName("Variable_Circle"); },
         E_NOTIMPL},
        {"SetSymbol is not supported anymore", [](auto* p) { return p->SetSymbol("<DIAMETER>"); }, E_FAIL},
        {"SetSymbol is not supported anymore", [](auto* p) { return p->SetSymbol(1, "<DIAMETER>"); }, E_FAIL},
        {"SetUnitDisplayMode is not supported anymore", [](auto* p) { return p->SetUnitDisplayMode(0); }, E_FAIL},
        {"SetScaleMode is not supported anymore", [](auto* p) { return p->SetScaleMode(1); }, E_FAIL},
        {"SetTextBoxDisplay is not supported anymore",
         [](auto* p) { return p->SetTextBoxDisplay(KyrDftTextBoxNone); }, E_FAIL},
        {"SetBlankingMode on DrwSimpleText is not supported anymore", [](auto* p) { return p->SetBlankingMode(0); },
         E_FAIL},
        {"Refresh on DrwGDT is not supported anymore", [](auto* p) { return p->Refresh(2); }, E_FAIL},
    };
    for (const char* lateType : kLateTypes) {
        KyrISpecObject_var annotation = Annotation(lateType);
        // The stored values differ from what the setters are given, so for a simple text a setter
        // that took effect would show. Scoring 0 meets SetUnderline(1), justification 1 meets 0,
        // anchors 0 and 0 read as 3 and meet 5, and blanking that is on meets 0.
        SetInteger(annotation, "DrwSimpleTextGlobalTextScoring", 0);
        SetInteger(annotation, "DrwSimpleTextJustification", 1);
        SetInteger(annotation, "DrwAnnotationComponentHorzAnchor", 0);
        SetInteger(annotation, "DrwAnnotationComponentVertAnchor", 0);
        SetInteger(annotation, "DisplayModeTextBox", 1);
        SetBoolean(annotation, "BlankingMode", true);
        KyrIDrwTextProperties_var properties = Properties(annotation);
        // Everything the setters would change, as the getters read it.
        auto state = [&] {
            std::string text;
            double size = 0.0;
            unsigned red = 0, green = 0, blue = 0, alpha = 0;
            KyrBoolean bold = 0, italic = 0, underline = 0, overline = 0, strike = 0;
            int justification = 0, anchor = 0, frame = 0, scale = 0, unit = 0, blanking = 0;
            KyrDftTextBoxDisplay box = KyrDftTextBoxNone;
            KyrUnicodeString symbol;
            properties->GetFontSize(size);
            properties->GetColor(red, green, blue, alpha);
            properties->GetBold(bold);
            properties->GetItalic(italic);
            properties->GetUnderline(underline);
            properties->GetOverline(overline);
            properties->GetStrikeThru(strike);
            properties->GetJustification(justification);
            properties->GetAnchorPoint(anchor);
            properties->GetFrameType(frame);
            properties->GetScaleMode(scale);
            properties->GetUnitDisplayMode(unit);
            properties->GetTextBoxDisplay(box);
            properties->GetBlankingMode(blanking);
            properties->GetSymbol(symbol);
            // Converted to double so that one loop can write them all; the symbol is text and is
            // added at the end.
            for (double v : {size, double(red), double(green), double(blue), double(alpha), double(bold),
                             double(italic), double(underline), double(overline), double(strike),
                             double(justification), double(anchor), double(frame), double(scale), double(unit),
                             double(box), double(blanking)})
                text += std::to_string(v) + " ";
            return text + symbol.str();
        };
        // Taken once before the first setter and compared after the last, so the whole series
        // together must leave no trace.
        const std::string before = state();
        for (const Case& c : cases) {
            // A tolerance frame refuses its anchor point in its own words.
            const bool gdtAnchor = std::string(lateType) == "DrwGDT" && std::string(c.detail).rfind("SetAnchor", 0) == 0;
            SCOPED_TRACE(std::string(lateType) + ": " + c.detail);
            // ExpectRefused wants exactly one report, so the one from the previous setter has to
            // go first.
            ClearChecks();
            EXPECT_EQ(c.status, c.call(properties.get()));
            if (gdtAnchor)
                ExpectRefused("SetAnchorPoint on DrwGDT is not supported anymore", kGDTSource);
            else
                ExpectRefused(c.detail, kSource);
        }
        EXPECT_EQ(before, state()) << lateType;
    }
}

TEST_F(LgcTextProperties, EachKindIsRegisteredForTheTextPropertiesAsAnExtensionOfItsLateTypes) {
    typedef std::pair<std::string, std::string> Entry;  // late type, class
    // A set of pairs and not a map from class to late type, because one class serves both datum
    // kinds.
    const std::set<Entry> expected = {
        {"DrwSimpleText", "KyrDrwSimpleTextProperties"},   {"DrwBalloon", "KyrDrwBalloonTextProperties"},
        {"DrwCoordDimension", "KyrDrwCoordDimensionProperties"}, {"DrwDatumFeature", "KyrDrwDatumTextProperties"},
        {"DrwDatumTarget", "KyrDrwDatumTextProperties"},   {"DrwRough", "KyrDrwRoughTextProperties"},
        {"DrwGDT", "KyrDrwGDTTextProperties"},
    };
    size_t count = 0;
    const KyrRegModule* modules = KyrGetRegistrationModules(&count);
    std::set<Entry> found;
    for (size_t m = 0; m < count; ++m) {
        for (size_t i = 0; i < modules[m].count; ++i) {
            const KyrRegEntry& entry = modules[m].entries[i];
            // The table also holds entries of other kinds and for other interfaces; these do not
            // concern the test.
            if (entry.kind != KyrRegImplementation || std::string(entry.interfaceName) != "KyrIDrwTextProperties")
                continue;
            Entry e{entry.lateType, entry.className};
            // Other pairs may be registered for the interface without failing the test. What is
            // found is thus always part of the expected set, and the comparison after the loops
            // shows the missing ones.
            if (!expected.count(e)) continue;
            // The pair has to come from this module's own table, not from another one that happens
            // to list it.
            EXPECT_EQ("KyrAnnLgcAnnot.m", std::string(modules[m].name));
            // insert answers false in its second member when the pair is already there, so a
            // double registration is caught here.
            EXPECT_TRUE(found.insert(e).second) << entry.className << " twice";
        }
    }
    EXPECT_EQ(expected, found);
    for (const Entry& e : expected) {
        KyrMetaClass* meta = KyrMetaClass::Find(e.second.c_str());
        ASSERT_NE(nullptr, meta) << e.second;
        // The class type expected of an extension; the base of the family, checked at the end, is
        // expected to answer 1.
        EXPECT_EQ(4, meta->GetClassType()) << e.second;
        const auto& extended = meta->GetExtendedTypes();
        // A class names one late type as its own and lists others as extended. The datum class
        // serves two late types, so at least one of them has to be found in the list.
        EXPECT_TRUE(e.first == meta->GetLateType() ||
                    std::find(extended.begin(), extended.end(), e.first) != extended.end())
            << e.second;
        // A new object of the late type answers through that class.
        KyrISpecObject_var annotation = drawing.MakeFeature(e.first.c_str());
        // The table alone does not prove the binding, so a query on a real feature has to end at
        // the same class.
        KyrIDrwTextProperties_var properties(annotation.get());
        ASSERT_TRUE(properties) << e.first;
        EXPECT_TRUE(properties->IsAKindOf(e.second.c_str())) << e.first;
    }
    // The base of the family is a plain class.
    KyrMetaClass* base = KyrMetaClass::Find("KyrDrwAnnCompTextProperties");
    ASSERT_NE(nullptr, base);
    EXPECT_EQ(1, base->GetClassType());
}

TEST_F(LgcTextProperties, WithoutComponentOrSimpleTextTheGettersCheckOrStopFatally) {
    // The annotation's component and simple text answered by nothing.
    auto none = [](const KyrIID& iid) {
        return KyrDictionary::AttachFake(
            "DrwSimpleText", iid, [] { return new KyrBaseUnknown; }, [](KyrBaseUnknown*) -> void* { return nullptr; },
            true);
    };
    // Both are attached before the annotation is made and its properties are asked for.
    ASSERT_EQ(S_OK, none(IID_KyrIDrwAnnotationComponent));
    ASSERT_EQ(S_OK, none(IID_KyrIDrwSimpleText));
    KyrISpecObject_var annotation = Annotation("DrwSimpleText");
    KyrIDrwTextProperties_var properties = Properties(annotation);
    ASSERT_TRUE(properties);
    // Confirms that the double took effect; otherwise the failures expected below would have
    // another cause.
    ASSERT_FALSE(KyrIDrwAnnotationComponent_var(annotation.get()));
    KyrUnicodeString name("kept");
    EXPECT_EQ(E_UNEXPECTED, properties->GetFontName(name));
    EXPECT_EQ(E_UNEXPECTED, properties->GetFrameName(name));
    EXPECT_EQ("kept", name.str());
    ASSERT_EQ(2u, Checks().size());
    // The two reports come in the order of the calls and from different sources: the font name is
    // checked in the shared base, the frame name in the simple text's own class.
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), Checks()[0]);
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwSimpleTextProperties"}),
              Checks()[1]);
    KyrDftTextBoxDisplay display = KyrDftTextBoxNone;
    // Fails but still writes a mode, which is why the variable starts with another one.
    EXPECT_EQ(E_FAIL, properties->GetTextBoxDisplay(display));
    EXPECT_EQ(KyrDftTextBoxFrame, display);
    typedef std::function<HRESULT(KyrIDrwTextProperties*)> Call;
    // These calls do not answer a status when the component or simple text is missing; they end in
    // a fatal check, which reaches the test as an exception.
    const Call fatal[] = {
        [](auto* p) { double size; return p->GetFontSize(size); },
        [](auto* p) { KyrBoolean bold; return p->GetBold(bold); },
        [](auto* p) { int type; return p->GetFrameType(type); },
        [](auto* p) { return p->SetFontName("Serina"); },
        [](auto* p) { KyrBoolean underline; return p->GetUnderline(underline); },
        [](auto* p) { int justification; return p->GetJustification(justification); },
    };
    // Each call has its own try block, so one that returns normally is recorded and the remaining
    // ones still run.
    for (const Call& call : fatal) {
        try {
            call(properties.get());
            // Reached only when the call returned instead of raising.
            ADD_FAILURE() << "no fatal check";
        } catch (const KyrFatalErrorRaised& raised) {
            EXPECT_EQ("0", raised.expression);
            // Position 0 means that the text starts with these words; what follows them is left
            // open.
            EXPECT_EQ(0u, raised.text.find("AssertionFailed:0 "));
        }
    }
}
