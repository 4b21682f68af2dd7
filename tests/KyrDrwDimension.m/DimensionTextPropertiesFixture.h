// A dimension of a drawing with a standard, its text properties as the host reaches them, the dress-up and texts
// of its main value and, once added, the dress-up of its dual value.
#pragma once
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwTextProperties.h"
#include "ValueFixture.h"

class DimensionTextProperties : public ValueTest {
protected:
    void SetUp() override {
        ValueTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeDimension());
        properties = KyrIDrwTextProperties_var(dimension.feature.get());
        ASSERT_TRUE(properties);
        main = value->GetMainComponent()->GetDressUp();
        texts = value->GetMainComponent()->GetText();
        ASSERT_TRUE(main && texts);
    }
    void TearDown() override {
        properties = nullptr;
        main = dual = nullptr;
        texts = nullptr;
        ValueTest::TearDown();
    }
    void AddDualValue() {
        DimensionBuilder::CreateAllBlocks(dimension);
        dual = value->GetDualComponent()->GetDressUp();
        ASSERT_TRUE(dual);
    }
    bool Stored(const char* block, int kind, const KyrDimEarlyAttrDescriptor& attribute) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->IsValuated(kind, attribute.SlotIndex);
    }

    KyrIDrwTextProperties_var properties;
    KyrIDrwDimDressUp_var main, dual;
    KyrIDrwDimText_var texts;
};
