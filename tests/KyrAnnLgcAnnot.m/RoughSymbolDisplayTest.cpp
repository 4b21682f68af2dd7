// The display of a legacy roughness symbol: the legacy element's own drawing, then the symbol's strokes drawn
// from the position, size and angle the legacy library reports for the element, each in the element's
// attribute set at thickness 1; the empty bag when there is nothing to draw.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Kyr2DAnnotationRep.h"
#include "Kyr2DRoughSymbolRep.h"
#include "KyrExtIVisu.h"
#include "KyrGraphicPrimitive.h"
#include "KyrI2DGeoVisu.h"
#include "CCPTestDoubles.h"
#include "KyrDictionary.h"
#include "KyrIActivateInternal.h"
#include "KyrIDrwRough.h"
#include "KyrSysLog.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecKinds.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "KyrMathConstants.h"
#include "KyrModifyVisProperties.h"
#include "KyrVisManager.h"
#include "KyrvaModel.h"
#include "LgcAnnotationBuilder.h"
#include "LgcDisplayChecks.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// One stroke as the symbol's formulas give it: a line (x1, y1, x2, y2) or a circle (x, y, radius).
struct Stroke {
    bool circle;
    std::vector<float> values;
};

// The symbol's strokes, computed from the legacy text's position (x, y), size h and angle a (degrees) and the
// box corners behind or ahead of the long leg's end.
std::vector<Stroke> Expected(int type, int contact, float x, float y, float h, float a, const double box[8]) {
    const double radians = a * KyrPI / 180.0;
    const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    auto X = [&](float p, float q) { return x + p * c - q * s; };
    auto Y = [&](float p, float q) { return y + p * s + q * c; };
    auto line = [&](float p1, float q1, float p2, float q2) {
        return Stroke{false, {X(p1, q1), Y(p1, q1), X(p2, q2), Y(p2, q2)}};
    };
    auto circle = [&](float p, float q, float r) { return Stroke{true, {X(p, q), Y(p, q), r}}; };
    std::vector<Stroke> strokes = {line(0, h, 0.75f * h, -0.5f * h), line(0.75f * h, -0.5f * h, 2.25f * h, 2.5f * h)};
    if (type == 2 || type == 4) strokes.push_back(line(0, h, 1.5f * h, h));
    if (type == 3 || type == 4) strokes.push_back(circle(0.75f * h, 0.55f * h, 0.4f * h));
    if (contact == 2 || contact == 4) strokes.push_back(circle(2.25f * h, 2.5f * h, 0.2f * h));
    if (contact == 1 || contact == 2) {
        const float sx = X(2.25f * h, 2.5f * h), sy = Y(2.25f * h, 2.5f * h);
        float m = 0;
        for (int i = 0; i < 4; ++i) {
            float dx = static_cast<float>(box[2 * i]) - sx, dy = static_cast<float>(box[2 * i + 1]) - sy;
            // The projection of a corner ahead of S on the direction: its norm times the cosine of its angle.
            float norm = std::sqrt(dx * dx + dy * dy);
            float along = dx * c + dy * s;
            if (along > 0) m = std::max(m, norm > 0 ? norm * (along / norm) : 0.0f);
        }
        strokes.push_back(Stroke{false, {sx, sy, sx + m * c, sy + m * s}});
    }
    return strokes;
}

std::vector<float> ValuesOf(KyrGraphicPrimitive* primitive, bool& circle) {
    circle = primitive->IsAKindOf("Kyr2DArcCircleGP");
    if (circle) {
        auto* arc = static_cast<Kyr2DArcCircleGP*>(primitive);
        EXPECT_EQ(0.0f, arc->GetStartAngle());
        EXPECT_EQ(static_cast<float>(Kyr2PI), arc->GetEndAngle());
        EXPECT_EQ(0, arc->GetFilled());
        EXPECT_EQ(0, arc->GetSecondArgument());
        return {arc->GetCenter().GetX(), arc->GetCenter().GetY(), arc->GetRadius()};
    }
    auto* line = dynamic_cast<Kyr2DLineGP*>(primitive);
    if (!line || line->GetPointCount() != 2) return {};
    EXPECT_EQ(1, line->GetFirstArgument());
    EXPECT_EQ(0, line->GetSecondArgument());
    return std::vector<float>(line->GetPoints(), line->GetPoints() + 4);
}
}  // namespace

