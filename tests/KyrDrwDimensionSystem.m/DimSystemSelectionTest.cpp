// One more member from a selection: the selection's kind, a selection that gives no element to dimension, a
// reference that claims a circle or a point it does not give; and one more member made from a picked element,
// measured from the system's reference.
#include "DimSystemFixture.h"
#include "../KyrDrwDimension.m/FurtiveTestItems.h"
#include "KyrAnnDimFactory.h"
#include "KyrDimensionDefinition.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnDimensionFactory.h"
#include "CCPTestDoubles.h"
#include "ConstraintDRW.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnAnnotable.h"
#include "KyrDMGeometry2D.h"
#include "KyrSpecContainer.h"
#include "contracts/TestDimensionFixture.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwConnector.h"
#include "KyrPathObject.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIEarlySpec.h"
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

// A path picked becomes a connector the host's connector factory makes on it (not one made from the selection);
// in a basic system, which measures new members from no reference, no member is made of it.
TEST_F(DimSystemSelection, APathPickedBecomesAConnectorOfTheHostsFactory) {
    KyrISpecObject_var system = NewSystem(0);
    ASSERT_EQ(S_OK, Take(system.get(), NewDimension(0).get()));
    KyrIAnn2DPresentationContext_var context;
    ASSERT_TRUE(SUCCEEDED(KyrAnnModelToolbox::Get2DPresentationContext(system.get(), context)));
    auto path = KyrAdopt(new KyrPathObject);
    const KyrMathPoint2D pick(10.0, 20.0);
    KyrAnn3D2DSelection selection(context.get(), path->GetImpl(), &pick, 0, KyrAnnConfiguration::Default);
    selection.SetGeometry(path->GetImpl());
    const size_t before = KyrDbiDrwConnectorFact::Created().size();
    KyrBaseUnknown* created = nullptr;
    EXPECT_EQ(E_FAIL, KyrIDrwDimSystemMdl_var(system.get())->AddDimensionFromSelection(&selection, &created, 0, 1));
    EXPECT_EQ(nullptr, created);
    ASSERT_EQ(before + 1, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& made = KyrDbiDrwConnectorFact::Created().back();
    EXPECT_EQ(2, made.road);
    EXPECT_EQ(path->GetImpl(), made.geometry->GetImpl());
    EXPECT_EQ(1u, Members(system.get()).size());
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
    // What the system hands its line-up is read from the recording one.
    DimSystemSelectionOnConstraint() { lineUpDouble = true; }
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

class MemberUpdateListener : public KyrIDrwUpdateListener {};

// A stacked system whose first member stands on a 2D constraint whose first element, the system's reference, is
// a vertical line at x = 0; one more member made from a vertical line picked at x = 60. When the reference is a
// connector on generated geometry, the new member's first element is, without associativity, the connector's
// first generated item of its filter, with associativity a copy of the connector; the picked line is its second; its direction is the picked line's turned by
// the angle of the first member's dimension line (90 degrees: across both lines, under the host's rule for a
// direction of an element and an angle). The factory's new distance is taken into the system after the first
// member, set back to the true value in the view, its build deferred and handed to the line-up. A reference that
// is neither a connector nor a feature gives no first element: nothing is made.
struct PickedLineRow {
    const char* name;
    bool onConnector;
    int associativity;
};

class PickedLineMember : public DimSystemSelectionOnConstraint {
protected:
    void SetUp() override {
        DimSystemSelectionOnConstraint::SetUp();
        // The host's dimensions take part in drafting updates.
        ccp::Attach<KyrIDrwUpdateListener, MemberUpdateListener>("DrwDimension");
    }
    void MakeMember(const PickedLineRow& row);
};

// Without associativity the view's constraint for the new member holds the two lines alone, and the library's
// representation of it in the view measures it.
TEST_F(PickedLineMember, WithoutAssociativityItIsMeasuredFromTheSystemsReference) {
    const PickedLineRow rows[] = {{"a connector reference", true, 0}, {"a plain line reference", false, 0}};
    for (const PickedLineRow& row : rows) MakeMember(row);
}

// With associativity the view's constraint, made by the view's own legacy services, also holds the direction's
// element as a third one; the library's representation of that constraint measures it.
TEST_F(PickedLineMember, WithAssociativityItIsMeasuredFromTheSystemsReference) {
    MakeMember({"a connector reference, associative", true, 1});
}

void PickedLineMember::MakeMember(const PickedLineRow& row) {
    SCOPED_TRACE(row.name);
    const bool onConnector = row.onConnector;
    KyrISpecObject_var system = NewSystem(2);
    KyrISpecObject_var first = NewDimension(0);
    KyrIDrwDimDimension_var firstObject(first.get());
    double d1[2] = {-10, 0}, d2[2] = {-10, 100}, d3[2] = {-10, 50};
    firstObject->GetDimensionLine()->SetPoints(d1, d2, d3);
    double e1[2] = {0, 0}, e2[2] = {0, 100}, ec[2] = {0, 50};
    firstObject->GetExtensionLine()->SetPoints(e1, e2, ec);
    auto generated = KyrAdopt(new KyrDMLine2D({0, -20}, {0, 20}));
    auto connector = KyrAdopt(new KyrDrwConnectorFeature(3));
    connector->SetGenItemsOfFilter(241, {KyrBaseUnknown_var(generated->GetImpl())});
    // The connector stands on the line, which an annotation sees as that segment (a copy of it too).
    connector->AppendElement(generated->GetImpl());
    connector->AppendPointed(generated->GetImpl());
    KyrAnnAnnotable::ScriptGeometry(generated->GetImpl(),
                                    KyrAnn2DGeometry(KyrAnnLine2D::Segment({0, -20}, {0, 20})), {});
    auto constraint = KyrAdopt(new ConstraintDRW("Distance.1", 2));
    KyrSpecContainer::FromComponent(drawing->container.get())->AddFeature(constraint.get());
    constraint->SetCstElement(1, onConnector ? static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(
                                                   connector.get()))
                                             : generated->GetImpl());
    ASSERT_NO_FATAL_FAILURE(SetDimensionHolder(first.get(), static_cast<KyrSpecObject*>(constraint.get())));
    ASSERT_EQ(S_OK, Take(system.get(), first.get()));

    auto picked = KyrAdopt(new KyrDMLine2D({60, -20}, {60, 20}));
    const KyrMathPoint2D position(60, 0);
    const size_t requests = ViewFeatures().size();
    KyrBaseUnknown* made = nullptr;
    ClearChecks();
    const HRESULT status =
        KyrIDrwDimSystem_var(system.get())->CreateSystemDimensions(picked->GetImpl(), &made, &position, false,
                                                               row.associativity);
    if (!onConnector) {
        EXPECT_EQ(E_FAIL, status);
        ExpectNothingMade(made, requests, system.get(), first.get());
        return;
    }
    ASSERT_EQ(S_OK, status) << ::testing::PrintToString(Checks());
    // Made on the generated item (associative: a copy of the connector), then the picked line.
    const KyrIDrwDimDimension_var created =
        ExpectMemberMadeOn(made, requests, row.associativity == 0 ? generated->GetImpl() : nullptr,
                           picked->GetImpl(), system.get(), first.get());
    ASSERT_TRUE(created);
    if (row.associativity != 0) {
        KyrBaseUnknown* holder = nullptr;
        created->GetConstraintOrParameter(holder);
        KyrBaseUnknown_var held = KyrAdopt(holder);
        KyrIDrwConnector_var copy(ElementOf(held.get(), 1));
        ASSERT_TRUE(copy);
        EXPECT_NE(connector->GetImpl(), copy->GetImpl());
        int type = 0;
        EXPECT_EQ(S_OK, copy->GetType(type));
        EXPECT_EQ(3, type);
    }
    KyrISpecObject_var createdFeature(created.get());
    EXPECT_EQ(system->GetImpl(), FatherOf(createdFeature.get()));
    int flag = 0;
    KyrIDrwDrwDimMdl_var(created.get())->GetBuildFlag(&flag);
    EXPECT_EQ(1, flag);
    // A member after the first reads as measured along a direction; its stored word says the true value.
    KyrISpecObject_var early =
        KyrAdopt(KyrISpecAttrAccess_var(created.get())
                     ->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly()));
    KyrIEarlySpec_var style(early.get());
    ASSERT_TRUE(style);
    ASSERT_EQ(S_OK, style->SelectBlock("DimStyle"));
    const int word = style->GetInt(DimensionStyleBlock.RepMode().SlotIndex);
    EXPECT_EQ(std::make_pair(3, 3), std::make_pair(word / 10 % 10, word / 100));
}

