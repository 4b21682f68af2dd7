// The line-up of a system as the owner of its layout engine: built from the stored settings on first need, kept,
// dropped on reset; the system interfaces of each type, answered by systems of that type alone, and the type
// preconditions.
#include "DimSystemLayoutFixture.h"
#include "KyrAnnDimSystPreConds.h"
#include "KyrIDrwChainedDimSystem.h"
#include "KyrIDrwCumulatedDimSystem.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFunnel.h"

class DimSystemLineUpOwner : public DimSystemLayoutFixture {};

TEST_F(DimSystemLineUpOwner, ABasicSystemOrOneWithoutMembersHasNoEngine) {
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5);
    KyrISpecObject_var basic = SystemOf(0, {a.get()});
    KyrISpecObject_var empty = NewSystem(2);
    for (KyrBaseUnknown* system : {basic.get(), empty.get()}) {
        KyrIDrwDimLineUp_var lineUp = LineUpOf(system);
        ASSERT_TRUE(lineUp);
        EXPECT_EQ(E_FAIL, lineUp->LineUp(0));
        EXPECT_EQ(E_FAIL, lineUp->AlignValues());
        KyrMathPoint2D at(7, 7);
        EXPECT_EQ(E_FAIL, lineUp->GetBaseValuePosition(at));
        EXPECT_EQ(KyrMathPoint2D(0, 0), at);
        EXPECT_EQ(E_FAIL, lineUp->AddFunnel(1));
        EXPECT_EQ(E_FAIL, lineUp->SetOffset(4.0));
        EXPECT_EQ(E_FAIL, lineUp->SetOffsetMode(1));
        EXPECT_EQ(E_FAIL, lineUp->SetValueAlignmentData(1, 0.0));
        KyrBaseUnknown* base = nullptr;
        EXPECT_EQ(E_FAIL, lineUp->GetBaseDimension(&base));
        EXPECT_EQ(nullptr, base);
        EXPECT_EQ(S_OK, lineUp->ResetEngine());
    }
    EXPECT_EQ(E_FAIL, LineUpOf(basic.get())->RemoveDimension(a.get()));
}

TEST_F(DimSystemLineUpOwner, AResetEngineIsRebuiltFromTheStoredSettings) {
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 10);
    KyrISpecObject_var system = SystemOf(2, {a.get(), b.get()});
    KyrIDrwDimLineUp_var lineUp = LineUpOf(system.get());
    // Given to the engine only: the stored gap (never written: 10) comes back with a new engine.
    ASSERT_EQ(S_OK, lineUp->SetOffset(4.0));
    ASSERT_EQ(S_OK, lineUp->LineUp(0));
    EXPECT_NEAR(7.0, LineY(b.get()), 1e-9);
    ASSERT_EQ(S_OK, lineUp->ResetEngine());
    ASSERT_EQ(S_OK, lineUp->LineUp(0));
    EXPECT_NEAR(10.0, LineY(b.get()), 1e-9);
    // A stored gap and offset mode are what a new engine starts from.
    KyrIDrwDimSystemMdl_var model(system.get());
    ASSERT_EQ(S_OK, model->SetPositioningGap(12.0));
    ASSERT_EQ(S_OK, lineUp->ResetEngine());
    ASSERT_EQ(S_OK, lineUp->LineUp(0));
    EXPECT_NEAR(11.0, LineY(b.get()), 1e-9);
    ASSERT_EQ(S_OK, model->SetOffsetMode(0));
    ASSERT_EQ(S_OK, lineUp->ResetEngine());
    KyrIDrwDimDimension_var(b.get())->MoveDimLine(KyrMathPoint2D(10, 30), 1);
    ASSERT_EQ(S_OK, lineUp->LineUp(0));
    EXPECT_NEAR(30.0, LineY(b.get()), 1e-9);
    // The base member and its value's position.
    KyrBaseUnknown* base = nullptr;
    ASSERT_EQ(S_OK, lineUp->GetBaseDimension(&base));
    ASSERT_NE(nullptr, base);
    EXPECT_EQ(a->GetImpl(), base->GetImpl());
    base->Release();
    KyrMathPoint2D at;
    ASSERT_EQ(S_OK, lineUp->GetBaseValuePosition(at));
    EXPECT_EQ(ValueAt(a.get()), at);
}