class RoughSymbolDisplay : public VelmoraTest {
protected:
    void SetUp() override {
        model = drawing.LegacyModel();
        ASSERT_NE(nullptr, model);
        KyrvaModel::SetCurrent(model);
    }
    // Links a legacy text whose drawing has one text at (x, y) of height h and angle a, and whose box corners are
    // the given ones.
    KyrLgcElement& Link(float x, float y, float h, float a, const double box[8]) {
        KyrLgcElement& element = rough.LinkLegacyText();
        KyrLgcDrawing& drawing = KyrLgcDrawState::Get().Script(element.number);
        drawing.texts.assign(1, {});
        drawing.texts[0].position[0] = x;
        drawing.texts[0].position[1] = y;
        drawing.texts[0].height = h;
        drawing.texts[0].angle = a;
        drawing.texts[0].lineType = 5;
        drawing.hasBox = true;
        for (int i = 0; i < 4; ++i) drawing.box[i] = {box[2 * i], box[2 * i + 1]};
        return element;
    }
    void Symbol(int type, int contact) {
        rough.Integer("DrwRoughRoughType", type).Integer("DrwRoughRoughContactArea", contact);
    }
    KyrRep* Build() {
        KyrI2DGeoVisu_var visu(rough.feature.get());
        EXPECT_TRUE(visu);
        return visu ? visu->BuildRep() : nullptr;
    }
    // Opens the element for drawing.
    void Open(int element) {
        int word = 0, code = 0, one = 1, count = 0;
        v2sco1(&element, &word, &code, &one, &count, &one);
    }
    // The attribute set of the element's first text with thickness 1: what every stroke is drawn in.
    KyrGraphicAttributeSet StrokeSet(int element) {
        Open(element);
        Kyr2DAnnotationRep plain(KyrModelIdentificator(rough.feature.get()), element, Kyr2DAnnotationRep::Drawing);
        KyrGraphicAttributeSet set = plain.GetGraphicAttributes(1, 1, 1);
        set.SetThickness(1);
        v2sco4();
        return set;
    }
    Kyr2DRoughSymbolRep* Create(int element, int type, int contact) {
        return Kyr2DRoughSymbolRep::CreateRep(KyrModelIdentificator(rough.feature.get()), element, type, contact,
                                              Kyr2DAnnotationRep::Drawing, nullptr);
    }
    // The position of the first of the symbol's strokes: the strokes are the primitives of identifier 0 that
    // end the representation, after the element's own.
    static int FirstStroke(const Kyr2DAnnotationRep& rep) {
        int first = rep.GetGPCount() + 1;
        while (first > 1 && rep.GetIdentifiers()[first - 1] == 0) --first;
        return first;
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
    LgcAnnotationBuilder rough{drawing, "DrwRough", "Roughness"};
};

TEST_F(RoughSymbolDisplay, EachTypeAndContactAreaGivesItsStrokesInOrderAtBothAngles) {
    // Corners ahead of the long leg's end and behind it, at both angles.
    const double box[8] = {0, 0, 60, 10, 40, 80, -30, 70};
    struct Case {
        int type, contact;
    } cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {2, 1}, {3, 2}, {4, 2}, {1, 3}, {4, 4}, {7, 5}};
    for (float angle : {0.0f, 90.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.contact) + " at " + std::to_string(angle));
            KyrLgcElement& element = Link(5, 7, 4, angle, box);
            const KyrGraphicAttributeSet strokeSet = StrokeSet(element.number);
            Kyr2DRoughSymbolRep* rep = Create(element.number, c.type, c.contact);
            ASSERT_NE(nullptr, rep);
            EXPECT_STREQ("Kyr2DRoughSymbolRep", rep->IsA());
            EXPECT_TRUE(rep->IsAKindOf("Kyr2DAnnotationRep"));
            std::vector<Stroke> expected = Expected(c.type, c.contact, 5, 7, 4, angle, box);
            const int first = FirstStroke(*rep);
            ASSERT_EQ(static_cast<int>(expected.size()), rep->GetGPCount() - first + 1);
            for (size_t i = 0; i < expected.size(); ++i) {
                SCOPED_TRACE(i);
                int position = first + static_cast<int>(i);
                bool circle = false;
                std::vector<float> values = ValuesOf(rep->GetGP(position), circle);
                EXPECT_EQ(expected[i].circle, circle);
                ASSERT_EQ(expected[i].values.size(), values.size());
                for (size_t k = 0; k < values.size(); ++k) EXPECT_FLOAT_EQ(expected[i].values[k], values[k]) << k;
                EXPECT_EQ(0, rep->GetIdentifiers()[position]);
                KyrGraphicAttributeSet set;
                ASSERT_EQ(1, rep->GetAttribut(position, set));
                EXPECT_EQ(1u, set.GetThickness());
                EXPECT_EQ(5u, set.GetLineType());
                EXPECT_EQ(strokeSet, set);
            }
            rep->Destroy();
        }
    }
}

