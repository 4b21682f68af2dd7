// Legacy annotations through the annotation-component interface: every refused change, the readers of the
// feature's attributes, and the box of the linked legacy text with its scale and mirror context.
#include <functional>
#include <string>

#include "CCPTestDoubles.h"
#include "KyrDftAnnotationToolBox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAssociativeOrientation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrIAlias.h"
#include "KyrIAnnMirrorable.h"
#include "KyrIDft3DViewContext.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwElement.h"
#include "KyrIDrwEltInView.h"
#include "KyrIDrwSimpleText.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrLgcState.h"
#include "KyrSpecKinds.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The source that a report from the annotation code must carry. CheckReport is compared as a
// whole, so a report with the right text from another source fails.
const char* const kSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrLgcAnnAnnotation";

// The view of the test's annotation, and what its mirror and 3D context answer.
KyrIView* g_view = nullptr;
// The doubles below are attached by class and type name, without an instance to configure, so
// their answers are kept in globals. SetUp resets them before each test.
int g_mirror = 0;
int g_context = 1;
HRESULT g_contextStatus = S_OK;

class InView : public KyrIDrwEltInView {
public:
    // Answers the drawing's view during a test and a null handle once TearDown has cleared the
    // pointer.
    KyrIView_var GetView() override { return KyrIView_var(g_view); }
};
class Mirrorable : public KyrIAnnMirrorable {
public:
    int GetMirrorMode() override { return g_mirror; }
};
class Alias : public KyrIAlias {
public:
    KyrUnicodeString GetAlias() override { return "Note.1"; }
    // Ignores the new name, so GetAlias keeps answering "Note.1".
    void SetAlias(const KyrUnicodeString&) override {}
};
class ViewContext : public KyrIDft3DViewContext {
public:
    // Writes the value even when the status is a failure, so a caller that looked at the value
    // alone would be caught by the test of the failing context.
    HRESULT Get3DContext(int& value) override {
        value = g_context;
        return g_contextStatus;
    }
};
}  // namespace

// Gives each test a "DrwSimpleText" feature in a drawing whose legacy model is current, seen
// through three handles: feature to add attributes, access to set their values and component to
// read them as an annotation. Tests store attributes with the helpers, link a legacy text when a
// box is needed, and then examine the answers, the reported checks and the journal of legacy
// calls.
class LgcAnnotation : public VelmoraTest {
protected:
    void SetUp() override {
        model = drawing.LegacyModel();
        ASSERT_NE(nullptr, model);
        KyrvaModel::SetCurrent(model);
        // A borrowed pointer: the drawing owns the view. TearDown clears it before the fixture's
        // members are destroyed, so that it never outlives the view.
        g_view = drawing.view.get();
        g_mirror = 0;
        g_context = 1;
        g_contextStatus = S_OK;
        feature = drawing.MakeFeature("DrwSimpleText", "Text");
        access = feature.get();
        component = feature.get();
        ASSERT_TRUE(component);
        ccp::Attach<KyrIDrwEltInView, InView>("DrwSimpleText");
    }
    void TearDown() override { g_view = nullptr; }

