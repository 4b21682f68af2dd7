// The legacy dimension factory: drafting dimensions made in a view from the dimensions of a 3D dimension
// representation, through the views' legacy services, with the generated-dimension information of the drawing.
#include <gtest/gtest.h>

#include <vector>

#include "KyrDfsLinksToolbox.h"
#include "KyrExactCast.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrIDftLinkableObject.h"
#include "KyrIEarlySpec.h"
#include "KyrIPrdObject.h"
#include "KyrMfCst.h"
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
#include "../KyrDrwDimension.m/LiveLegacyDimensions.h"
#include "contracts/TestDimensionContracts.h"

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

// A product of the product structure.
class Product : public KyrIPrdObject {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIPrdObject) return static_cast<KyrIPrdObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
};

// A drafting linkable object giving the product and the representation instance the links are built through.
class LinkableContext : public KyrIDftLinkableObject {
public:
    LinkableContext(KyrBaseUnknown* product, KyrBaseUnknown* instance) : product(product), instance(instance) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDftLinkableObject) return static_cast<KyrIDftLinkableObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) override {
        linked = nullptr;
        return E_FAIL;
    }
    HRESULT GetProductAndInstance(KyrBaseUnknown_var& p, KyrBaseUnknown_var& i) override {
        p = product;
        i = instance;
        return S_OK;
    }
    KyrBaseUnknown_var product, instance;
};

class DimFactoryLegacy : public VelmoraTest {
protected:
    DimFactoryLegacy() {
        AttachDimensionContracts();
        services = KyrIDrwViewLegacyServices_var(drawing.view.get());
        element = KyrAdopt(new Element(true));
        // The constraint lives in a part document of the session.
        part = KyrSpecDocument::New("Part1", "KyrPart");
        KyrBaseUnknown_var partContainer(
            static_cast<KyrIContainer*>(part->CreateContainer("KyrPrtCont", "KyrPrtCont")));
        constraint = KyrAdopt(new KyrMfCst("DimCst3D", "Constraint", 2, 1.0));
        constraint->SetRadius(true);
        KyrSpecContainer::FromComponent(partContainer.get())->AddFeature(constraint.get());
        constraint->SetCstValueParameter(
            1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 40.0)).get()));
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
    KyrSmartPtr<KyrMfCst> constraint;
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

