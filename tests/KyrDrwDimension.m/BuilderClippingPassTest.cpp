// The builder base's clipping pass on a dimension: the side and clip side by clipping mode and orientation of
// the drawn dimension line, the extension line left out, symmetric dimensions before and after the version
// 62160, and the symbol left out of a cumulated dimension.
#include <gtest/gtest.h>

#include <vector>

#include "Kyr2DAnnotationGPBuilderAdapteur.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcDrawing.h"
#include "DimensionObjectFixture.h"

namespace {
class VersionedBuilder : public Kyr2DAnnotationGPBuilderAdapteur {
public:
    using Kyr2DAnnotationGPBuilderAdapteur::Kyr2DAnnotationGPBuilderAdapteur;
    void SetVersion(int version) { _version = version; }
};

std::vector<int> Ints(const KyrRawCollint& values) {
    return std::vector<int>(values.begin(), values.end());
}
}  // namespace

class BuilderClippingPassTest : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        SetDimType(0);  // a distance, which has a symmetry mode
        rep = new Kyr2DAnnotationRep();
        double d1[2] = {0, 0}, d2[2] = {10, 0}, d3[2] = {5, 0};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
    }
    void TearDown() override {
        delete builder;
        rep->Destroy();
        DimensionObjectFixture::TearDown();
    }
    // The left-out kinds after the clipping pass over a dimension line drawn along (forward) or against the
    // dimension line, clipped in that mode.
    std::vector<int> LeftOut(int mode, bool forward, int version, unsigned char symmetry = 0) {
        KyrLgcDrawing drawing;
        KyrLgcDrawnSub& line = drawing.Add(2);
        line.id = 2000001;
        line.curveFlag = 1;
        line.components.push_back({1, forward ? std::vector<double>{0, 0, 10, 0} : std::vector<double>{10, 0, 0, 0}});
        KyrLgcDrawState::Get().Draw(drawing);
        object->SetSymmetryMode(symmetry);
        EXPECT_EQ(symmetry, object->GetSymmetryMode());
        double clip[2] = {4, 0};
        EXPECT_EQ(S_OK, object->SetClipping(clip, mode > 2 ? mode - 2 : mode));
        access->SetInteger(KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode(), mode);
        delete builder;
        KyrBaseUnknown* annotation = object.get();
        builder = new VersionedBuilder(annotation, rep, 1.0f);
        builder->SetVersion(version);
        builder->_ExtractAllGeomElems();
        EXPECT_NE(nullptr, builder->GetDimensionLine());
        builder->_ApplyDimensionClipping();
        return Ints(builder->GetLeftOutKinds());
    }

    Kyr2DAnnotationRep* rep = nullptr;
    VersionedBuilder* builder = nullptr;
};

TEST_F(BuilderClippingPassTest, TheExtensionLineLeftOutFollowsTheClipSide) {
    struct Row {
        int mode;
        bool forward;
        std::vector<int> leftOut;  // after the dimension line's own 2
    } rows[] = {
        // side 1: the clip side is 1 along the line (32 left out), 2 against it (31).
        {1, true, {2, 32}},
        {1, false, {2, 31}},
        // side 2.
        {2, true, {2, 31}},
        {2, false, {2, 32}},
        // modes 3 and 4 take the sides 1 and 2.
        {3, true, {2, 32}},
        {3, false, {2, 31}},
        {4, true, {2, 31}},
        {4, false, {2, 32}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.leftOut, LeftOut(row.mode, row.forward, 62160)) << row.mode << " " << row.forward;
}

TEST_F(BuilderClippingPassTest, ASymmetricDimensionInModeThreeOrFourBeforeTheVersionLeavesNothingOut) {
    struct Row {
        int mode;
        int version;
        unsigned char symmetry;
        std::vector<int> leftOut;
    } rows[] = {
        {3, 62159, 1, {2}},      {4, 62159, 1, {2}},      {3, 62160, 1, {2, 31}},
        {3, 62159, 0, {2, 31}},  {1, 62159, 1, {2, 31}},  {2, 62159, 1, {2, 32}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.leftOut, LeftOut(row.mode, false, row.version, row.symmetry))
            << row.mode << " " << row.version << " " << int(row.symmetry);
}

TEST_F(BuilderClippingPassTest, NoClippingLeavesOnlyTheDimensionLineOut) {
    EXPECT_EQ((std::vector<int>{2}), LeftOut(0, true, 62160));
}

TEST_F(BuilderClippingPassTest, ACumulatedDimensionLeavesOutTheSymbolOfItsSide) {
    KyrIAnnDimensionModel_var attributes(dimension.feature.get());
    ASSERT_NE(nullptr, attributes.get());
    ASSERT_EQ(S_OK, attributes->SetCumulate(1));
    EXPECT_EQ((std::vector<int>{2, 32, 42}), LeftOut(1, true, 62160));
    EXPECT_EQ((std::vector<int>{2, 32, 41}), LeftOut(2, false, 62160));
    // mode 3 is side 1 whatever the clip side
    EXPECT_EQ((std::vector<int>{2, 31, 42}), LeftOut(3, false, 62160));
}
