// The dimension model of a dimension in a drawing, with the stored data it reads and writes reached straight in
// the early blocks and the feature's attributes.
#pragma once
#include "DimensionObjectFixture.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

class DimensionModelTest : public DimensionObjectFixture {
protected:
    static constexpr int kOctet = KyrSpecKindEarlyOctet;
    static constexpr int kInt = KyrSpecKindInteger;

    // The reports of the dimension model since the last ClearChecks.
    int ModelReports() const {
        int count = 0;
        for (const CheckReport& report : Checks())
            if (report.source == "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl") ++count;
        return count;
    }
    // Whether the dimension model reported the detail.
    bool ModelReported(const char* detail) const {
        for (const CheckReport& report : Checks())
            if (report.source == "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl" && report.detail == detail)
                return true;
        return false;
    }

    KyrDrwDimDimensionMdl* Impl() const { return dynamic_cast<KyrDrwDimDimensionMdl*>(model.get()); }

    // "DimStyle" of the dimension early object.
    KyrIEarlySpec* Style() { return Dimension("DimStyle"); }
    bool StyleValued(int kind, int slot) { return Style()->IsValuated(kind, slot) != 0; }

    // The feature's "NbLimitingElt": defined with the value, or left out.
    void SetRecordedCount(int count) {
        KyrAdopt(dimension.feature->AddAttribute("NbLimitingElt", KyrSpecKindInteger));
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
        ASSERT_TRUE(key);
        access->SetInteger(key, count);
    }
    bool HasRecordedCount() {
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
        return key != nullptr;
    }
    int RecordedCount() {
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
        return key ? access->GetInteger(key) : -1;
    }
    static KyrISpecAttrKey* LimitingKey() { return KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts(); }
    static KyrISpecAttrKey* SectorKey() { return KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector(); }
};
