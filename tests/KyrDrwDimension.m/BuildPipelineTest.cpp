// The build pipeline of a 2D annotation representation: the masks made once before the passes, the passes in
// their order (general pass, blanking patches, texts, the dimension line last) and the kinds the general pass
// leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Kyr2DAnnotationGPBuilder.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "VelmoraTest.h"

namespace {
// A sub-element of one polyline with that identifier (main code x 1 000 000 + number).
KyrLgcDrawnSub Sub(int id, std::vector<double> points, int filled, int curveFlag) {
    KyrLgcDrawnSub sub;
    sub.id = id;
    sub.filled = filled;
    sub.contour = filled ? 0 : 1;
    sub.curveFlag = curveFlag;
    sub.components.push_back({1, std::move(points)});
    return sub;
}

constexpr int kExtensionLine = 3000001, kDimensionLine = 2000001, kFilled = 5000001, kContour = 6000001,
              kText = 1000001;

// An element with a curve, a filled area, a contour, a text and a dimension line, far apart.
KyrLgcDrawing Element() {
    KyrLgcDrawing drawing;
    drawing.Add(2) = Sub(kExtensionLine, {0, 0, 0, 20}, 0, 0);
    drawing.Add(2) = Sub(kDimensionLine, {0, 10, 50, 10}, 0, 0);
    drawing.Add(4) = Sub(kFilled, {200, 200, 201, 200, 201, 201, 200, 201}, 1, 0);
    drawing.Add(5) = Sub(kContour, {300, 0, 310, 0, 310, 5}, 0, 0);
    KyrLgcDrawnText& text = drawing.texts.emplace_back();
    text.id = kText;
    text.bytes = "50";
    text.position[0] = 20.0f;
    text.position[1] = 12.0f;
    return drawing;
}
}  // namespace

class BuildPipelineTest : public VelmoraTest {
  protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        rep = new Kyr2DAnnotationRep();
        KyrMathPoint2Df* frame = rep->GetTextBlockFrame();
        frame[0].SetCoord(20, 10);
        frame[1].SetCoord(26, 10);
        frame[2].SetCoord(26, 14);
        frame[3].SetCoord(20, 14);
    }
    void TearDown() override {
        rep->Destroy();
        VelmoraTest::TearDown();
    }
    std::vector<int> Identifiers() const {
        return std::vector<int>(rep->GetIdentifiers().begin(), rep->GetIdentifiers().end());
    }
    Kyr2DAnnotationRep* rep = nullptr;
};

TEST_F(BuildPipelineTest, GeneralPassThenPatchesThenTextsThenTheDimensionLine) {
    KyrLgcDrawState::Get().Draw(Element());
    Kyr2DAnnotationGPBuilder build(nullptr, rep, 1.0f);
    const std::vector<int> ids = Identifiers();
    ASSERT_GE(ids.size(), 6u);
    // The general pass: the curve, the filled area and the contour, in extraction order.
    EXPECT_EQ((std::vector<int>{kExtensionLine, kFilled, kContour}), std::vector<int>(ids.begin(), ids.begin() + 3));
    // Then the patch over the text block, the text, and the dimension line last.
    auto* patch = dynamic_cast<Kyr2DPolygonGP*>(rep->GetGP(4));
    ASSERT_NE(nullptr, patch);
    KyrGraphicAttributeSet set;
    rep->GetAttribut(4, set);
    EXPECT_EQ(27, set.GetPriority());
    EXPECT_EQ(kText, ids[ids.size() - 2]);
    EXPECT_TRUE(rep->GetGP(rep->GetGPCount() - 1)->IsAKindOf("Kyr2DGeometricTextGP"));
    EXPECT_EQ(kDimensionLine, ids.back());
    // The dimension line is left out of the general pass: drawn once.
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), kDimensionLine));
}

TEST_F(BuildPipelineTest, WithoutDimensionLineSevenPassesRunAndTheTextsComeLast) {
    // Without curves there is no dimension line (the first extension line would stand for it).
    KyrLgcDrawing drawing = Element();
    drawing.subs[2].clear();
    KyrLgcDrawState::Get().Draw(drawing);
    Kyr2DAnnotationGPBuilder build(nullptr, rep, 1.0f);
    const std::vector<int> ids = Identifiers();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ((std::vector<int>{kFilled, kContour}), std::vector<int>(ids.begin(), ids.begin() + 2));
    EXPECT_EQ(kText, ids.back());
}

TEST_F(BuildPipelineTest, TheMasksAreMadeOnceBeforeThePasses) {
    KyrLgcDrawState::Get().Draw(Element());
    KyrLgcState::Get().ClearJournal();
    Kyr2DAnnotationGPBuilder build(nullptr, rep, 1.0f);
    // The masks read the filled areas (tcvcod of type 4) first, once, before the extraction reads the curves.
    std::vector<long long> counted;
    for (const KyrLgcCall& call : KyrLgcState::Get().journal)
        if (call.name == "tcvcod") counted.push_back(call.ints[0]);
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(4, counted.front());
    EXPECT_EQ(2, std::count(counted.begin(), counted.end(), 4));
}

TEST_F(BuildPipelineTest, WithoutRepresentationNothingIsBuiltAndTheCheckIsReported) {
    KyrLgcDrawState::Get().Draw(Element());
    KyrLgcState::Get().ClearJournal();
    Kyr2DAnnotationGPBuilder build(nullptr, nullptr, 1.0f);
    EXPECT_TRUE(KyrLgcState::Get().journal.empty());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilder", Checks()[0].source);
}