// A stacked system measured from a vertical line at x = 0 through a connector on generated geometry (the first
// member's constraint element 1), for members made from a pick: the library's representation of the view's
// constraints in the view measures them, the host's dimensions take part in drafting updates.
class DimSystemOnConnectorReference : public DimSystemSelectionOnConstraint {
protected:
    void SetUp() override {
        DimSystemSelectionOnConstraint::SetUp();
        ccp::Attach<KyrIDrwUpdateListener, MemberUpdateListener>("DrwDimension");
    }
    // The system with the first member (a distance of the view's dress-up) taken in.
    KyrISpecObject_var SystemFrom(KyrBaseUnknown* first) {
        KyrIDrwDimDimension_var firstObject(first);
        double d1[2] = {-10, 0}, d2[2] = {-10, 100}, d3[2] = {-10, 50};
        firstObject->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {0, 0}, e2[2] = {0, 100}, ec[2] = {0, 50};
        firstObject->GetExtensionLine()->SetPoints(e1, e2, ec);
        generated = KyrAdopt(new KyrDMLine2D({0, -20}, {0, 20}));
        connector = KyrAdopt(new KyrDrwConnectorFeature(3));
        connector->SetGenItemsOfFilter(241, {KyrBaseUnknown_var(generated->GetImpl())});
        connector->AppendElement(generated->GetImpl());
        connector->AppendPointed(generated->GetImpl());
        KyrAnnAnnotable::ScriptGeometry(generated->GetImpl(),
                                        KyrAnn2DGeometry(KyrAnnLine2D::Segment({0, -20}, {0, 20})), {});
        constraint = KyrAdopt(new ConstraintDRW("Distance.1", 2));
        KyrSpecContainer::FromComponent(drawing->container.get())->AddFeature(constraint.get());
        constraint->SetCstElement(1, static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector.get())));
        KyrISpecObject_var system = NewSystem(2);
        SetDimensionHolder(first, static_cast<KyrSpecObject*>(constraint.get()));
        if (FAILED(Take(system.get(), first))) return nullptr;
        return system;
    }
    KyrSmartPtr<KyrDMLine2D> generated;
    KyrSmartPtr<KyrDrwConnectorFeature> connector;
    KyrSmartPtr<ConstraintDRW> constraint;
};