TEST_F(RoughSymbolDisplay, WithEveryCornerBehindTheLegEndTheTopLineHasLengthZero) {
    // The long leg ends at (5 + 9, 7 + 10) at angle 0: every corner lies at x 14 or less.
    const double box[8] = {0, 0, 14, 0, 14, 30, -5, 30};
    KyrLgcElement& element = Link(5, 7, 4, 0, box);
    Kyr2DRoughSymbolRep* rep = Create(element.number, 1, 1);
    ASSERT_NE(nullptr, rep);
    ASSERT_EQ(3, rep->GetGPCount() - FirstStroke(*rep) + 1);
    bool circle = true;
    std::vector<float> top = ValuesOf(rep->GetGP(rep->GetGPCount()), circle);
    EXPECT_FALSE(circle);
    EXPECT_EQ((std::vector<float>{14, 17, 14, 17}), top);
    rep->Destroy();
}

TEST_F(RoughSymbolDisplay, TheLegacyTextIsReadWithTheInputsItIsGivenAndTheDrawnElementClosedOnce) {
    const double box[8] = {0, 0, 60, 10, 40, 80, -30, 70};
    KyrLgcElement& element = Link(5, 7, 4, 0, box);
    KyrLgcState& legacy = KyrLgcState::Get();
    legacy.ClearJournal();
    Kyr2DRoughSymbolRep* rep = Kyr2DRoughSymbolRep::CreateRep(KyrModelIdentificator(rough.feature.get()),
                                                              element.number, 4, 2, Kyr2DAnnotationRep::Drawing,
                                                              nullptr);
    ASSERT_NE(nullptr, rep);
    const KyrLgcCall* read = legacy.LastCall("tcvcoz");
    ASSERT_NE(nullptr, read);
    EXPECT_EQ((std::vector<long long>{1, 1, 3, 0, 0}), read->ints);
    // Position (0, 0), size 10, a four-byte zero as the angle, 1/7, 1 and a four-byte zero.
    EXPECT_EQ((std::vector<double>{0, 0, 10, 0, 1.0f / 7.0f, 1, 0}), read->reals);
    EXPECT_EQ(0.14285715f, static_cast<float>(read->reals[4]));
    // The symbol's read is the last of the element's texts, after its drawing opened and before the box.
    const std::vector<std::string> calls = legacy.CallNames();
    const auto lastRead = std::find(calls.rbegin(), calls.rend(), "tcvcoz").base() - calls.begin() - 1;
    EXPECT_LT(std::find(calls.begin(), calls.end(), "v2sco1") - calls.begin(), lastRead);
    EXPECT_LT(lastRead, std::find(calls.begin(), calls.end(), "tcveli") - calls.begin());
    EXPECT_EQ(1, legacy.CountCalls("tcveli"));
    EXPECT_EQ(1, legacy.CountCalls("v2sco4"));
    EXPECT_EQ("v2sco4", legacy.CallNames().back());
    EXPECT_EQ(4, rep->GetRoughType());
    EXPECT_EQ(2, rep->GetContactArea());
    EXPECT_EQ(element.number, rep->GetLgcElement());
    EXPECT_EQ(element.number, rep->GetElementNumber());
    rep->Destroy();
    EXPECT_TRUE(Checks().empty());
}

