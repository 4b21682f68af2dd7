// The legacy drawing routines of the stand-in: what a scripted drawing answers, the capacity of tcvcoi, the
// discretisation of a curve, display codes, thicknesses and the palette.
#include <gtest/gtest.h>

#include <vector>

#include "KyrGetMMThickness.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "VelmoraTest.h"

class LegacyDrawingTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        model = KyrvaModel::Create("Drawing");
        element = model->CreateElement(KyrLgcDimensionType).number;
        KyrLgcDrawing& drawing = KyrLgcDrawState::Get().Script(element);
        KyrLgcDrawnSub& line = drawing.Add(2);
        line.id = 2000001;
        line.components.push_back({1, {0, 0, 10, 0, 10, 5}});
        line.components.push_back({2, {5, 5, 2, 0, 1.5}});
        KyrLgcDrawnSub& mask = drawing.Add(4);
        mask.curveFlag = 0;
        mask.contour = 0;
        mask.components.push_back({1, {0, 0, 1, 0, 1, 1, 0, 1}, 4, 8});
        drawing.texts.push_back({});
        drawing.texts[0].position[0] = 3.0f;
        drawing.texts[0].height = 2.5f;
        drawing.texts[0].angle = 30.0f;
        drawing.codeVisu = 7;
    }
    int Open() {
        int word = 0, code = 0, one = 1, count = 0;
        v2sco1(&element, &word, &code, &one, &count, &one);
        return code;
    }
    KyrvaModel* model = nullptr;
    int element = 0;
};

TEST_F(LegacyDrawingTest, AnOpenedElementAnswersItsScriptAndClosingForgetsIt) {
    EXPECT_EQ(7, Open());
    int type = 2, index = 1, count = -1, kind = -1, flag = -1;
    tcvcod(&type, &count);
    EXPECT_EQ(1, count);
    tcvcoh(&type, &index, &count);
    EXPECT_EQ(2, count);
    int component = 2;
    tcvcog(&type, &index, &component, &kind, &count);
    EXPECT_EQ(2, kind);
    EXPECT_EQ(5, count);
    std::vector<double> values(5, -1.0);
    tcvcoi(&type, &index, &component, values.data(), &count);
    EXPECT_EQ((std::vector<double>{5, 5, 2, 0, 1.5}), values);
    tcvcoe(&type, &index, &flag);
    EXPECT_EQ(1, flag);
    int id = 0;
    tcvcoj(&type, &index, &id);
    EXPECT_EQ(2000001, id);
    // A sub-element without an id of its own has the default one.
    type = 4;
    tcvcoj(&type, &index, &id);
    EXPECT_EQ(4000001, id);
    int filled = 0, contour = 1;
    tcvcov(&type, &index, &filled, &contour);
    EXPECT_EQ(0, filled);
    EXPECT_EQ(0, contour);
    int text = 1, a[4] = {}, one = 1;
    float position[2] = {}, height = 0, angle = 0, r1 = 0, r2 = 0, c = 0;
    tcvcoz(&text, position, &height, &a[0], &a[1], &a[2], &a[3], &angle, &r1, &r2, &c);
    EXPECT_FLOAT_EQ(3.0f, position[0]);
    EXPECT_FLOAT_EQ(2.5f, height);
    EXPECT_FLOAT_EQ(30.0f, angle);
    type = 1;
    tcvcod(&type, &count);
    EXPECT_EQ(1, count);
    EXPECT_EQ(7, lecivi(&element));

    v2sco4();
    type = 2;
    tcvcod(&type, &count);
    EXPECT_EQ(0, count);
    tcvcoh(&type, &one, &count);
    EXPECT_EQ(0, count);
    EXPECT_EQ(3, KyrLgcState::Get().CountCalls("tcvcod"));
}

TEST_F(LegacyDrawingTest, TcvcoiWritesAtMostItsCapacityAndAnswersItsOwnCount) {
    Open();
    // The mask's component says 4 values to tcvcog and 8 to tcvcoi.
    int type = 4, index = 1, component = 1, kind = 0, count = 0;
    tcvcog(&type, &index, &component, &kind, &count);
    ASSERT_EQ(4, count);
    std::vector<double> values(6, -1.0);
    tcvcoi(&type, &index, &component, values.data(), &count);
    EXPECT_EQ(8, count);
    EXPECT_EQ((std::vector<double>{0, 0, 1, 0, -1, -1}), values);
}