    // Adds the attribute and then looks its key up by name. Tests call this repeatedly for one
    // name, for example six times for "DisplayModeTextBox", and each later value must replace the
    // earlier one.
    KyrISpecAttrKey_var Defined(const char* name, int kind) {
        KyrAdopt(feature->AddAttribute(name, kind));
        return KyrAdopt(access->GetAttrKey(name));
    }
    void SetDouble(const char* name, double value) { access->SetDouble(Defined(name, KyrSpecKindDouble), value); }
    void SetInteger(const char* name, int value) { access->SetInteger(Defined(name, KyrSpecKindInteger), value); }
    // A legacy text of the drawing's model with that box, linked to the annotation.
    KyrLgcElement& Link() {
        // The link attribute must exist before SetLgcObject is called to store the plug of the
        // legacy text in it.
        KyrAdopt(feature->AddAttribute("DrwAnnotationComponentJeleLgcElt", KyrSpecKindLink));
        KyrLgcElement& text = model->CreateElement(KyrLgcTextType);
        text.hasBox = true;
        // Eight different numbers, so that a swapped corner or coordinate shows. The annotation
        // returns the corners in another order: box[0], (1, 2), arrives as its third point and
        // box[1], (3, 4), as its fourth.
        text.box[0] = {1, 2};
        text.box[1] = {3, 4};
        text.box[2] = {5, 6};
        text.box[3] = {7, 8};
        KyrDrwAnnComponentServices::SetLgcObject(component,
                                                 KyrILinkableObject_var(model->GetEntity(text.number)->GetPlug()));
        return text;
    }
    // Copies the matching journal entries in the order they were made, so the result stays valid
    // after the journal is cleared.
    std::vector<KyrLgcCall> Calls(const char* name) {
        std::vector<KyrLgcCall> found;
        for (const KyrLgcCall& call : KyrLgcState::Get().journal)
            if (call.name == name) found.push_back(call);
        return found;
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    KyrISpecObject_var feature;
    KyrISpecAttrAccess_var access;
    KyrIDrwAnnotationComponent_var component;
};

TEST_F(LgcAnnotation, EveryChangeIsRefusedWithItsTextAndChangesNothing) {
    // One row per refused operation: its label for the trace, the exact text it must report, the
    // call itself and the status it must answer.
    struct Refusal {
        const char* operation;
        const char* detail;
        std::function<HRESULT(KyrIDrwAnnotationComponent*)> call;
        HRESULT answer;
    };
    // A void operation is written as "call, kNone" in its lambda, so that every row returns an
    // HRESULT and one loop can check them all.
    const HRESULT kNone = S_OK;  // operations without a result
    // These three handles stay null. The refusals do not depend on a usable argument.
    KyrIDrwAssociativePosition_var position;
    KyrIDrwAssociativeOrientation_var orientation;
    KyrIAnnAnnotation_var definition;
    const Refusal refusals[] = {
        {"SetExternalName", "Not Implemented", [](auto* c) { return c->SetExternalName("Name"); }, E_FAIL},
        {"GetDefinition", "Not Implemented", [&](auto* c) { return c->GetDefinition(definition); }, E_FAIL},
        {"SetPosition", "SetPosition is not supported anymore", [](auto* c) { return c->SetPosition(5, 6); },
         E_FAIL},
        {"Move", "Move is not supported anymore", [](auto* c) { return c->Move(1, 1), kNone; }, kNone},
        {"SetOrientation", "SetOrientation is not supported anymore", [](auto* c) { return c->SetOrientation(9); },
         E_FAIL},
        {"Rotate", "Rotate is not supported anymore", [](auto* c) { return c->Rotate(9); }, E_FAIL},
        {"SetAssociativePosition", "SetAssociativePosition is not supported anymore",
         [&](auto* c) { return c->SetAssociativePosition(position); }, E_FAIL},
        {"SetAssociativePosition (reference)", "SetAssociativePosition is not supported anymore",
         [&](auto* c) {
             return c->SetAssociativePosition(c, 1.0, true, KyrAssPositioningBehavior(0), KyrAssProjectingMode(0));
         },
         E_FAIL},
        {"RemoveAssociativeOrientation", "RemoveAssociativePosition is not supported",
         [](auto* c) { return c->RemoveAssociativeOrientation(); }, E_FAIL},
        {"SetAssociativeOrientation", "SetAssociativeOrientation is not supported anymore",
         [&](auto* c) { return c->SetAssociativeOrientation(orientation); }, E_FAIL},
        {"SetAssociativeOrientation (reference)", "SetAssociativeOrientation is not supported anymore",
         [](auto* c) { return c->SetAssociativeOrientation(c, 30.0); }, E_FAIL},
        {"RemoveAssociativePosition", "RemoveAssociativePosition is not supported",
         [](auto* c) { return c->RemoveAssociativePosition(); }, E_FAIL},
        {"SetGlobalTextStyle", "SetGlobalTextStyle is not supported anymore",
         [](auto* c) { return c->SetGlobalTextStyle(nullptr), kNone; }, kNone},
        {"SetOrientationReference", "SetOrientationReference is not supported anymore",
         [](auto* c) { return c->SetOrientationReference(1); }, E_FAIL},
        {"Build", "SetAssociativeOrientation is not supported anymore", [](auto* c) { return c->Build(); }, E_FAIL},
        {"SetGlobalFrame", "SetGlobalFrame is not supported anymore",
         [](auto* c) { return c->SetGlobalFrame(nullptr), kNone; }, kNone},
        {"SetTextBoxDisplay", "SetTextBoxDisplay is not supported anymore",
         [](auto* c) { return c->SetTextBoxDisplay(KyrDftTextBoxDisplay(3)); }, E_FAIL},
    };
    // Most stored values differ from those the refused calls pass, so that a change would show:
    // SetPosition passes (5, 6) against the stored (10, 20), and Rotate passes 9 against 15.
    SetDouble("DrwAnnotationAnnPositionX", 10.0);
    SetDouble("DrwAnnotationAnnPositionY", 20.0);
    SetDouble("DrwAnnotationAnnAngle", 15.0);
    SetInteger("DrwAnnotationComponentOrientationReference", 0);
    SetInteger("DisplayModeTextBox", 3);
    Link();
    // Cleared after Link, so that the final check sees only what the refused calls and the readers
    // did: none of them may reach the legacy layer.
    KyrLgcState::Get().ClearJournal();
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.operation);
        // Cleared for each row, since each refusal must report exactly once.
        ClearChecks();
        EXPECT_EQ(r.answer, r.call(component.get()));
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ((CheckReport{"", r.detail, kSource}), Checks()[0]);
        // All readers are asked again after every refusal, so a change is traced to the operation
        // that made it.
        double x = 0, y = 0;
        component->GetPosition(x, y);
        EXPECT_EQ(10.0, x);
        EXPECT_EQ(20.0, y);
        EXPECT_EQ(15.0, component->GetOrientation());
        int reference = -1;
        component->GetOrientationReference(reference);
        EXPECT_EQ(0, reference);
        KyrIDrwAssociativePosition_var attached;
        component->GetAssociativePosition(attached);
        // No associative position was stored, and neither SetAssociativePosition form may have
        // attached one.
        EXPECT_FALSE(attached);
        KyrDftTextBoxDisplay display = KyrDftTextBoxDisplay(0);
        component->GetTextBoxDisplay(display);
        EXPECT_EQ(3, display);
    }
    EXPECT_TRUE(KyrLgcState::Get().journal.empty());
}