// A generated distance made through the view's legacy services with a product context giving the product and
// the representation instance: dressed with the description's mode, the information linked to the element,
// built with one legacy element and the constraint's value.
TEST_F(DimFactoryLegacy, AGeneratedDistanceIsMadeLinkedAndBuiltWithTheConstraintsValue) {
    auto product = KyrAdopt(new Product);
    auto instance = KyrAdopt(new KyrBaseUnknown);
    auto context = KyrAdopt(new LinkableContext(product.get(), instance.get()));
    auto handed = KyrAdopt(new KyrSpecObject("Handed", "Handed"));
    // The constraint's stored value, apart from the points' distance.
    constraint->SetCstValueParameter(
        1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 42.5)).get()));
    const int before = Features();
    const int live = LiveDimensions(drawing.LegacyModel());
    KyrIDrwDimDimension_var made =
        services->CreateDimension(KyrDrwDimType(0), KyrIDimRepresentation_var(representation.get()), element.get(),
                                  nullptr, context.get(), 0, nullptr, 0, nullptr, handed.get());
    ASSERT_TRUE(made);
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(before + 1, Features());
    // DimType holds the description's mode: a distance constraint (code 2) gives mode 0.
    KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(made.get());
    ASSERT_TRUE(early);
    early->SelectBlock("DimInst");
    EXPECT_EQ(0, early->GetInt(DimensionInstanceBlock.DimType().SlotIndex));
    EXPECT_EQ(0, made->GetDimType());
    // "GenDimInfo" holds the information the drawing made, linked to the element through the product and the
    // instance, with the object handed over and the constraint as the source.
    ASSERT_EQ(1u, KyrDftGenDimInfoStandIn::Made().size());
    KyrDftGenDimInfoStandIn* info = KyrDftGenDimInfoStandIn::Made()[0].get();
    KyrISpecAttrAccess_var access(made.get());
    ASSERT_TRUE(access);
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimInfo"));
    ASSERT_TRUE(key);
    KyrISpecObject_var stored = KyrAdopt(access->GetSpecObject(key, 0));
    ASSERT_TRUE(stored);
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(static_cast<KyrSpecObject*>(info))->GetImpl(), stored->GetImpl());
    auto* link = KyrExactCast<KyrDfsDftLink>(info->firstLink.get());
    ASSERT_TRUE(link);
    EXPECT_EQ(static_cast<KyrSpecObject*>(element.get())->GetImpl(), link->element->GetImpl());
    EXPECT_EQ(instance.get(), link->secondInput.get());
    ASSERT_EQ(1, link->products.Size());
    EXPECT_EQ(product.get(), link->products[1].get());
    EXPECT_FALSE(info->secondLink);
    EXPECT_EQ(handed->GetImpl(), info->handedObject->GetImpl());
    ASSERT_TRUE(info->generatedSource);
    EXPECT_EQ(constraint->GetImpl(), info->generatedSource->GetImpl());
    EXPECT_EQ(KyrUnicodeString(), info->identifier);
    // Built: the dimension finds the constraint, has one legacy element more and no impossible-update state; its
    // value is the constraint's.
    KyrBaseUnknown* holder = nullptr;
    ASSERT_TRUE(SUCCEEDED(made->GetConstraintOrParameter(holder)));
    KyrBaseUnknown_var source = KyrAdopt(holder);
    ASSERT_TRUE(source);
    EXPECT_EQ(constraint->GetImpl(), source->GetImpl());
    EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(made.get(), nullptr));
    EXPECT_EQ(live + 1, LiveDimensions(drawing.LegacyModel()));
    EXPECT_TRUE(LinkedElement(made.get()) > 0);
    EXPECT_NEAR(42.5, made->GetValue()->GetValue(), 1e-9);
    // Its dimension line lies on the measured points of the math, in the view's plane.
    double p[3][2] = {};
    made->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    EXPECT_NEAR(0.0, KyrMathPoint2D(p[0][0], p[0][1]).DistanceTo({0.0, 10.0}), 1e-9);
    EXPECT_NEAR(0.0, KyrMathPoint2D(p[1][0], p[1][1]).DistanceTo({40.0, 10.0}), 1e-9);
}

// Without the drawing's information the dimension has no way to its constraint (its link attribute is added
// without a value): the build ends in the impossible-update state and the dimension goes again.
TEST_F(DimFactoryLegacy, AFailedBuildLeavesTheDrawingAsItWas) {
    const int before = Features();
    const int live = LiveDimensions(drawing.LegacyModel());
    KyrDftGenDimInfoStandIn::Refuse(true);
    EXPECT_FALSE(Create(KyrDrwDimType(0), element.get()));
    EXPECT_EQ(before, Features());
    EXPECT_EQ(live, LiveDimensions(drawing.LegacyModel()));
    EXPECT_TRUE(KyrDftGenDimInfoStandIn::Made().empty());
}

