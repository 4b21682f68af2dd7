// The dimension model of a dimension in a drawing, with the stored data it reads and writes reached straight in
// the early blocks and the feature's attributes.
#pragma once
#include "CCPTestDoubles.h"
#include "DimensionObjectFixture.h"
#include "KyrError.h"
#include "KyrIBuild.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

// The build of a dimension feature: counted, and raising a host error when asked.
class CountedDimensionBuild : public KyrIBuild {
public:
    HRESULT Build() override {
        ++builds;
        if (raise) KyrError::ThrowSmartPtr(new KyrError("build failed"));
        return S_OK;
    }
    int builds = 0;
    bool raise = false;
};

class DrwDimensionModelTest : public DimensionObjectFixture {
protected:
    static constexpr int kOctet = KyrSpecKindEarlyOctet;
    static constexpr int kInt = KyrSpecKindInteger;

    // Makes the dimensions of the session build through a CountedDimensionBuild; the fixture dimension's (null when the
    // attachment is refused).
    CountedDimensionBuild* AttachBuild() {
        // In place of the dimension feature's own build, to count the builds.
        if (FAILED((ccp::Attach<KyrIBuild, CountedDimensionBuild>("DrwDimension", true)))) return nullptr;
        return BuildOf(dimension.feature.get());
    }
    static CountedDimensionBuild* BuildOf(KyrBaseUnknown* feature) {
        return ccp::Double<KyrIBuild, CountedDimensionBuild>(feature);
    }

    // The model of a dimension feature without early objects; the reports of its making are cleared.
    KyrIDrwDimDimensionMdl_var BareModel() {
        bare = DimensionBuilder::NewBareDimension();
        KyrIDrwDimDimensionMdl_var bareModel(bare.get());
        ClearChecks();
        return bareModel;
    }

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
    KyrISpecObject_var bare;

    static KyrISpecAttrKey* SectorKey() { return KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector(); }
};