TEST_F(LgcAnnotation, TheTypeIsAnnTextAndALegacyTextHasNoGlobalFrame) {
    EXPECT_EQ("AnnText", std::string(component->GetType().str()));
    KyrISpecObject_var frame = drawing.MakeFeature("DrwAnnFrame", "Frame", false);
    // The frame really is stored under the attribute, so the null answer below does not come from
    // missing data.
    access->SetSpecObject(Defined("DrwAnnotationComponentGlobalTextFrame", KyrSpecKindComponent), frame);
    EXPECT_FALSE(component->GetGlobalFrame());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcAnnotation, TextBoxModesOneThreeAndFourPassOthersReadOne) {
    // Indexed by the stored value: 1, 3 and 4 come back as they are, while 0, 2 and 5 read 1.
    const int expected[] = {1, 1, 1, 3, 4, 1};
    for (int stored = 0; stored <= 5; ++stored) {
        SetInteger("DisplayModeTextBox", stored);
        // Starts at 0, which is no expected answer, so the reader must have written the result.
        KyrDftTextBoxDisplay display = KyrDftTextBoxDisplay(0);
        EXPECT_EQ(S_OK, component->GetTextBoxDisplay(display));
        EXPECT_EQ(expected[stored], display) << stored;
    }
}

TEST_F(LgcAnnotation, ThePositionIsStoredUnlessAnAttachedAssociativePositionGivesIt) {
    SetDouble("DrwAnnotationAnnPositionX", 10.0);
    SetDouble("DrwAnnotationAnnPositionY", 20.0);
    KyrBaseUnknown_var element;
    // Preset to 7 to show that the failing call still writes its output, setting it to 0.
    int value = 7;
    EXPECT_EQ(E_FAIL, component->GetAssociativePositionLink(element, value));
    EXPECT_EQ(0, value);
    // A position whose element is null leaves the stored coordinates; one attached to an element gives its point.
    for (bool attached : {false, true}) {
        SCOPED_TRACE(attached);
        KyrISpecObject_var reference = drawing.MakeFeature("DrwLine", "Line");
        // The raw pointer is kept for SetPoint and SetParameter, which are called on the concrete
        // class; the handle adopted from it below keeps the object alive.
        auto* made = new KyrDrwAssociativePosition(attached ? reference.get() : nullptr, KyrAssPositioningBehavior(0),
                                                   KyrAssProjectingMode(0));
        KyrISpecObject_var position = KyrAdopt(static_cast<KyrISpecObject*>(made));
        // Point and parameter are set in both rounds, so only the element decides. Without it the
        // answers are (10, 20), E_FAIL and 0; with it they are (3, 4), S_OK and 6.
        made->SetPoint(3.0, 4.0);
        made->SetParameter(6);
        // The second round stores its position under the same attribute and so replaces the first.
        access->SetSpecObject(Defined("DrwAnnotationAssocPos", KyrSpecKindComponent), position);
        double x = 0, y = 0;
        EXPECT_EQ(S_OK, component->GetPosition(x, y));
        EXPECT_EQ(attached ? 3.0 : 10.0, x);
        EXPECT_EQ(attached ? 4.0 : 20.0, y);
        // Preset again, because the previous call has already overwritten it.
        value = 7;
        EXPECT_EQ(attached ? S_OK : E_FAIL, component->GetAssociativePositionLink(element, value));
        EXPECT_EQ(attached ? 6 : 0, value);
    }
}

