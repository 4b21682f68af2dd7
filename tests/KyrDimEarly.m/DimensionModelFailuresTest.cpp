// What the model answers when an early object or a block is missing, or a slot was never written.
#include "DimensionModelFixture.h"

class DimensionModelWithoutEarlyTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        feature = DimensionBuilder::NewBareDimension();
        model = KyrIAnnDimensionModel_var(feature.get());
        ASSERT_TRUE(model != nullptr);
        ClearChecks();
    }
    void TearDown() override {
        model = nullptr;
        feature = nullptr;
        VelmoraTest::TearDown();
    }
    void ExpectOneModelReport(const char* kind) {
        const std::vector<CheckReport> checks = Checks();
        ASSERT_EQ(1u, checks.size());
        EXPECT_EQ(kind, checks[0].kind);
        EXPECT_EQ(kModelSource, checks[0].source);
        ClearChecks();
    }
    KyrISpecObject_var feature;
    KyrIAnnDimensionModel_var model;
};

TEST_F(DimensionModelWithoutEarlyTest, EveryOperationAnswersUnexpectedWithOneReport) {
    for (const ExpectedAttribute& row : ExpectedAttributes()) {
        SCOPED_TRACE(std::string(row.structure) + "." + row.attribute);
        ModelValue value = Sentinel(row.kind);
        EXPECT_EQ(E_UNEXPECTED, row.access.call(model, true, value, 1, 0));
        // The constraint's output is written on every path, null here; every other output is left untouched.
        if (row.kind == kLink)
            EXPECT_EQ(nullptr, std::get<KyrBaseUnknown*>(value));
        else
            EXPECT_EQ(Sentinel(row.kind), value);
        ExpectOneModelReport(KYR_CHECK_ON_POINTER);

        ModelValue in = Sentinel(row.kind);
        if (row.kind == kLink || row.kind == kComponent) in = static_cast<KyrBaseUnknown*>(feature.get());
        EXPECT_EQ(E_UNEXPECTED, row.access.call(model, false, in, 1, 0));
        ExpectOneModelReport(KYR_CHECK_ON_POINTER);
    }
    unsigned char cumulated = 9;
    EXPECT_EQ(E_UNEXPECTED, model->GetCumulate(cumulated));
    EXPECT_EQ(9, cumulated);
    ExpectOneModelReport(KYR_CHECK_ON_POINTER);
    EXPECT_EQ(E_UNEXPECTED, model->SetCumulate(1));
    ExpectOneModelReport(KYR_CHECK_ON_POINTER);
    EXPECT_EQ(E_INVALIDARG, model->SetCumulate(0));
    ExpectOneModelReport(KYR_CHECK_BOOL_IS_FALSE);
    EXPECT_EQ(nullptr, model->GetDimensionEarly());
    ExpectOneModelReport(KYR_CHECK_ON_POINTER);
    EXPECT_EQ(nullptr, model->GetValueEarly());
    ExpectOneModelReport(KYR_CHECK_ON_POINTER);
    EXPECT_EQ(nullptr, model->GetLinesEarly());
    ExpectOneModelReport(KYR_CHECK_ON_POINTER);
}

TEST_F(DimensionModelTest, SlotNeverWrittenReadsAsNoValue) {
    int type = -7;
    EXPECT_EQ(S_FALSE, model->GetDimType(type));
    EXPECT_EQ(-7, type);
    double x = -7.5;
    EXPECT_EQ(S_FALSE, model->GetDecimalValue(x));
    EXPECT_EQ(-7.5, x);
    KyrUnicodeString police("untouched");
    EXPECT_EQ(S_FALSE, model->GetPoliceName(police, 1));
    EXPECT_EQ(KyrUnicodeString("untouched"), police);
    EXPECT_TRUE(Checks().empty());
}