TEST_F(LegacyDrawingTest, MissingSubElementsAnswerNothing) {
    Open();
    struct Case {
        int type, index, component;
    } cases[] = {{2, 0, 1}, {2, 2, 1}, {2, 1, 3}, {2, 1, 0}, {6, 1, 1}, {0, 1, 1}, {3, 1, 1}};
    for (const Case& c : cases) {
        int type = c.type, index = c.index, component = c.component, kind = -1, count = -1;
        tcvcog(&type, &index, &component, &kind, &count);
        EXPECT_EQ(0, kind) << c.type << " " << c.index << " " << c.component;
        EXPECT_EQ(0, count);
        double value = -1;
        count = 1;
        tcvcoi(&type, &index, &component, &value, &count);
        EXPECT_EQ(0, count);
        EXPECT_EQ(-1, value);
    }
    // tcvcov of a missing sub-element leaves the caller's presets.
    int type = 5, index = 1, filled = 0, contour = 1;
    tcvcov(&type, &index, &filled, &contour);
    EXPECT_EQ(0, filled);
    EXPECT_EQ(1, contour);
    // A missing text leaves its outputs.
    int text = 2;
    float position[2] = {9, 9}, height = 9;
    tcvcoz(&text, position, &height, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(9, position[0]);
    EXPECT_EQ(9, height);
}

TEST_F(LegacyDrawingTest, ACurveIsDiscretisedThroughItsPoints) {
    // Three leading values, then the points (0, 0), (2, 0), (2, 4).
    std::vector<double> data = {0, 0, 0, 0, 0, 2, 0, 2, 4};
    int mode = 1, precision = 2, count = static_cast<int>(data.size()), points = 0;
    tcvcos(&mode, data.data() + 3, data.data(), &precision, &count, &points, nullptr);
    ASSERT_EQ(5, points);
    std::vector<float> out(2 * points, -1.0f);
    mode = 2;
    tcvcos(&mode, data.data() + 3, data.data(), &precision, &count, &points, out.data());
    EXPECT_EQ((std::vector<float>{0, 0, 1, 0, 2, 0, 2, 2, 2, 4}), out);
    // Only as many points as given in are written.
    std::vector<float> small(4, -1.0f);
    points = 1;
    tcvcos(&mode, data.data() + 3, data.data(), &precision, &count, &points, small.data());
    EXPECT_EQ((std::vector<float>{0, 0, -1, -1}), small);
    EXPECT_EQ(5, points);
    // No point: nothing to draw.
    count = 3;
    mode = 1;
    tcvcos(&mode, data.data() + 3, data.data(), &precision, &count, &points, nullptr);
    EXPECT_EQ(0, points);
}

TEST_F(LegacyDrawingTest, ViewAxisAnchorAndRoughnessOnlyWhenScripted) {
    Open();
    int found = -1;
    float axis[6] = {9, 9, 9, 9, 9, 9};
    tcvcow(&found, axis);
    EXPECT_EQ(0, found);
    EXPECT_EQ(9, axis[0]);
    KyrLgcDrawing& drawing = KyrLgcDrawState::Get().Script(element);
    drawing.hasViewAxis = true;
    drawing.viewAxis[4] = 5.0f;
    drawing.anchor[0] = 12.5;
    drawing.roughness[7] = 2;
    Open();
    tcvcow(&found, axis);
    EXPECT_EQ(1, found);
    EXPECT_EQ(1.0f, axis[0]);
    EXPECT_EQ(5.0f, axis[4]);
    double anchor[2] = {};
    tcvacc(anchor);
    EXPECT_EQ(12.5, anchor[0]);
    int values[11] = {};
    tcbgre(values);
    EXPECT_EQ(2, values[7]);
}

TEST_F(LegacyDrawingTest, DisplayCodesThicknessesAndPalette) {
    int code = 7;
    EXPECT_EQ(1, velcli(&code));
    KyrLgcDrawState::Get().hiddenCodes.insert(7);
    EXPECT_EQ(0, velcli(&code));
    EXPECT_EQ(7, lecivi(&element));
    int other = element + 50;
    EXPECT_EQ(1, lecivi(&other));

    // The model has the display's thicknesses unless it is given a table.
    int index = 3;
    double width = -1;
    EXPECT_EQ(0, GetThickness(&index, &width));
    EXPECT_DOUBLE_EQ(KyrGetMMThickness(3, 1), width);
    index = KyrThicknessCount + 1;
    EXPECT_EQ(1, GetThickness(&index, &width));
    KyrLgcDrawState::Get().thicknesses[model->GetMnum()] = {0.05, 0.15};
    index = 2;
    EXPECT_EQ(0, GetThickness(&index, &width));
    EXPECT_DOUBLE_EQ(0.15, width);
    index = 3;
    EXPECT_EQ(1, GetThickness(&index, &width));
    int first = 0;
    EXPECT_EQ(0, GetFirstVisibleThickness(&first));
    EXPECT_EQ(2, first);
    KyrLgcDrawState::Get().firstVisible[model->GetMnum()] = 4;
    EXPECT_EQ(0, GetFirstVisibleThickness(&first));
    EXPECT_EQ(4, first);
    KyrvaModel::SetCurrent(nullptr);
    first = -1;
    EXPECT_EQ(1, GetFirstVisibleThickness(&first));
    EXPECT_EQ(-1, first);
    EXPECT_EQ(1, GetThickness(&index, &width));

    struct Case {
        int colour, red, green, blue;
    } cases[] = {{2, 255, 0, 0},     {4, 0, 0, 255},     {8, 128, 128, 128},   {256, 255, 255, 255},
                 {1, 255, 250, 255}, {0, 255, 250, 255}, {257, 255, 250, 255}, {-1, 255, 250, 255}};
    for (const Case& c : cases) {
        int colour = c.colour, red = 255, green = 250, blue = 255;
        ColorLgcToRGB(&colour, &red, &green, &blue);
        EXPECT_EQ(c.red, red) << c.colour;
        EXPECT_EQ(c.green, green) << c.colour;
        EXPECT_EQ(c.blue, blue) << c.colour;
    }
}

namespace {
// The eleven outputs of tcvcoz for text 1, preset to a value no answer gives.
struct DrawnText {
    float position[2] = {-99, -99}, height = -99, angle = -99;
    void Read() {
        int text = 1, a[4] = {};
        float r1 = 0, r2 = 0, c = 0;
        tcvcoz(&text, position, &height, &a[0], &a[1], &a[2], &a[3], &angle, &r1, &r2, &c);
    }
};

std::vector<double> Eli() {
    std::vector<double> points(8, -1.0);
    tcveli(points.data());
    return points;
}
}  // namespace

TEST_F(LegacyDrawingTest, ATextElementDrawsItsTextAtTheLeftMiddleOfItsBox) {
    KyrLgcElement& text = model->CreateElement(KyrLgcTextType);
    text.texts = {{1, "AB"}, {2, "CD"}};
    text.anchor = {10, 20};
    text.textHeight = 2.0;
    text.textAngle = 3.14159265358979323846 / 2;
    int number = text.number, word = 0, code = 0, one = 1, count = 0;
    v2sco1(&number, &word, &code, &one, &count, &one);
    int type = 1;
    tcvcod(&type, &count);
    EXPECT_EQ(1, count);
    DrawnText drawn;
    drawn.Read();
    // Two lines of height 2 turned a quarter: the box runs from (10, 20) up x = 10 .. 6; its left side is the
    // lower side, from (10, 20) to (6, 20).
    EXPECT_NEAR(8.0f, drawn.position[0], 1e-5);
    EXPECT_NEAR(20.0f, drawn.position[1], 1e-5);
    EXPECT_FLOAT_EQ(2.0f, drawn.height);
    EXPECT_FLOAT_EQ(90.0f, drawn.angle);
    // Its box, as tcvgen gives a visualised element's: lower left, lower right, upper right, upper left.
    double width = 0.6 * 2.0 * 2;
    std::vector<double> expected = {10, 20, 10, 20 + width, 6, 20 + width, 6, 20};
    std::vector<double> corners = Eli();
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(expected[i], corners[i], 1e-9) << i;
    int visualised = 0;
    tcvisu(&number, &visualised);
    std::vector<double> general(8, -1.0);
    tcvgen(general.data());
    tcvend(&visualised);
    EXPECT_EQ(general, corners);
}

TEST_F(LegacyDrawingTest, TcveliAnswersTheScriptedCornersElseZerosWithoutAnElement) {
    // The fixture's element is scripted without corners: its legacy box, as gygenc gives it.
    Open();
    std::vector<double> own(8, -1.0);
    gygenc(nullptr, &element, own.data(), nullptr);
    EXPECT_NE(std::vector<double>(8, 0.0), own);
    EXPECT_EQ(own, Eli());
    v2sco4();
    EXPECT_EQ(std::vector<double>(8, 0.0), Eli());
    KyrLgcDrawing drawing;
    drawing.hasBox = true;
    drawing.box[0] = {1, 2};
    drawing.box[1] = {3, 4};
    drawing.box[2] = {5, 6};
    drawing.box[3] = {7, 8};
    KyrLgcDrawState::Get().Draw(drawing);
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}), Eli());
    tcveli(nullptr);
    EXPECT_EQ(4, KyrLgcState::Get().CountCalls("tcveli"));
}

TEST_F(LegacyDrawingTest, AScriptedTextElementAnswersItsScriptAndADeadOneNothing) {
    KyrLgcElement& text = model->CreateElement(KyrLgcTextType);
    text.texts = {{1, "AB"}};
    int number = text.number, word = 0, code = 0, one = 1, count = 0;
    KyrLgcDrawing& script = KyrLgcDrawState::Get().Script(number);
    script.texts.push_back({});
    script.texts[0].position[0] = 4.0f;
    script.texts[0].height = 7.0f;
    script.texts[0].angle = 45.0f;
    v2sco1(&number, &word, &code, &one, &count, &one);
    DrawnText drawn;
    drawn.Read();
    EXPECT_EQ(4.0f, drawn.position[0]);
    EXPECT_EQ(7.0f, drawn.height);
    EXPECT_EQ(45.0f, drawn.angle);
    v2sco4();
    KyrLgcDrawState::Get().scripted.clear();
    model->GetElement(number)->alive = false;
    v2sco1(&number, &word, &code, &one, &count, &one);
    DrawnText none;
    none.Read();
    EXPECT_EQ(-99.0f, none.height);
    EXPECT_EQ(std::vector<double>(8, 0.0), Eli());
}
