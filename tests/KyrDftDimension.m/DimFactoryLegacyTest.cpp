// The legacy dimension factory: drafting dimensions made in a view from the dimensions of a 3D dimension
// representation, through the views' legacy services, with the generated-dimension information of the drawing.
#include <gtest/gtest.h>

#include <vector>

#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDimCstStandIn.h"
#include "KyrDimMathDftDim.h"
#include "KyrDimRepresentationStandIn.h"
#include "KyrIDimVisualization.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrISpecAttrAccess.h"
#include "KyrPnxParm.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimRepresentation.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestViewLegacyServices.h"
#include "contracts/TestViewSpec.h"

namespace {
const char* const kSource = "Velmora\\KyrDftDimension.m\\src\\KyrDrwDimFactoryLegacy";

// An element of a 3D dimension; one that is no dimension visualisation is refused as an element.
class Element : public KyrSpecObject, public KyrIDimVisualization {
public:
    explicit Element(bool visualisation) : KyrSpecObject("Edge3D", "Edge"), visualisation(visualisation) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDimVisualization) return visualisation ? static_cast<KyrIDimVisualization*>(this) : nullptr;
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    bool visualisation;
};

class DimFactoryLegacy : public VelmoraTest {
protected:
    DimFactoryLegacy() {
        TestViewSpec::Attach();
        AttachDimensionContracts();
        TestViewLegacyServices::Attach();
        TestDimRepresentation::Attach();
        services = KyrIDrwViewLegacyServices_var(drawing.view.get());
        element = KyrAdopt(new Element(true));
        // The constraint lives in a part document of the session.
        part = KyrSpecDocument::New("Part1", "KyrPart");
        KyrBaseUnknown_var partContainer(
            static_cast<KyrIContainer*>(part->CreateContainer("KyrPrtCont", "KyrPrtCont")));
        constraint = KyrAdopt(new KyrDimCstStandIn(2));
        KyrSpecContainer::FromComponent(partContainer.get())->AddFeature(constraint.get());
        constraint->value = KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 40.0)).get());
        // A distance of 40 along x, measured 10 above.
        KyrDimMath math;
        math.SetPoint(1, KyrMathPoint(0, 0, 0));
        math.SetPoint(2, KyrMathPoint(40, 0, 0));
        math.SetPoint(4, KyrMathPoint(0, 10, 0));
        math.SetPoint(5, KyrMathPoint(40, 10, 0));
        math.SetNormal(KyrMathVector(0, 0, 1));
        math.SetElements(static_cast<KyrSpecObject*>(constraint.get()), nullptr, nullptr, nullptr);
        representation = KyrAdopt(new KyrDimRepresentationStandIn);
        representation->maths.push_back(math);
    }
    int Features() {
        KyrListValKyrBaseUnknown_var components;
        return drawing.view->ListComponents(nullptr, components);
    }
    KyrIDrwDimDimension_var Create(KyrDrwDimType type, KyrBaseUnknown* first, KyrBaseUnknown* second = nullptr) {
        return services->CreateDimension(type, KyrIDimRepresentation_var(representation.get()), first, second, nullptr,
                                         0, nullptr, 0, nullptr, nullptr);
    }

    TestDrawing drawing;
    KyrSmartPtr<KyrSpecDocument> part;
    KyrIDrwViewLegacyServices_var services;
    KyrSmartPtr<Element> element;
    KyrSmartPtr<KyrDimCstStandIn> constraint;
    KyrSmartPtr<KyrDimRepresentationStandIn> representation;
};