TEST_F(LgcAnnotation, TheOrientationReferenceIsOneWheneverAnAssociativeOrientationIsAttached) {
    // Any value but 1 will do: the later answer of 1 must then come from the attached orientation,
    // as the attribute is not written again.
    SetInteger("DrwAnnotationComponentOrientationReference", 5);
    int reference = -1;
    EXPECT_EQ(S_OK, component->GetOrientationReference(reference));
    EXPECT_EQ(5, reference);
    KyrBaseUnknown_var element;
    int value = 7;
    EXPECT_EQ(E_FAIL, component->GetAssociativeOrientationLink(element, value));
    EXPECT_EQ(0, value);
    KyrISpecObject_var line = drawing.MakeFeature("DrwLine", "Line");
    KyrISpecObject_var orientation =
        KyrAdopt(static_cast<KyrISpecObject*>(new KyrDrwAssociativeOrientation(line.get(), 2)));
    access->SetSpecObject(Defined("DrwAnnotationAssocOri", KyrSpecKindComponent), orientation);
    EXPECT_EQ(S_OK, component->GetOrientationReference(reference));
    EXPECT_EQ(1, reference);
    EXPECT_EQ(S_OK, component->GetAssociativeOrientationLink(element, value));
    EXPECT_EQ(2, value);
    // Compares implementations, because two interface handles on one object need not hold the same
    // pointer.
    EXPECT_EQ(line->GetImpl(), element->GetImpl());
}

TEST_F(LgcAnnotation, WithoutLegacyObjectTheBoxIsFourZeroPointsAndOneReport) {
    // Filled with 9 so that the zeros must have been written by the call, which succeeds even
    // though there is no legacy object.
    KyrMathPoint2D p[4] = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
    EXPECT_EQ(S_OK, component->GetFrameBox(p[0], p[1], p[2], p[3]));
    for (const KyrMathPoint2D& point : p) {
        EXPECT_EQ(0.0, point.GetX());
        EXPECT_EQ(0.0, point.GetY());
    }
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"", "No Lgc Object, returning default values", kSource}), Checks()[0]);
}