// A vertical segment of the view drawn as a draw item: its direction reads.
class VerticalItem : public CurveItem {
public:
    VerticalItem(KyrIAnn2DPresentationContext* context, double x) : CurveItem(context, {x, -20}, {x, 20}) {}
    HRESULT GetDirection(KyrMathDirection2D& direction) override {
        direction = KyrMathDirection2D(0, 1);
        return S_OK;
    }
};

// A draw item picked: one whose origin can be read is dimensioned on a connector standing on temporary geometry of
// its curve (made in the view by the host's connector factory), which ends its life once the member is made; the
// new member is marked as made on temporary geometry (creation type 8). One whose origin cannot be read is
// dimensioned as it is, no connector made.
TEST_F(DimSystemOnConnectorReference, APickedDrawItemIsDimensionedOnTemporaryGeometryWhenItsOriginReads) {
    for (const bool originReads : {true, false}) {
        SCOPED_TRACE(originReads ? "origin read" : "origin not read");
        KyrISpecObject_var first = NewDimension(0);
        KyrISpecObject_var system = SystemFrom(first.get());
        ASSERT_TRUE(system);
        KyrIAnn2DPresentationContext_var context;
        ASSERT_TRUE(SUCCEEDED(KyrAnnModelToolbox::Get2DPresentationContext(system.get(), context)));
        auto* curve = new VerticalItem(context.get(), 60);
        curve->linkableStatus = originReads ? S_OK : E_FAIL;
        const KyrBaseUnknown_var item = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrawItem*>(curve)));
        // An annotation sees the item as its segment.
        KyrAnnAnnotable::ScriptGeometry(item.get(), KyrAnn2DGeometry(KyrAnnLine2D::Segment({60, -20}, {60, 20})), {});
        const KyrMathPoint2D pick(60, 0);
        KyrAnn3D2DSelection selection(context.get(), item.get(), &pick, 0, KyrAnnConfiguration::Default);
        selection.SetGeometry(item.get());
        const size_t connectors = KyrDbiDrwConnectorFact::Created().size();
        const size_t requests = ViewFeatures().size();
        ClearChecks();
        KyrBaseUnknown* made = nullptr;
        ASSERT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->AddDimensionFromSelection(&selection, &made, 0, 0))
            << ::testing::PrintToString(Checks());
        KyrBaseUnknown* onTemporary = nullptr;
        if (originReads) {
            ASSERT_EQ(connectors + 1, KyrDbiDrwConnectorFact::Created().size());
            const KyrDrwConnectorCreation& creation = KyrDbiDrwConnectorFact::Created().back();
            onTemporary = creation.connector->GetImpl();
            EXPECT_TRUE(static_cast<KyrDrwConnector*>(creation.connector.get())->IsRemoved());
        } else {
            EXPECT_EQ(connectors, KyrDbiDrwConnectorFact::Created().size());
        }
        // Made on the connector's generated item and on the connector (or the item itself).
        const KyrIDrwDimDimension_var created =
            ExpectMemberMadeOn(made, requests, generated->GetImpl(), originReads ? onTemporary : item->GetImpl(),
                               system.get(), first.get());
        ASSERT_TRUE(created);
        const int creationType = KyrIDrwDimDimensionMdl_var(created.get())->GetCreationType();
        if (originReads)
            EXPECT_EQ(8, creationType);
        else
            EXPECT_NE(8, creationType);
    }
}