TEST_F(DimFactoryLegacy, BadArgumentsAreRefusedWithOneCheckAndNothingMade) {
    ASSERT_TRUE(services);
    auto notVisual = KyrAdopt(new Element(false));
    const int before = Features();
    struct Case {
        const char* name;
        KyrDrwDimType type;
        bool representation;
        KyrBaseUnknown *first, *second;
        const char* kind;
        const char* detail;
    };
    const Case cases[] = {
        {"no representation", KyrDrwDimType(0), false, element.get(), nullptr, "ON POINTER ", "NULL handler"},
        {"no first element", KyrDrwDimType(0), true, nullptr, nullptr, "ON POINTER ", "NULL handler"},
        {"a first element not shown", KyrDrwDimType(0), true, notVisual.get(), nullptr, "ON POINTER ", "NULL handler"},
        {"a second element not shown", KyrDrwDimType(0), true, element.get(), notVisual.get(), "ON POINTER ",
         "NULL handler"},
        {"type 20", KyrDrwDimType(20), true, element.get(), nullptr, "BOOL IS FALSE", ""},
    };
    for (const Case& c : cases) {
        ClearChecks();
        KyrIDrwDimDimension_var made = services->CreateDimension(
            c.type, c.representation ? KyrIDimRepresentation_var(representation.get()) : nullptr, c.first, c.second,
            nullptr, 0, nullptr, 0, nullptr, nullptr);
        EXPECT_FALSE(made) << c.name;
        EXPECT_EQ((std::vector<CheckReport>{{c.kind, c.detail, kSource}}), Checks()) << c.name;
        EXPECT_EQ(0, representation->reads) << c.name;
    }
    EXPECT_EQ(before, Features());
}

TEST_F(DimFactoryLegacy, AMathWithNeitherConstraintNorApplicationDimensionMakesNothingSilently) {
    representation->maths[0].SetElements(nullptr, nullptr, nullptr, nullptr);
    const int before = Features();
    EXPECT_FALSE(Create(KyrDrwDimType(0), element.get()));
    // Another extension class is ignored.
    struct OtherExtension : KyrDimMathExt {
        void Copy(KyrDimMathExt*& target) const override {
            if (!target) target = new OtherExtension;
        }
    } other;
    representation->maths[0].SetMathExtension(&other);
    EXPECT_FALSE(Create(KyrDrwDimType(0), element.get()));
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(before, Features());
}

// The stand-in's views cannot build a generated dimension yet (its build finds no representation of the
// generation): the build fails, and the dimension made, dressed and recorded goes again.
TEST_F(DimFactoryLegacy, AFailedBuildLeavesNoDimensionAfterTheInformationWasRecorded) {
    const int before = Features();
    EXPECT_FALSE(Create(KyrDrwDimType(0), element.get()));
    EXPECT_EQ(before, Features());
    // The information made by the drawing was given the constraint as the source, and the empty identifier.
    ASSERT_EQ(1u, KyrDftGenDimInfoStandIn::Made().size());
    KyrDftGenDimInfoStandIn* info = KyrDftGenDimInfoStandIn::Made()[0].get();
    ASSERT_TRUE(info->generatedSource);
    EXPECT_EQ(constraint->GetImpl(), info->generatedSource->GetImpl());
    EXPECT_EQ(KyrUnicodeString(), info->identifier);
    // A plain product context gives no representation instance: no links.
    EXPECT_FALSE(info->firstLink);
    // What the factory handed over, in order (the dimension's own reads of the information aside).
    std::vector<std::string> handed;
    for (const std::string& call : info->calls)
        if (call.rfind("SetGenerated", 0) == 0 || call == "GetViewTransformation") handed.push_back(call);
    EXPECT_EQ((std::vector<std::string>{"SetGeneratedSource", "SetGeneratedIdentifier", "GetViewTransformation"}),
              handed);
}

TEST_F(DimFactoryLegacy, AMissingDraftingFactoryLeavesTheDrawingAsItWas) {
    const int before = Features();
    // The drawing answers no drafting factory: a failed check, and the aggregated dimension goes again.
    KyrDftGenDimInfoStandIn::HideDraftingFactory(true);
    EXPECT_FALSE(Create(KyrDrwDimType(0), element.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    EXPECT_EQ(before, Features());
}

TEST_F(DimFactoryLegacy, ARefusedSourceLeavesTheDrawingAsItWas) {
    const int before = Features();
    KyrDftGenDimInfoStandIn::RefuseSources(true);
    EXPECT_FALSE(Create(KyrDrwDimType(0), element.get()));
    EXPECT_EQ(before, Features());
    ASSERT_EQ(1u, KyrDftGenDimInfoStandIn::Made().size());
    EXPECT_FALSE(KyrDftGenDimInfoStandIn::Made()[0]->generatedSource);
}
}  // namespace