TEST_F(LgcAnnotation, TheBoxIsTheLegacyTextsAtTheSmallerViewScale) {
    Link();
    // Both (2, 3) and (3, 2) must give 2, which shows that the smaller scale is taken and not
    // simply the first or the second.
    for (auto scales : {std::pair<double, double>{2.0, 2.0}, {2.0, 3.0}, {3.0, 2.0}}) {
        SCOPED_TRACE(std::to_string(scales.first) + " " + std::to_string(scales.second));
        KyrDftAnnotationToolBox::SetViewScalesForAnnotVisu(drawing.view, scales.first, scales.second);
        ClearChecks();
        KyrMathPoint2D p[4];
        component->GetBox(p[0], p[1], p[2], p[3]);
        EXPECT_EQ(2.0, KyrLgcState::Get().visu.scale);
        // The third point is the legacy text's first corner, (1, 2), unchanged by the view scale.
        EXPECT_EQ(1.0, p[2].GetX());
        EXPECT_EQ(2.0, p[2].GetY());
        if (scales.first == scales.second) {
            EXPECT_TRUE(Checks().empty());
        } else {
            ASSERT_EQ(1u, Checks().size());
            // Unequal scales are reported but do not stop the box from being answered.
            EXPECT_EQ((CheckReport{"BOOL IS FALSE", "Non-uniform scaling not supported", kSource}), Checks()[0]);
        }
    }
}

TEST_F(LgcAnnotation, TheMirrorContextComesFromTheAnnotationElseFromTheViews3DContext) {
    Link();
    ccp::Attach<KyrIAnnMirrorable, Mirrorable>("DrwSimpleText");
    // Inputs are the annotation's mirror mode and the view's 3D context; expected are the flag and
    // diagonal passed to the legacy call, and the report, null when there is none.
    struct Case {
        int mirror, context;
        int flag;
        double diagonal[3];
        const char* report;
    };
    // A mirror mode of 0 defers to the context, and both use the same values: 1 switches the
    // mirror off, while 2, 3 and 4 negate two axes each, leaving y, x and z respectively. A value
    // outside these is reported and handled as no mirror, with flag 0 and a zero diagonal.
    const Case cases[] = {
        {0, 1, 0, {0, 0, 0}, nullptr},
        {1, 1, 0, {0, 0, 0}, nullptr},
        {2, 1, 1, {-1, 1, -1}, nullptr},
        {3, 1, 1, {1, -1, -1}, nullptr},
        {4, 1, 1, {-1, -1, 1}, nullptr},
        {7, 1, 0, {0, 0, 0}, "Invalid mirror mode!"},
        {0, 2, 1, {-1, 1, -1}, nullptr},
        {0, 3, 1, {1, -1, -1}, nullptr},
        {0, 4, 1, {-1, -1, 1}, nullptr},
        {0, 6, 0, {0, 0, 0}, "Invalid values for KyrDft3DContext!"},
    };
    // Attached to the view's type, not the annotation's, since the context is asked of the view.
    ccp::Attach<KyrIDft3DViewContext, ViewContext>("View");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mirror) + " " + std::to_string(c.context));
        g_mirror = c.mirror;
        g_context = c.context;
        ClearChecks();
        // Each case expects exactly one call of each kind, so the calls of the previous case must
        // go first.
        KyrLgcState::Get().ClearJournal();
        KyrMathPoint2D p[4];
        component->GetBox(p[0], p[1], p[2], p[3]);
        std::vector<KyrLgcCall> model4 = Calls("tcvco4"), mirror3 = Calls("tcvco3");
        ASSERT_EQ(1u, model4.size());
        // The first integer ties the call to the legacy model of this drawing.
        EXPECT_EQ((std::vector<long long>{model->GetMnum(), 0, 0}), model4[0].ints);
        ASSERT_EQ(1u, mirror3.size());
        EXPECT_EQ((std::vector<long long>{2, c.flag}), mirror3[0].ints);
        std::vector<double> values(12, 0.0);
        // Puts the diagonal at places 0, 4 and 8 of the twelve reals and leaves the rest 0. For
        // context 3 that is 1 at 0, and -1 at 4 and 8.
        for (int i = 0; i < 3; ++i) values[4 * i] = c.diagonal[i];
        EXPECT_EQ(values, mirror3[0].reals);
        if (c.report) {
            ASSERT_EQ(1u, Checks().size());
            EXPECT_EQ((CheckReport{"", c.report, kSource}), Checks()[0]);
        } else {
            EXPECT_TRUE(Checks().empty());
        }
    }
}