TEST_F(RoughSymbolDisplay, ATextTheLegacyLibraryDoesNotReportKeepsTheInputsItWasGiven) {
    // No text drawn: tcvcoz writes nothing, and the symbol stands at (0, 0) with size 10 and angle 0.
    KyrLgcElement& element = rough.LinkLegacyText();
    KyrLgcDrawing& drawing = KyrLgcDrawState::Get().Script(element.number);
    drawing.hasBox = true;
    const double box[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    Kyr2DRoughSymbolRep* rep = Create(element.number, 2, 0);
    ASSERT_NE(nullptr, rep);
    std::vector<Stroke> expected = Expected(2, 0, 0, 0, 10, 0, box);
    // The symbol's three strokes close the representation, after the element's own blanking patch.
    const int first = rep->GetGPCount() - 2;
    ASSERT_GE(first, 2);
    EXPECT_TRUE(dynamic_cast<Kyr2DPolygonGP*>(rep->GetGP(first - 1)));
    for (int i = 0; i < 3; ++i) {
        bool circle = true;
        EXPECT_EQ(expected[static_cast<size_t>(i)].values, ValuesOf(rep->GetGP(first + i), circle)) << i;
        EXPECT_FALSE(circle);
    }
    rep->Destroy();
}

TEST_F(RoughSymbolDisplay, TheSessionOpensBeforeTheElementNumberAndTheDrawnElementClosesOnce) {
    const double box[8] = {0, 0, 60, 10, 40, 80, -30, 70};
    KyrLgcElement& element = Link(5, 7, 4, 0, box);
    Symbol(4, 2);
    KyrLgcState& legacy = KyrLgcState::Get();
    legacy.ClearJournal();
    int opened = legacy.prjOpened;
    KyrRep* rep = Build();
    ASSERT_NE(nullptr, rep);
    EXPECT_EQ(1, legacy.prjOpened - opened);
    EXPECT_EQ(0, legacy.prjDepth);
    EXPECT_EQ(1, legacy.CountCalls("v2sco4"));
    EXPECT_EQ(1, legacy.CountCalls("tcveli"));
    // The order of the calls: the session, the element number, the element's drawing, the symbol and the drawn
    // element's close, the session's end.
    std::vector<std::string> calls = legacy.CallNames();
    auto at = [&](const char* name) { return std::find(calls.begin(), calls.end(), name) - calls.begin(); };
    EXPECT_LT(at("BeginPRJSession"), at("rececc"));
    EXPECT_LT(at("rececc"), at("v2sco1"));
    EXPECT_LT(at("v2sco1"), at("tcvcoz"));
    EXPECT_LT(at("tcveli"), at("v2sco4"));
    EXPECT_LT(at("v2sco4"), at("EndPRJSession"));
    const KyrLgcCall* tcvcoz = legacy.LastCall("tcvcoz");
    ASSERT_NE(nullptr, tcvcoz);
    EXPECT_EQ(1, tcvcoz->ints[0]);
    auto* symbol = dynamic_cast<Kyr2DRoughSymbolRep*>(rep);
    ASSERT_NE(nullptr, symbol);
    EXPECT_EQ(4, symbol->GetRoughType());
    EXPECT_EQ(2, symbol->GetContactArea());
    EXPECT_EQ(element.number, symbol->GetLgcElement());
    EXPECT_EQ(element.number, symbol->GetElementNumber());
    rep->Destroy();
    EXPECT_TRUE(Checks().empty());
}

TEST_F(RoughSymbolDisplay, NothingToDrawGivesTheEmptyBagWithoutReport) {
    const double box[8] = {0, 0, 60, 10, 40, 80, -30, 70};
    lgcdisplay::ExpectEmptyBagWithNothingToDraw(rough, model, "DrwRough", [&] { Link(5, 7, 4, 0, box); });
}

TEST_F(RoughSymbolDisplay, ANotificationReachesTheBaseAndIsAnsweredZero) {
    KyrI2DGeoVisu_var visu(rough.feature.get());
    auto* extension = dynamic_cast<KyrExtIVisu*>(visu.get());
    ASSERT_NE(nullptr, extension);
    EXPECT_STREQ("KyrDrwRoughnesVisu", extension->GetMetaObject()->GetClassName());
    KyrSmartPtr<KyrNotification> change =
        KyrAdopt(new KyrModifyVisProperties(rough.feature, 1, 0, KyrVisPropertiesValues()));
    KyrSmartPtr<KyrNotification> other = KyrAdopt(new KyrNotification);
    EXPECT_EQ(0, extension->ModifyRep(change.get()));
    EXPECT_EQ(0, extension->ModifyRep(other.get()));
    EXPECT_EQ(2, extension->BaseModifyCount());
}

TEST_F(RoughSymbolDisplay, APickAddsTheExtensionAndTheManagerDecodesTheRest) {
    KyrExtIVisu* extension = lgcdisplay::VisuOf(rough.feature);
    ASSERT_NE(nullptr, extension);
    // The extension itself, not the object it extends.
    lgcdisplay::ExpectPickDecoded(*extension, static_cast<KyrBaseUnknown*>(extension), S_OK);
}

TEST_F(RoughSymbolDisplay, ASymbolWithoutItsRoughnessWrapperIsAFatalCheckAfterItsSessionCloses) {
    const double box[8] = {0, 0, 60, 10, 40, 80, -30, 70};
    Link(5, 7, 4, 0, box);
    // The roughness interface taken away from the late type.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwRough", KyrIDrwRough::ClassId(), [] { return static_cast<KyrBaseUnknown*>(nullptr); },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    ASSERT_FALSE(KyrIDrwRough_var(rough.feature.get()));
    KyrFatalErrorRaised raised;
    try {
        Build();
    } catch (const KyrFatalErrorRaised& fatal) {
        raised = fatal;
    }
    EXPECT_EQ("NULL_var!=Rough", raised.expression);
    EXPECT_EQ(0u, raised.text.find("AssertionFailed:NULL_var!=Rough"));
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
}
