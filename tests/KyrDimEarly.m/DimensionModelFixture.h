// A dimension dressed with its early objects, and its model as a host obtains it: by querying the feature.
#pragma once
#include <cstring>
#include <string>

#include "DimensionBuilder.h"
#include "ExpectedAttributes.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrInternalCheck.h"
#include "VelmoraTest.h"

inline const char* const kModelSource = "Velmora\\KyrDimEarly.m\\src\\KyrEDrwDimensionAnnDimensionModel";

class DimensionModelTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        dimension = DimensionBuilder::NewDimension();
        model = KyrIAnnDimensionModel_var(dimension.feature.get());
        ASSERT_TRUE(model != nullptr);
        ClearChecks();
    }
    void TearDown() override {
        model = nullptr;
        dimension = TestDimension();
        VelmoraTest::TearDown();
    }

    // The early object that holds a block.
    KyrIEarlySpec* EarlyHolding(const std::string& block) const {
        for (const char* name : DimensionBuilder::DimensionBlocks())
            if (block == name) return dimension.dimensionEarly;
        for (const char* name : DimensionBuilder::LinesBlocks())
            if (block == name) return dimension.linesEarly;
        return dimension.valueEarly;
    }

    TestDimension dimension;
    KyrIAnnDimensionModel_var model;
};

// Host attribute-kind code of the slot test of a value kind.
inline int KindCode(ValueKind kind) {
    switch (kind) {
        case kInt:
            return 28;
        case kDouble:
            return 7;
        case kString:
            return 18;
        case kLink:
            return 23;
        case kComponent:
            return 26;
        case kOctet:
            return 10;
    }
    return 0;
}

// A value no operation writes, to see that an output was left untouched.
inline ModelValue Sentinel(ValueKind kind) {
    switch (kind) {
        case kInt:
            return -7;
        case kDouble:
            return -7.5;
        case kOctet:
            return static_cast<unsigned char>(77);
        case kString:
            return KyrUnicodeString("untouched");
        default:
            return reinterpret_cast<KyrBaseUnknown*>(0x10);
    }
}