TEST_F(DimSystemLineUpOwner, AlignmentDataRightAfterABuildAreTheStoredOnes) {
    KyrISpecObject_var a = BuiltDistance(0, 40, -10, 5), b = BuiltDistance(0, 60, -10, 10);
    KyrISpecObject_var system = SystemOf(2, {a.get(), b.get()});
    KyrIDrwDimLineUp_var lineUp = LineUpOf(system.get());
    ASSERT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->SetValueAlignment(1));
    ASSERT_EQ(S_OK, lineUp->ResetEngine());
    // The new engine reads alignment 1: the data given now are ignored, the value's box is centred (its point
    // keeps its offset from the box centre).
    ASSERT_EQ(S_OK, lineUp->SetValueAlignmentData(3, 20.0));
    KyrMathPoint2D before = ValueAt(b.get()), centre = BoxCentre(b.get());
    ASSERT_EQ(S_OK, lineUp->AlignValues());
    EXPECT_NEAR(before.GetX() + 30.0 - centre.GetX(), ValueAt(b.get()).GetX(), 1e-9);
    // Given to an engine that exists, they are used: the box goes 20 paper units (10 here) from the far end.
    ASSERT_EQ(S_OK, lineUp->SetValueAlignmentData(3, 20.0));
    before = ValueAt(b.get());
    centre = BoxCentre(b.get());
    ASSERT_EQ(S_OK, lineUp->AlignValues());
    EXPECT_NEAR(before.GetX() + 60.0 - 10.0 - BoxLength(b.get()) / 2 - centre.GetX(), ValueAt(b.get()).GetX(), 1e-9);
}

TEST_F(DimSystemLineUpOwner, ADimensionAddedTwiceLeavesNoOtherMemberOutOfTheLayout) {
    // The stored list already holds b, not as its last member: the engine is built without b, not without c.
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 40),
                       c = BuiltDistance(0, 45, -10, 60);
    KyrISpecObject_var system = SystemOf(0, {a.get(), b.get(), c.get()});
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
    ASSERT_EQ(S_OK, LineUpOf(system.get())->AddDimension(b.get(), 0));
    EXPECT_NEAR(5.0, LineY(a.get()), 1e-9);
    EXPECT_NEAR(10.0, LineY(b.get()), 1e-9);
    EXPECT_NEAR(15.0, LineY(c.get()), 1e-9);
}

TEST_F(DimSystemLineUpOwner, RemovingFromASystemWithoutEngineLinesTheOthersUp) {
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 40),
                       c = BuiltDistance(0, 45, -10, 60);
    KyrISpecObject_var system = SystemOf(0, {a.get(), b.get(), c.get()});
    KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(2);
    // The member is already out of the stored list: the engine takes it in to know what to remove.
    ASSERT_EQ(S_OK, KyrIDrwDimSystem_var(system.get())->RemoveDimension(b.get()));
    EXPECT_NEAR(40.0, LineY(b.get()), 1e-9);
    EXPECT_NEAR(10.0, LineY(c.get()), 1e-9);
}

TEST_F(DimSystemLineUpOwner, EachSystemAnswersItsOwnTypesInterfaceAndPrecondition) {
    for (int type = 0; type <= 4; ++type) {
        SCOPED_TRACE(type);
        KyrISpecObject_var system = NewSystem(type);
        EXPECT_EQ(type == 1, KyrIDrwChainedDimSystem_var(system.get()) != nullptr);
        EXPECT_EQ(type == 2, KyrIDrwStackedDimSystem_var(system.get()) != nullptr);
        EXPECT_EQ(type == 3, KyrIDrwCumulatedDimSystem_var(system.get()) != nullptr);
        EXPECT_EQ(type == 1 ? 1 : 0, KyrAnnChainedDimSystPreCond(system.get()));
        EXPECT_EQ(type == 2 ? 1 : 0, KyrAnnStackedDimSystPreCond(system.get()));
        EXPECT_EQ(type == 3 ? 1 : 0, KyrAnnCumulatedDimSystPreCond(system.get()));
    }
    KyrISpecObject_var dimension = NewDimension(0);
    for (auto* condition :
         {&KyrAnnChainedDimSystPreCond, &KyrAnnStackedDimSystPreCond, &KyrAnnCumulatedDimSystPreCond}) {
        EXPECT_EQ(0, condition(nullptr));
        EXPECT_EQ(0, condition(dimension.get()));
    }
}