TEST_F(LgcAnnotation, AMissingOrFailing3DContextLeavesTheMirrorContextAlone) {
    Link();
    KyrMathPoint2D p[4];
    component->GetBox(p[0], p[1], p[2], p[3]);
    // No call at all is expected, unlike context 1 in the test above, which makes the call with
    // flag 0.
    EXPECT_TRUE(Calls("tcvco3").empty());
    ccp::Attach<KyrIDft3DViewContext, ViewContext>("View");
    // The context value is still 1, which would lead to a call if the status were S_OK, so it is
    // the failure that suppresses it.
    g_contextStatus = E_FAIL;
    component->GetBox(p[0], p[1], p[2], p[3]);
    EXPECT_TRUE(Calls("tcvco3").empty());
    // The box is answered all the same: 3 is the x of the legacy text's second corner.
    EXPECT_EQ(3.0, p[3].GetX());
}

TEST_F(LgcAnnotation, ASimpleTextReadsItsJustificationScoringAndLineSpacing) {
    KyrIDrwSimpleText_var text(feature.get());
    ASSERT_TRUE(text);
    // Without value the line spacing is the drafting tolerance of kind 1, not 0.
    EXPECT_EQ(1.0e-3, text->GetLineSpacing());
    // Defines the attribute without a value, which must read like an attribute that is absent.
    KyrAdopt(feature->AddAttribute("DrwAnnotationComponentLineSpacing", KyrSpecKindDouble));
    EXPECT_EQ(1.0e-3, text->GetLineSpacing());
    SetDouble("DrwAnnotationComponentLineSpacing", 2.5);
    SetInteger("DrwSimpleTextJustification", 3);
    SetInteger("DrwSimpleTextGlobalTextScoring", 4);
    EXPECT_EQ(2.5, text->GetLineSpacing());
    EXPECT_EQ(3, text->GetJustification());
    EXPECT_EQ(4, text->GetGlobalTextScoring());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcAnnotation, ASimpleTextAnswersOnlyThePositionsOfItsSubTextList) {
    KyrIDrwSimpleText_var text(feature.get());
    // Before the list attribute exists, both the list and its members are answered as null.
    EXPECT_FALSE(text->GetSubTextList());
    EXPECT_FALSE(text->GetSubText(1));
    KyrAdopt(feature->AddAttribute("SubtextList", KyrSpecKindList, 0, KyrSpecKindComponent));
    KyrISpecAttrKey_var list = KyrAdopt(access->GetAttrKey("SubtextList"));
    std::vector<KyrISpecObject_var> subTexts;
    for (int i = 0; i < 3; ++i) {
        subTexts.push_back(drawing.MakeFeature("DrwSubText", "SubText", false));
        // Index 0 appends: the checks below find the sub texts in the order in which they were
        // made here.
        access->SetSpecObject(list, subTexts.back(), 0);
    }
    KyrISpecAttribute_var attribute = text->GetSubTextList();
    ASSERT_TRUE(attribute);
    EXPECT_EQ(3, attribute->GetListSize());
    // Positions run from 1 to the list size, here 3, so 0, a negative index and the first position
    // past the end all answer null.
    for (int index : {-1, 0, 4}) EXPECT_FALSE(text->GetSubText(index)) << index;
    for (int index = 1; index <= 3; ++index) {
        KyrIDrwSubText_var subText = text->GetSubText(index);
        ASSERT_TRUE(subText) << index;
        // Position 1 is the first element of the vector, hence the offset of one.
        EXPECT_EQ(subTexts[index - 1]->GetImpl(), subText->GetImpl());
    }
}

