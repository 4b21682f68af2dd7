// The dimension object of a dimension in a drawing, with the settings its rules read written straight in the
// early blocks: the type, the representation of its line, the symmetry mode, the cumulation, the
// foreshortening, the end symbols of a diameter and the representation type of a chamfer. A dimension made
// after Hide answers no interface of that kind.
#pragma once
#include "DimensionObjectFixture.h"
#include "KyrDictionary.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrInternalCheck.h"

class DimensionObjectTest : public DimensionObjectFixture {
protected:
    static constexpr const char* kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimension";

    void SetUp() override {
        DimensionObjectFixture::SetUp();
        ClearChecks();
    }

    void SetRepresentation(int representation) {
        Lines("DimLine")->SetOctet(representation, DimensionLineBlock.Representation().SlotIndex);
    }
    void SetStyleOctet(const KyrDimEarlyAttrDescriptor& attribute, int value) {
        Dimension("DimStyle")->SetOctet(value, attribute.SlotIndex);
    }
    void SetSymmetry(int mode) { SetStyleOctet(DimensionStyleBlock.SymmetryMode(), mode); }
    bool StyleValued(const KyrDimEarlyAttrDescriptor& attribute) {
        return Dimension("DimStyle")->IsValuated(KyrSpecKindEarlyOctet, attribute.SlotIndex);
    }
    int StyleOctet(const KyrDimEarlyAttrDescriptor& attribute) {
        return Dimension("DimStyle")->GetOctet(attribute.SlotIndex);
    }
    void MakeCumulated() { ASSERT_EQ(S_OK, KyrIAnnDimensionModel_var(dimension.feature.get())->SetCumulate(1)); }
    void MakeForeshortened() {
        ASSERT_TRUE(SUCCEEDED(dimension.linesEarly->CreateBlock("BasicEasy", "FShortLine", 1024, 1, 0)));
    }
    // The end symbols of a diameter: 1 or 2.
    void SetDiameterSymbols(int count) {
        Dimension("DimInst")->SetOctet(count == 1 ? 1 : 0, DimensionInstanceBlock.DiameterOneSymbol().SlotIndex);
    }
    void SetChamferRepType(int type) {
        Dimension("DimStyle")->SetInt(type, DimensionStyleBlock.ChamferRepType().SlotIndex);
    }
    // Empties the component slot of the dimension line.
    void RemoveLines() {
        Dimension("DimInst")->SetComponent(nullptr, DimensionInstanceBlock.DimensionLines().SlotIndex, 0, 0);
    }

    // Dimensions made from now on answer no interface iid (their dictionary entry answers null).
    static void Hide(const KyrIID& iid) {
        ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                            "DrwDimension", iid, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
                            [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    }
    // The dimension object of a new dimension of the drawing; ClearChecks follows.
    KyrIDrwDimDimension_var NewObject() {
        other = DimensionBuilder::NewDimension(drawing);
        KyrIDrwDimDimension_var made(other.feature.get());
        ClearChecks();
        return made;
    }

    // This file's reports since the last ClearChecks, in order (the attribute model reports for itself too).
    std::vector<CheckReport> OwnReports() {
        std::vector<CheckReport> own;
        for (const CheckReport& report : Checks())
            if (report.source == kSource) own.push_back(report);
        return own;
    }
    // This file made count reports since the last ClearChecks, each of that kind.
    ::testing::AssertionResult OnlyReports(const char* kind, size_t count) {
        std::vector<CheckReport> reports = OwnReports();
        bool same = reports.size() == count;
        for (const CheckReport& report : reports) same = same && report.kind == kind;
        if (same) return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << reports.size() << " reports, " << count << " expected:";
        for (const CheckReport& report : reports) failure << " " << report;
        return failure;
    }

    TestDimension other;
};