// A Get on a block the early object lacks answers S_FALSE and leaves its output alone, even right after a Get
// that selected another block holding a value in the same slot.
TEST_F(DimensionModelTest, GetOnAMissingBlockNeverReadsAnotherBlock) {
    ASSERT_EQ(S_OK, model->SetLowerValue(0.5, 1));
    ASSERT_EQ(S_OK, model->SetPrecision(0.01, 1));
    ASSERT_EQ(S_OK, model->SetSymbol1(3));
    struct Case {
        const char* name;
        std::function<HRESULT()> primer;
        std::function<HRESULT(double&)> missing;
    };
    const Case cases[] = {
        {"dual tolerance after main tolerance",
         [&] {
             double v;
             return model->GetLowerValue(v, 1);
         },
         [&](double& v) { return model->GetLowerValue(v, 0); }},
        {"dual precision after main precision",
         [&] {
             double v;
             return model->GetPrecision(v, 1);
         },
         [&](double& v) { return model->GetPrecision(v, 0); }},
        {"foreshortened angle after dimension line",
         [&] {
             int v;
             return model->GetSymbol1(v);
         },
         [&](double& v) { return model->GetFShortLineAngle(v); }},
        {"right gap points",
         [&] {
             int v;
             return model->GetSymbol1(v);
         },
         [&](double& v) { return model->GetGapPointList(v, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(S_OK, c.primer());
        double out = -7.5;
        EXPECT_EQ(S_FALSE, c.missing(out));
        EXPECT_EQ(-7.5, out);
    }
    KyrUnicodeString text("untouched");
    EXPECT_EQ(S_FALSE, model->GetTexts(text, 0, 0));
    EXPECT_EQ(KyrUnicodeString("untouched"), text);
    EXPECT_TRUE(Checks().empty());
}

// A Set on a block the early object lacks reports, answers E_UNEXPECTED and writes nothing, neither into a new
// block nor into the block a Get made current just before.
TEST_F(DimensionModelTest, SetOnAMissingBlockWritesNothing) {
    struct Case {
        const char* name;
        std::function<void()> primer;
        std::function<HRESULT()> set;
        const char* missingBlock;
        const char* primedBlock;
        int kindCode;
        int slot;
    };
    double d;
    int i;
    unsigned char o;
    const Case cases[] = {
        {"dual tolerance", [&] { model->GetLowerValue(d, 1); }, [&] { return model->SetLowerValue(0.5, 0); },
         "DimTolDual", "DimTolMain", 7, 1},
        {"dual text", [&] { model->GetPrecision(d, 1); }, [&] { return model->SetTexts("dual", 3, 0); },
         "DimValCompDual", "DimValCompMain", 18, 5},
        {"foreshortened line", [&] { model->GetSymbol1(i); }, [&] { return model->SetSymbolScale(2.0); }, "FShortLine",
         "DimLine", 7, 2},
        {"funnel", [&] { model->GetSymbol1(i); }, [&] { return model->SetFunnelMode(1); }, "Funnel", "DimLine", 28, 1},
        {"chamfer format", [&] { model->GetValueOrientation(o); }, [&] { return model->SetMainUnit(1); },
         "DimValChfFmt", "DimValStyle", 10, 1},
        {"cumulated zero display", [&] { model->GetVersion(i); }, [&] { return model->SetZeroDisplay(1); }, "DimCumul",
         "DimStyle", 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.primer();
        EXPECT_EQ(E_UNEXPECTED, c.set());
        const std::vector<CheckReport> checks = Checks();
        ASSERT_EQ(1u, checks.size());
        EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, checks[0].kind);
        EXPECT_EQ(kModelSource, checks[0].source);
        ClearChecks();
        KyrIEarlySpec* early = EarlyHolding(c.missingBlock);
        EXPECT_FALSE(early->HasBlock(c.missingBlock));
        ASSERT_TRUE(SUCCEEDED(early->SelectBlock(c.primedBlock)));
        EXPECT_FALSE(early->IsValuated(c.kindCode, c.slot));
    }
}

// The model is bound when the host makes it: each early object it cannot find is reported once, then.
TEST_F(VelmoraTest, ModelOfADimensionWithoutEarlyObjectsReportsEachMissingOne) {
    KyrISpecObject_var bare = DimensionBuilder::NewBareDimension();
    ClearChecks();
    KyrIAnnDimensionModel_var model(bare.get());
    ASSERT_TRUE(model != nullptr);
    const std::vector<CheckReport> checks = Checks();
    ASSERT_EQ(3u, checks.size());
    for (const CheckReport& check : checks) EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, "", kModelSource}), check);
    ClearChecks();
    KyrIAnnDimensionModel_var again(bare.get());
    EXPECT_TRUE(Checks().empty());
}