TEST_F(LgcAnnotation, ASimpleTextRefusesEveryChangeOfItsText) {
    // These refusals are reported by the simple text's own source, not by the annotation source in
    // kSource.
    const char* const kTextSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwSimpleText";
    KyrIDrwSimpleText_var text(feature.get());
    // The stored 3 and 2.5 differ from the 1 and 9.0 that the refused setters pass.
    SetInteger("DrwSimpleTextJustification", 3);
    SetDouble("DrwAnnotationComponentLineSpacing", 2.5);
    KyrISpecObject_var given = drawing.MakeFeature("DrwSubText", "SubText", false);
    struct Refusal {
        const char* detail;
        std::function<void(KyrIDrwSimpleText*)> call;
    };
    const Refusal refusals[] = {
        {"SetJustification is not supported anymore", [](auto* t) { t->SetJustification(1); }},
        {"SetLineSpacing is not supported anymore", [](auto* t) { t->SetLineSpacing(9.0); }},
        {"AddSubText is not supported anymore", [&](auto* t) { t->AddSubText(1, KyrIDrwSubText_var(given.get())); }},
        {"ModifySubText is not supported anymore",
         [&](auto* t) { t->ModifySubText(1, KyrIDrwSubText_var(given.get())); }},
        {"RemoveSubText is not supported anymore", [](auto* t) { t->RemoveSubText(1); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.detail);
        ClearChecks();
        r.call(text.get());
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ((CheckReport{"", r.detail, kTextSource}), Checks()[0]);
        EXPECT_EQ(3, text->GetJustification());
        EXPECT_EQ(2.5, text->GetLineSpacing());
        // No sub text list is ever defined here, so a sub text at position 1 could only come from
        // a refused AddSubText.
        EXPECT_FALSE(text->GetSubText(1));
    }
}

TEST_F(LgcAnnotation, TheNameIsTheAliasAndTheDrawingGivesStandardAndContext) {
    // Must run before the alias is attached: without one the name is empty and the null handler is
    // reported once.
    EXPECT_TRUE(component->GetExternalName().IsEmpty());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}), Checks()[0]);
    ccp::Attach<KyrIAlias, Alias>("DrwSimpleText");
    EXPECT_EQ("Note.1", component->GetExternalName().str());
    KyrIDrwStandard_var standard;
    EXPECT_EQ(S_OK, component->GetStandard(standard));
    KyrIAnn2DPresentationContext_var context;
    EXPECT_EQ(S_OK, component->Get2DPresentationContext(context));
    EXPECT_EQ(drawing.view->GetImpl(), context->GetImpl());
    // Starts out filled, so the null handle afterwards shows that the failing call cleared it.
    KyrBaseUnknown_var set = drawing.view.get();
    EXPECT_EQ(E_FAIL, component->GetAnnotationSet(set));
    EXPECT_FALSE(set);
}

TEST_F(LgcAnnotation, ASimpleTextCannotBePasted) {
    const char* const kTextSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwSimpleText";
    const CheckReport refused{"", "AdjustForPaste on DrwSimpleText is not supported anymore", kTextSource};
    KyrIDrwElement_var element(feature.get());
    ASSERT_TRUE(element);
    KyrISpecObject_var pasted = drawing.MakeFeature("DrwSimpleText", "Pasted");
    element->AdjustForPaste(pasted);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(refused, Checks()[0]);
    // The next call reports the same text, so the first report has to go before the count of one
    // can be checked again.
    ClearChecks();
    KyrListValKyrBaseUnknown_var first, second;
    // One list starts with an element and the other empty. The sizes 1 and 0 afterwards show that
    // the refused call neither adds to the lists nor empties them.
    first.Append(KyrBaseUnknown_var(drawing.view.get()));
    EXPECT_EQ(E_NOTIMPL, element->GetPointedElements(first, second));
    EXPECT_EQ(1, first.Size());
    EXPECT_EQ(0, second.Size());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(refused, Checks()[0]);
}
