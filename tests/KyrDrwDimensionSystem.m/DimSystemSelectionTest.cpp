// One more member from a selection: the selection's kind, and a selection that gives no element to dimension.
#include "DimSystemFixture.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrInternalCheck.h"

class DimSystemSelection : public DimSystemFixture {};

TEST_F(DimSystemSelection, ASelectionOfNoKnownGeometryMakesNothing) {
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var first = NewDimension(0);
    ASSERT_EQ(S_OK, Take(system.get(), first.get()));
    KyrIDrwDimSystemMdl_var model(system.get());
    KyrIAnn2DPresentationContext_var context;
    ASSERT_TRUE(SUCCEEDED(KyrAnnModelToolbox::Get2DPresentationContext(system.get(), context)));
    // A text is no geometry a connector can be made on.
    KyrISpecObject_var text = drawing->Instanciate("DfDrwText");
    const KyrMathPoint2D pick(10.0, 20.0);
    KyrAnn3D2DSelection selection(context.get(), text.get(), &pick, 0, KyrAnnConfiguration::Default);
    selection.SetGeometry(text.get());
    ClearChecks();
    KyrBaseUnknown* created = nullptr;
    EXPECT_EQ(E_FAIL, model->AddDimensionFromSelection(&selection, &created, 0, 1));
    EXPECT_EQ(nullptr, created);
    EXPECT_EQ(1u, Members(system.get()).size());
    bool reported = false;
    for (const CheckReport& check : Checks()) reported |= check.detail == std::string("pCstElt");
    EXPECT_TRUE(reported);
}

TEST_F(DimSystemSelection, ASelectionOfAnotherKindIsRefused) {
    KyrISpecObject_var system = NewSystem(0);
    KyrIDrwDimSystemMdl_var model(system.get());
    KyrBaseUnknown* created = nullptr;
    EXPECT_EQ(E_INVALIDARG, model->AddDimensionFromSelection(nullptr, &created, 0, 1));
    KyrAnnSelection plain;
    EXPECT_EQ(E_INVALIDARG, model->AddDimensionFromSelection(&plain, &created, 0, 1));
    EXPECT_EQ(nullptr, created);
}
