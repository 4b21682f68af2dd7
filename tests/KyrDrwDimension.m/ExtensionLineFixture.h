// A dimension in a drawing and its extension lines, reached the way a host reaches them: from the dimension's
// lines early object. The geometry is set through the dimension line and the extension lines themselves; the
// stored data are read straight in the early blocks, to see what the extension lines keep.
#pragma once
#include <vector>

#include "DimensionObjectFixture.h"
#include "KyrDrwDimExtensionLine.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrMathPoint2D.h"
#include "StoredSystemMembers.h"

class ExtensionLineFixture : public DimensionObjectFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(Bind());
        SetDimType(0);  // a distance
    }
    void TearDown() override {
        extension = nullptr;
        linear = nullptr;
        system = nullptr;
        impl = nullptr;
        DimensionObjectFixture::TearDown();
    }
    // Takes the extension lines of the fixture's dimension.
    void Bind() {
        extension = KyrIDrwDimExtensionLine_var(dimension.linesEarly.get());
        linear = KyrIDrwDimExtensionLineLinear_var(dimension.linesEarly.get());
        ASSERT_TRUE(extension && linear);
        impl = dynamic_cast<KyrDrwDimExtensionLine*>(extension.get());
        ASSERT_TRUE(impl != nullptr);
    }

    // The two lines: origins P1, P2 and dimension-line points D1, D2 (and the centre C).
    void SetGeometry(const KyrMathPoint2D& p1, const KyrMathPoint2D& d1, const KyrMathPoint2D& p2,
                     const KyrMathPoint2D& d2, const KyrMathPoint2D& c = KyrMathPoint2D()) {
        double o1[2] = {p1.GetX(), p1.GetY()}, o2[2] = {p2.GetX(), p2.GetY()}, centre[2] = {c.GetX(), c.GetY()};
        extension->SetPoints(o1, o2, centre);
        double e1[2] = {d1.GetX(), d1.GetY()}, e2[2] = {d2.GetX(), d2.GetY()}, e3[2] = {0.0, 0.0};
        KyrIDrwDimDimensionLine_var(dimension.linesEarly.get())->SetPoints(e1, e2, e3);
    }
    // Two vertical lines ten long: line 1 from (0, 0) up to (0, 10), line 2 from (20, 0) up to (20, 10); the
    // parameter t of a point of either is its height over ten.
    void SetTwoVerticalLines() {
        SetGeometry(KyrMathPoint2D(0, 0), KyrMathPoint2D(0, 10), KyrMathPoint2D(20, 0), KyrMathPoint2D(20, 10));
    }

    HRESULT Add(const KyrMathPoint2D& a, const KyrMathPoint2D& b, int side) {
        double first[2] = {a.GetX(), a.GetY()}, second[2] = {b.GetX(), b.GetY()};
        return extension->AddGap(first, second, side);
    }
    HRESULT Remove(int mode, const KyrMathPoint2D& at) {
        double point[2] = {at.GetX(), at.GetY()};
        return extension->RemoveGaps(mode, point);
    }
    // The stored counts (left, right).
    std::pair<int, int> Counts() {
        int left = -1, right = -1;
        EXPECT_EQ(S_OK, impl->GetNbGaps(&left, &right));
        return {left, right};
    }
    // The gaps read back of one line (1 or 2), as pairs of points, and the status of the reading.
    struct ReadGaps {
        HRESULT status = E_FAIL;
        std::vector<std::pair<KyrMathPoint2D, KyrMathPoint2D>> left, right;
    };
    ReadGaps Read() {
        ReadGaps read;
        int leftCount = -1, rightCount = -1;
        double *left = nullptr, *right = nullptr;
        read.status = impl->GetGaps(&leftCount, &left, &rightCount, &right);
        auto take = [](int count, const double* points, auto& out) {
            for (int k = 0; k < count; ++k)
                out.emplace_back(KyrMathPoint2D(points[4 * k], points[4 * k + 1]),
                                 KyrMathPoint2D(points[4 * k + 2], points[4 * k + 3]));
        };
        take(leftCount, left, read.left);
        take(rightCount, right, read.right);
        delete[] left;
        delete[] right;
        return read;
    }
    // A stored double of a gap list (slot from 1).
    double GapDouble(const char* block, int slot) { return Lines(block)->GetDouble(slot); }
    void StoreCount(const char* block, int count) {
        if (!dimension.linesEarly->HasBlock(block)) {
            ASSERT_TRUE(SUCCEEDED(dimension.linesEarly->CreateBlock("BasicEasy", block, 1024, 1, 0)));
        }
        Lines(block)->SetInt(count, ExtensionLineGapBlock.NbGap().SlotIndex);
    }

    // Makes the fixture's dimension a new distance, member of a new dimension system of the type (-1: none
    // written).
    void NewMemberOfSystem(int type) {
        StoredSystemMembers::Attach();
        system = drawing.Instanciate("DrwDimSystem");
        dimension = DimensionBuilder::NewDimension(drawing, false);
        ASSERT_EQ(S_OK, StoredSystemMembers::SetMembers(system.get(), {dimension.feature.get()}));
        if (type >= 0) {
            ASSERT_EQ(S_OK, StoredSystemMembers::SetType(system.get(), type));
        }
        ASSERT_NO_FATAL_FAILURE(Bind());
        SetDimType(0);
    }

    KyrIDrwDimExtensionLine_var extension;
    KyrIDrwDimExtensionLineLinear_var linear;
    KyrDrwDimExtensionLine* impl = nullptr;
    KyrISpecObject_var system;
};

// Points compared to a micrometre.
#define EXPECT_POINT_NEAR(expected, actual)                    \
    do {                                                       \
        EXPECT_NEAR((expected).GetX(), (actual).GetX(), 1e-9); \
        EXPECT_NEAR((expected).GetY(), (actual).GetY(), 1e-9); \
    } while (0)