// An element index outside the attribute's slots is refused: it would read or overwrite a neighbour
// (ScoringDescription element 3 is Orientation, Texts element 8 is past the block's strings).
TEST_F(DimensionModelTest, ElementIndexOutsideTheAttributeIsRefused) {
    struct Case {
        const char* name;
        std::function<HRESULT()> get;
        std::function<HRESULT()> set;
    };
    unsigned char octet = 77;
    KyrUnicodeString text("untouched");
    const Case cases[] = {
        {"scoring 3", [&] { return model->GetScoringDescription(octet, 3); },
         [&] { return model->SetScoringDescription(9, 3); }},
        {"scoring -1", [&] { return model->GetScoringDescription(octet, -1); },
         [&] { return model->SetScoringDescription(9, -1); }},
        {"frame 3", [&] { return model->GetFrameDescription(octet, 3); },
         [&] { return model->SetFrameDescription(9, 3); }},
        {"texts 8", [&] { return model->GetTexts(text, 8, 1); }, [&] { return model->SetTexts("x", 8, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& call : {c.get, c.set}) {
            ClearChecks();
            EXPECT_EQ(E_INVALIDARG, call());
            const std::vector<CheckReport> checks = Checks();
            ASSERT_EQ(1u, checks.size());
            EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, checks[0].kind);
            EXPECT_EQ(kModelSource, checks[0].source);
        }
    }
    EXPECT_EQ(77, octet);
    EXPECT_EQ(KyrUnicodeString("untouched"), text);
    KyrIEarlySpec* value = dimension.valueEarly;
    ASSERT_TRUE(SUCCEEDED(value->SelectBlock("DimValStyle")));
    for (int slot = 0; slot <= 12; ++slot) EXPECT_FALSE(value->IsValuated(10, slot)) << "octet " << slot;
    ASSERT_TRUE(SUCCEEDED(value->SelectBlock("DimValCompMain")));
    EXPECT_FALSE(value->IsValuated(18, 10));
}

// Before anything is written, every Get finds no value: S_FALSE with its output left as it was. The exceptions
// are the two component slots the factory fills, the constraint (its output is null on every path) and the texts
// (an absent text is a success of its own, reading the host's empty string).
TEST_F(DimensionModelTest, EveryGetOfAnEmptySlotLeavesItsOutput) {
    DimensionBuilder::CreateAllBlocks(dimension);
    for (const ExpectedAttribute& row : ExpectedAttributes()) {
        if (row.kind == kComponent) continue;
        for (int main : {1, 0}) {
            if (!main && !row.otherBlock) continue;
            for (int index = 0; index < row.count; ++index) {
                SCOPED_TRACE(std::string(row.structure) + "." + row.attribute + (main ? "" : " (second block)") +
                             " element " + std::to_string(index));
                ModelValue value = Sentinel(row.kind);
                const HRESULT hr = row.access.call(model, true, value, static_cast<unsigned char>(main), index);
                if (row.kind == kLink) {
                    EXPECT_EQ(S_FALSE, hr);
                    EXPECT_EQ(nullptr, std::get<KyrBaseUnknown*>(value));
                } else if (row.count == 8 && row.kind == kString) {
                    EXPECT_EQ(0x00040202, hr);
                    EXPECT_EQ(ModelValue(KyrUnicodeString("")), value);
                } else {
                    EXPECT_EQ(S_FALSE, hr);
                    EXPECT_EQ(Sentinel(row.kind), value);
                }
            }
        }
    }
    EXPECT_TRUE(Checks().empty());
}
