// The standard-import operation factories of the drawing containers.
#include <memory>

#include "KyrAnnLgcStdImportOp.h"
#include "KyrDftLegacyStdImportOp.h"
#include "KyrIAnnLgcStdImportOpFactory.h"
#include "KyrIDftLegacyStdImportOpFactory.h"
#include "KyrSpecDocument.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class ImportOpFactory : public VelmoraTest {
protected:
    // The drawing container of a drawing, and a layout container of another document.
    KyrBaseUnknown* Container(const char* type) {
        if (std::string(type) == "KyrDrwCont") return drawing.container;
        // The second document is made on the first request for another type and kept in the
        // fixture, so the containers stay valid for the rest of the test.
        if (!layout) layout = KyrSpecDocument::New("Layout", "KyrDrawing");
        // Looks before creating: a repeated request for a type gives the container already there.
        KyrSpecContainer* made = layout->FindContainer(type);
        return made ? made : layout->CreateContainer(type, "Layout");
    }
    TestDrawing drawing;
    KyrSmartPtr<KyrSpecDocument> layout;
};

TEST_F(ImportOpFactory, BothFactoriesAnswerOnBothContainerTypes) {
    for (const char* type : {"KyrDrwCont", "KyrTlvCont"}) {
        KyrBaseUnknown* container = Container(type);
        ASSERT_NE(nullptr, container) << type;
        KyrIAnnLgcStdImportOpFactory_var lgcFactory(container);
        KyrIDftLegacyStdImportOpFactory_var legacyFactory(container);
        ASSERT_TRUE(lgcFactory) << type;
        ASSERT_TRUE(legacyFactory) << type;

        // The caller owns the operation a factory returns; the unique_ptr deletes it at the end of
        // each round.
        std::unique_ptr<KyrDftStdImportOp> lgc(lgcFactory->CreateStdImportOp(nullptr, 3));
        auto* lgcOp = dynamic_cast<KyrAnnLgcStdImportOp*>(lgc.get());
        ASSERT_NE(nullptr, lgcOp) << type;
        EXPECT_EQ(3, lgcOp->GetMode());
        // Compares the identity of the component, since the same object may be reached through
        // different interface pointers.
        EXPECT_TRUE(KyrOmxAreCOMEqual(lgcOp->GetDftContainer(), container)) << type;

        std::unique_ptr<KyrDftStdImportOp> legacy(legacyFactory->CreateStdImportOp());
        ASSERT_NE(nullptr, dynamic_cast<KyrDftLegacyStdImportOp*>(legacy.get())) << type;
        EXPECT_TRUE(KyrOmxAreCOMEqual(legacy->GetDftContainer(), container)) << type;
    }
    // Answering on both container types must work without any check report.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ImportOpFactory, TheModeIsHandedOnAndTheFirstArgumentIgnored) {
    KyrIAnnLgcStdImportOpFactory_var factory(Container("KyrDrwCont"));
    ASSERT_TRUE(factory);
    // Zero and a negative mode come through unchanged; the factory neither limits nor rejects
    // them.
    for (int mode : {0, 1, -7}) {
        // A view is passed first, yet the operation's container is the one the factory was
        // obtained from.
        std::unique_ptr<KyrDftStdImportOp> op(factory->CreateStdImportOp(drawing.view, mode));
        auto* lgcOp = dynamic_cast<KyrAnnLgcStdImportOp*>(op.get());
        ASSERT_NE(nullptr, lgcOp);
        EXPECT_EQ(mode, lgcOp->GetMode());
        EXPECT_TRUE(KyrOmxAreCOMEqual(lgcOp->GetDftContainer(), drawing.container));
    }
}

TEST_F(ImportOpFactory, OtherContainersHaveNoFactory) {
    // A container type neither factory extends: both handles stay null, so a caller has to test
    // them before use.
    KyrBaseUnknown* other = Container("LgcAnndCont");
    EXPECT_FALSE(KyrIAnnLgcStdImportOpFactory_var(other));
    EXPECT_FALSE(KyrIDftLegacyStdImportOpFactory_var(other));
}

TEST_F(ImportOpFactory, MetaClassesExtendBothContainerTypes) {
    for (const char* name : {"KyrExtIAnnLgcStdImportOpFactory", "KyrExtIDftLegacyStdImportOpFactory"}) {
        KyrMetaClass* meta = KyrMetaClass::Find(name);
        ASSERT_NE(nullptr, meta) << name;
        EXPECT_EQ(4, meta->GetClassType());
        // The late type names only one of the two containers; the other has to be found in the
        // list of extended types.
        EXPECT_STREQ("KyrDrwCont", meta->GetLateType());
        EXPECT_STREQ("Velmora", meta->GetFramework());
        const auto& types = meta->GetExtendedTypes();
        EXPECT_NE(types.end(), std::find(types.begin(), types.end(), "KyrTlvCont")) << name;
    }
}

TEST_F(ImportOpFactory, AnOperationHoldsItsContainerOnlyWhileItLives) {
    KyrBaseUnknown* container = Container("KyrDrwCont");
    KyrIAnnLgcStdImportOpFactory_var lgcFactory(container);
    KyrIDftLegacyStdImportOpFactory_var legacyFactory(container);
    ASSERT_TRUE(lgcFactory && legacyFactory);
    // Taken once both factory handles exist, so that references they may hold are already in the
    // count and only the operations change it.
    const ULONG before = container->GetRefCount();
    std::unique_ptr<KyrDftStdImportOp> lgc(lgcFactory->CreateStdImportOp(nullptr, 1));
    std::unique_ptr<KyrDftStdImportOp> legacy(legacyFactory->CreateStdImportOp());
    ASSERT_TRUE(lgc && legacy);
    // One reference for each operation.
    EXPECT_EQ(before + 2, container->GetRefCount());
    // Both operations must be gone before the count is read again; the factory handles are still
    // alive, so it returns to the starting value and not below.
    lgc.reset();
    legacy.reset();
    EXPECT_EQ(before, container->GetRefCount());
}