TEST_F(DimSystemLineUpOwner, TheTypeInterfacesStoreAndForward) {
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 30, -10, 10);
    KyrISpecObject_var stackedSystem = SystemOf(2, {a.get(), b.get()});
    KyrIDrwStackedDimSystem_var stacked(stackedSystem.get());
    double gap = 0.0;
    EXPECT_EQ(S_FALSE, stacked->GetGap(gap));
    ASSERT_EQ(S_OK, stacked->SetGap(6.0));
    EXPECT_EQ(S_OK, stacked->GetGap(gap));
    EXPECT_EQ(6.0, gap);
    EXPECT_NEAR(8.0, LineY(b.get()), 1e-9);
    ASSERT_EQ(S_OK, stacked->SetValueOffset(2.5));
    double offset = 0.0;
    EXPECT_EQ(S_OK, KyrIDrwDimSystemPro_var(stackedSystem.get())->GetValueOffset(offset));
    EXPECT_EQ(2.5, offset);
    unsigned char flag = 0;
    ASSERT_EQ(S_OK, stacked->SetFunnelMode(1));
    EXPECT_EQ(S_OK, stacked->GetFunnelMode(flag));
    EXPECT_EQ(1, flag);

    KyrISpecObject_var cumulatedSystem = NewSystem(3);
    KyrIDrwCumulatedDimSystem_var cumulated(cumulatedSystem.get());
    ASSERT_TRUE(cumulated);
    int alignment = 0;
    // Without members there is no layout to update: the value is stored, the status tells the line-up failed.
    EXPECT_TRUE(FAILED(cumulated->SetValueAlignment(5)));
    EXPECT_EQ(S_OK, cumulated->GetValueAlignment(alignment));
    EXPECT_EQ(5, alignment);

    KyrISpecObject_var chainedSystem = NewSystem(1);
    KyrIDrwChainedDimSystem_var chained(chainedSystem.get());
    ASSERT_TRUE(chained);
    int symbol = -1;
    EXPECT_EQ(S_FALSE, chained->GetInnerSymbol(symbol));
    EXPECT_EQ(0, symbol);
    ASSERT_EQ(S_OK, chained->SetInnerSymbol(3));
    EXPECT_EQ(S_OK, chained->GetInnerSymbol(symbol));
    EXPECT_EQ(3, symbol);
    EXPECT_EQ("Modify", KyrAnnModelToolbox::Dispatched().back().kind);
}

TEST_F(DimSystemLineUpOwner, AStoredGapThatIsNotANumberGivesTheDefaultStep) {
    KyrISpecObject_var a = BuiltDistance(0, 20, -10, 5), b = BuiltDistance(0, 3, -10, 10);
    KyrISpecObject_var system = SystemOf(2, {a.get(), b.get()});
    KyrISpecAttrAccess_var access(system.get());
    access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningGap(), std::nan(""));
    KyrIDrwDimSystemMdl_var model(system.get());
    ASSERT_EQ(S_OK, model->SetFunnelMode(1));
    ASSERT_EQ(S_OK, model->SetOffsetMode(1));
    KyrIDrwDimLineUp_var lineUp = LineUpOf(system.get());
    ASSERT_EQ(S_OK, lineUp->ResetEngine());
    KyrIDrwDimDimension_var(a.get())->MoveDimLine(KyrMathPoint2D(10, 30), 1);
    ASSERT_EQ(S_OK, lineUp->LineUp(0));
    // Ordered by length, the short member first (taken in at 5): the long one a step of 10 (5 here) above it.
    EXPECT_NEAR(5.0, LineY(b.get()), 1e-9);
    EXPECT_NEAR(10.0, LineY(a.get()), 1e-9);
    ASSERT_EQ(S_OK, lineUp->AlignValues());
    // The funnel heights grow by the step: none is written that is not a number.
    for (KyrBaseUnknown* member : {a.get(), b.get()}) {
        KyrIDrwDimExtensionLineLinear_var extension(KyrIDrwDimDimension_var(member)->GetExtensionLine().get());
        if (extension && extension->HasFunnel()) {
            EXPECT_TRUE(std::isfinite(extension->GetFunnel()->GetHeight()));
        }
    }
    EXPECT_EQ(E_INVALIDARG, lineUp->SetOffset(std::nan("")));
}