// In a system whose base member is a 3D annotation dimension, a member made from a picked element is one too: the
// annotation factory makes it from the definition (the connector's generated item at the origin, the pick at the
// position), it is taken into the system after the first member and handed to the line-up.
TEST_F(DimSystemOnConnectorReference, AMemberOfASystemOfAnnotationsIsMadeByTheAnnotationFactory) {
    KyrDimensionDefinition distance(0);
    KyrBaseUnknown_var annotation;
    ASSERT_EQ(S_OK, KyrIAnnDimensionFactory_var(drawing->view.get())->CreateDimension(distance, annotation));
    ASSERT_TRUE(KyrIAnnDimension_var(annotation.get()));
    KyrIDrwDimDimensionMdl_var(annotation.get())->SetMeasuringRepresentationModes(3, 3);
    KyrISpecObject_var first(annotation.get());
    // The view's factory leaves the drafting type unwritten: the first member is a distance.
    KyrIEarlySpec_var early(KyrAdopt(KyrISpecAttrAccess_var(first.get())
                                         ->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly()))
                                .get());
    ASSERT_TRUE(early);
    ASSERT_EQ(S_OK, early->SelectBlock("DimInst"));
    early->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
    KyrISpecObject_var system = SystemFrom(first.get());
    ASSERT_TRUE(system);

    auto picked = KyrAdopt(new KyrDMLine2D({60, -20}, {60, 20}));
    const KyrMathPoint2D position(60, 0);
    const size_t definitions = KyrAnnDimFactory::Definitions().size();
    const size_t requests = ViewFeatures().size();
    ClearChecks();
    KyrBaseUnknown* made = nullptr;
    ASSERT_EQ(S_OK,
              KyrIDrwDimSystem_var(system.get())->CreateSystemDimensions(picked->GetImpl(), &made, &position, false, 0))
        << ::testing::PrintToString(Checks());
    ASSERT_NE(nullptr, made);
    KyrIDrwDimDimension_var created(made);
    made->Release();
    ASSERT_TRUE(created);
    EXPECT_TRUE(KyrIAnnDimension_var(created.get()));
    // No drafting dimension was asked of the view.
    EXPECT_EQ(requests, ViewFeatures().size());
    ASSERT_EQ(definitions + 1, KyrAnnDimFactory::Definitions().size());
    const KyrDimensionDefinition& definition = KyrAnnDimFactory::Definitions().back();
    KyrBaseUnknown_var element;
    KyrMathPoint2D at;
    int info = 0;
    ASSERT_EQ(S_OK, definition.GetDimElement(0, element, at, info));
    EXPECT_EQ(generated->GetImpl(), element->GetImpl());
    EXPECT_EQ(KyrMathPoint2D(0, 0), at);
    ASSERT_EQ(S_OK, definition.GetDimElement(1, element, at, info));
    EXPECT_EQ(picked->GetImpl(), element->GetImpl());
    EXPECT_EQ(position, at);
    EXPECT_EQ(E_FAIL, definition.GetDimElement(2, element, at, info));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{first->GetImpl(), created->GetImpl()}), Members(system.get()));
    EXPECT_EQ(created->GetImpl(), TestDimSystem::Of(system.get()).added.back());
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
}