// A plain product context gives no representation instance: the information gets no links, but the source, the
// empty identifier and the request of the view transformation, in that order.
TEST_F(DimFactoryLegacy, APlainProductContextRecordsTheSourceWithoutLinks) {
    auto product = KyrAdopt(new Product);
    ASSERT_TRUE(services->CreateDimension(KyrDrwDimType(0), KyrIDimRepresentation_var(representation.get()),
                                          element.get(), nullptr, product.get(), 0, nullptr, 0, nullptr, nullptr));
    ASSERT_EQ(1u, KyrDftGenDimInfoStandIn::Made().size());
    KyrDftGenDimInfoStandIn* info = KyrDftGenDimInfoStandIn::Made()[0].get();
    ASSERT_TRUE(info->generatedSource);
    EXPECT_EQ(constraint->GetImpl(), info->generatedSource->GetImpl());
    EXPECT_FALSE(info->firstLink);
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

// A math of no constraint carrying a drafting extension stands for its application dimension: the knowledge
// parameter, which lives in the view's container, is copied there and the copy is the source; the extension's
// identifier goes to the information, and the dimension is built.
TEST_F(DimFactoryLegacy, AnApplicationDimensionIsMadeFromACopyOfItsParameterWithTheExtensionsIdentifier) {
    auto viewContainer = KyrAdopt(KyrISpecObject_var(drawing.view.get())->GetFeatContainer());
    auto held = KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 40.0));
    KyrSpecContainer::FromComponent(viewContainer.get())->AddFeature(held.get());
    KyrIPnxParm_var parameter(held.get());
    KyrDimMathDftDim extension(parameter.get(), KyrUnicodeString("Length"));
    extension.SetIdentifier(KyrUnicodeString("Generated.1"));
    representation->maths[0].SetElements(nullptr, nullptr, nullptr, nullptr);
    representation->maths[0].SetMathExtension(&extension);
    const int before = Features();
    const int live = LiveDimensions(drawing.LegacyModel());
    KyrIDrwDimDimension_var made = Create(KyrDrwDimType(0), element.get());
    ASSERT_TRUE(made);
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(before + 1, Features());
    ASSERT_EQ(1u, KyrDftGenDimInfoStandIn::Made().size());
    KyrDftGenDimInfoStandIn* info = KyrDftGenDimInfoStandIn::Made()[0].get();
    EXPECT_EQ(KyrUnicodeString("Generated.1"), info->identifier);
    // A parameter is no constraint feature: the information is given no source.
    EXPECT_FALSE(info->generatedSource);
    KyrBaseUnknown* holder = nullptr;
    ASSERT_TRUE(SUCCEEDED(made->GetConstraintOrParameter(holder)));
    KyrBaseUnknown_var source = KyrAdopt(holder);
    // The dimension stands for a copy of the parameter (40, named "Length") in the same container; the given one
    // is left as it was.
    KyrIPnxParm_var sourceParameter(source.get());
    ASSERT_TRUE(sourceParameter);
    EXPECT_NE(held->GetImpl(), source->GetImpl());
    EXPECT_EQ(KyrUnicodeString("Length"), KyrISpecObject_var(source.get())->GetName());
    EXPECT_NEAR(40.0, sourceParameter->GetValue(), 1e-9);
    EXPECT_NEAR(40.0, parameter->GetValue(), 1e-9);
    KyrBaseUnknown_var copyContainer = KyrAdopt(KyrISpecObject_var(source.get())->GetFeatContainer());
    ASSERT_TRUE(copyContainer);
    EXPECT_EQ(viewContainer->GetImpl(), copyContainer->GetImpl());
    EXPECT_EQ(0, made->GetDimType());
    EXPECT_EQ(live + 1, LiveDimensions(drawing.LegacyModel()));
    EXPECT_NEAR(40.0, made->GetValue()->GetValue(), 1e-9);
}
// A parameter of another document is the source as it is: no copy of it is made, neither beside it nor in the
// view's container.
TEST_F(DimFactoryLegacy, AParameterOfAnotherContainerIsNotCopied) {
    KyrBaseUnknown_var partContainer(static_cast<KyrIContainer*>(part->CreateContainer("KyrPrtCont", "Parameters")));
    auto viewContainer = KyrAdopt(KyrISpecObject_var(drawing.view.get())->GetFeatContainer());
    auto held = KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 40.0));
    KyrSpecContainer::FromComponent(partContainer.get())->AddFeature(held.get());
    KyrDimMathDftDim extension(KyrIPnxParm_var(held.get()).get(), KyrUnicodeString("Length"));
    representation->maths[0].SetElements(nullptr, nullptr, nullptr, nullptr);
    representation->maths[0].SetMathExtension(&extension);
    auto parameters = [](KyrBaseUnknown* container) {
        int count = 0;
        for (const KyrBaseUnknown_var& feature : KyrSpecContainer::FromComponent(container)->Features())
            if (KyrIPnxParm_var(feature.get())) ++count;
        return count;
    };
    const int inPart = parameters(partContainer.get()), inView = parameters(viewContainer.get());
    Create(KyrDrwDimType(0), element.get());
    EXPECT_EQ(inPart, parameters(partContainer.get()));
    EXPECT_EQ(inView, parameters(viewContainer.get()));
    EXPECT_NEAR(40.0, KyrIPnxParm_var(held.get())->GetValue(), 1e-9);
}
}  // namespace
