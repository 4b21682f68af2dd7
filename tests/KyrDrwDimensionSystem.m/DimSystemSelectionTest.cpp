// One more member from a selection: the selection's kind, a selection that gives no element to dimension, and a
// reference that claims a circle or a point it does not give.
#include "DimSystemFixture.h"
#include "ConstraintDRW.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrDMGeometry2D.h"
#include "KyrSpecContainer.h"
#include "contracts/TestDimensionFixture.h"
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

// A stacked system whose first member stands on a 2D constraint: the constraint's first element is the reference.
class DimSystemSelectionOnConstraint : public DimSystemFixture {
protected:
    void SetUp() override {
        DimSystemFixture::SetUp();
        AttachDimensionContractsWithLibraryHandler();
    }
};

TEST_F(DimSystemSelectionOnConstraint, AReferenceClaimingACircleOrAPointItDoesNotGiveMakesNothing) {
    struct Row {
        const char* name;
        int claimedType;  // the reference's 2D geometry type, given without its element
        const char* detail;
    };
    const Row rows[] = {{"circle", 3, "CircleFromFirstElem"}, {"point", 1, "PointFromFirstElem"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var system = NewSystem(2);
        KyrISpecObject_var first = NewDimension(0);
        auto reference = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0}));
        KyrAnnAnnotable::ScriptGeometry(reference.get(), KyrAnn2DGeometry(row.claimedType, {}), KyrAnn3DGeometry());
        auto constraint = KyrAdopt(new ConstraintDRW("Distance.1", 2));
        KyrSpecContainer::FromComponent(drawing->container.get())->AddFeature(constraint.get());
        constraint->SetCstElement(1, reference.get());
        ASSERT_NO_FATAL_FAILURE(SetDimensionHolder(first.get(), static_cast<KyrSpecObject*>(constraint.get())));
        ASSERT_EQ(S_OK, Take(system.get(), first.get()));

        KyrIAnn2DPresentationContext_var context;
        ASSERT_TRUE(SUCCEEDED(KyrAnnModelToolbox::Get2DPresentationContext(system.get(), context)));
        // A circle picked for its centre (information 1).
        auto picked = KyrAdopt(new KyrDMLine2D({0, 30}, {10, 30}));
        const KyrMathPoint2D pick(25.0, 20.0);
        KyrAnn3D2DSelection selection(context.get(), picked.get(), &pick, 1, KyrAnnConfiguration::Default);
        selection.SetGeometry(picked.get());
        selection.Set2DGeometry(KyrAnn2DGeometry(KyrAnnCircle2D({20.0, 20.0}, 5.0)));
        ClearChecks();
        KyrBaseUnknown* created = nullptr;
        EXPECT_EQ(E_FAIL, KyrIDrwDimSystemMdl_var(system.get())->AddDimensionFromSelection(&selection, &created, 0, 1));
        EXPECT_EQ(nullptr, created);
        EXPECT_EQ(1u, Members(system.get()).size());
        bool reported = false;
        for (const CheckReport& check : Checks()) reported |= check.detail == std::string(row.detail);
        EXPECT_TRUE(reported);
    }
}
