// A dimension in a drawing and its dimension line, reached the way a host reaches it: from the dimension's lines
// early object, on the library's own dimension object and model. The stored data are read and written straight
// in the early blocks, to see what the line keeps.
#pragma once
#include "KyrDimEarlyAttrTable.h"
#include "DimensionLineTestAccess.h"
#include "EarlyBlockAccess.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionFixture.h"

class DimensionLineFixture : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        line = KyrIDrwDimDimensionLine_var(dimension.linesEarly.get());
        ASSERT_TRUE(line);
        impl = dynamic_cast<KyrDrwDimDimensionLine*>(line.get());
        ASSERT_TRUE(impl != nullptr);
        SetDimType(0);  // a distance
    }
    void TearDown() override {
        impl = nullptr;
        line = nullptr;
        TestDimensionFixture::TearDown();
    }

    void StoreWord(int word) { Dimension("DimStyle")->SetInt(word, DimensionStyleBlock.RepMode().SlotIndex); }
    int StoredWord() { return Dimension("DimStyle")->GetInt(DimensionStyleBlock.RepMode().SlotIndex); }

    KyrIDrwDimDimensionLine_var line;
    KyrDrwDimDimensionLine* impl = nullptr;
};
