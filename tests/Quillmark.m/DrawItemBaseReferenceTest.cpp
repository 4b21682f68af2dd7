// A draw item of a generated view as the base annotations are attached through: the base connector its
// requester makes to the 3D cell the item was generated from, reached through the item's product instances in the
// requester's feature view; and the drafting connector on the item in a view.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "KyrAnnBaseConnectorFactoryStandIn.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAssocPosToolbox.h"
#include "KyrBRepDecodeCellInBody.h"
#include "KyrBody.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrGkxObject.h"
#include "KyrIAnnBaseReference.h"
#include "KyrOmbObjectInContext.h"
#include "KyrPLMStructure.h"
#include "KyrPrdInstancePath.h"
#include "KyrScriptedCell.h"
#include "KyrSpecKinds.h"
#include "GeneratedViews.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrEDrawItemAnnBaseRef";

// A product instance that may be made to answer only one of its two roles: object of the product structure or
// component.
class PartialInstance : public KyrPLMInstance {
    KyrDeclareClass;

public:
    PartialInstance(bool productObject, bool component)
        : KyrPLMInstance("Instance.1", nullptr, nullptr, KyrMathTransformation()),
          _productObject(productObject),
          _component(component) {}
    // Only a role that was switched off is refused here; any other query goes on to the full
    // instance. One missing role can thus be tested while the other still works.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIPrdObject && !_productObject) return nullptr;
        if (iid == IID_KyrIPLMComponent && !_component) return nullptr;
        return KyrPLMInstance::QueryOwnInterface(iid);
    }

private:
    bool _productObject, _component;
};
KyrImplementClass(PartialInstance, Implementation, KyrBaseUnknown, KyrNull);

KyrBaseUnknown_var Instance(bool productObject = true, bool component = true) {
    // The cast goes through KyrIPrdObject at compile time and not by a query, so it also works for
    // an instance that denies being a product object.
    return KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<KyrIPrdObject*>(new PartialInstance(productObject, component))));
}

// A cell of the current modeler, as the draw items of a generated view come from.
class GeneratedCell : public KyrScriptedCell, public KyrGkxObject {
    KyrDeclareClass;

public:
    GeneratedCell() : KyrScriptedCell(2) {}
};
KyrImplementClass(GeneratedCell, Implementation, KyrGkxObject, KyrNull);

// Holds one complete scene in which ConnectAnnotation succeeds. The tests spoil one thing at a
// time and look at the outcome.
class DrawItemBaseReference : public VelmoraTest {
protected:
    // A generated item of the drawing's view on the two faces of a body, reached through two product instances
    // under a third that stands for the path; a requester that makes base connectors.
    void SetUp() override {
        VelmoraTest::SetUp();
        Scene();
    }
    // Also called by the tables before each case. It replaces every member except the drawing, so
    // what one case changed in the item, body, path or requester does not reach the next. Settings
    // kept outside these objects are not reset here.
    void Scene() {
        item = KyrAdopt(new KyrDrawItemStandIn("KyrEarlyGenItem"));
        item->context = KyrIAnn2DPresentationContext_var(drawing.view.get());
        body = KyrAdopt(new KyrScriptedBody);
        // Both faces go into the body and into the item's cells in the same order. The first face
        // is therefore the one to expect when no cell is given.
        for (KyrBaseUnknown_var* face : {&first, &second}) {
            *face = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrFace*>(new GeneratedCell)));
            body->AddFace(face->get());
            item->cells.Append(*face);
        }
        item->body = KyrBaseUnknown_var(static_cast<KyrBody*>(body.get()));
        root = Instance();
        leaf = Instance();
        own = Instance();
        path = KyrAdopt(new KyrPrdInstancePath);
        path->Append(root.get());
        path->Append(leaf.get());
        // The path's own component is set apart from the two instances appended to it. The
        // finished connector must show the same split: two components in the list and this one by
        // itself.
        path->SetComponent(own.get());
        item->instancePath = path;
        requester = KyrAdopt(new KyrAnnBaseConnectorFactoryStandIn("annotation"));
        reference = KyrIAnnBaseReference_var(static_cast<KyrIDrawItem*>(item.get()));
    }
    void TearDown() override {
        // The reference was obtained from the item, so it is let go first, and all four before the
        // base class tears down.
        reference = nullptr;
        item = nullptr;
        requester = nullptr;
        path = nullptr;
        VelmoraTest::TearDown();
    }
    // Hands out the requester through its connector factory interface, the role that
    // ConnectAnnotation asks of it.
    KyrBaseUnknown* Requester() const { return static_cast<KyrIAnnBaseConnectorFactory*>(requester.get()); }

    TestDrawing drawing;
    KyrSmartPtr<KyrDrawItemStandIn> item;
    KyrSmartPtr<KyrScriptedBody> body;
    KyrBaseUnknown_var first, second, root, leaf, own;
    KyrPrdInstancePath_var path;
    KyrSmartPtr<KyrAnnBaseConnectorFactoryStandIn> requester;
    KyrIAnnBaseReference_var reference;
};

// The three kinds of report the reference makes, named so that the tables below show how many come
// and in which order.
const CheckReport kNoPointer{"ON POINTER ", "", kSource};
const CheckReport kNullHandler{"ON POINTER ", "NULL handler", kSource};
const CheckReport kFalse{"BOOL IS FALSE", "", kSource};
}  // namespace

TEST_F(DrawItemBaseReference, EveryDrawItemTypeAnswersTheReference) {
    for (const char* type : {"KyrDrwItemCurve", "KyrDrwItemEllipse", "KyrDrwItemCircle", "KyrDrwItemLine",
                             "KyrDrwItemPoint", "KyrEarlyGenItem", "KyrEarlyGenPoint", "KyrEarlyHRVStabilizer",
                             "HlrViewFeat", "KyrEarlyGenShape", "KyrDrwBagOfItems", "DrwGenHybridItem"}) {
        auto typed = KyrAdopt(new KyrDrawItemStandIn(type));
        EXPECT_TRUE(KyrIAnnBaseReference_var(static_cast<KyrIDrawItem*>(typed.get()))) << type;
    }
}

TEST_F(DrawItemBaseReference, TheBaseConnectorOverTheCasesOfItsItemAndRequester) {
    struct Case {
        const char* name;
        // Runs after Scene(). The lambdas read the members when they are called, so they change
        // the new scene and not the one that existed when the table was built.
        std::function<void()> prepare;
        bool givenCell;  // the second face given as the cell
        HRESULT status;
        std::vector<CheckReport> checks;
        // Tells where a failure happens: 0 means that the call gave up before asking the
        // requester, 1 that the requester was asked.
        size_t requests;  // base connectors the requester was asked for
        // The default applies to every case that does not name a view; only the unfolded one does.
        KyrMfFeatureView view = MfDefault3DView;
    };
    auto Nothing = [] {};
    // Failures come in two sorts. A path that is missing, unreadable or without its own component
    // gives E_FAIL without a report; an object with the wrong role, or a cell or body that cannot
    // be used, gives E_UNEXPECTED with reports. A requester without attributes is reported but
    // still gets its connector, in the default 3D view. For the unfolded view the attribute only
    // has to exist, since no value is set.
    const Case cases[] = {
        {"the item's first cell", Nothing, false, S_OK, {}, 1},
        {"the cell given", Nothing, true, S_OK, {}, 1},
        {"a requester showing the unfolded view",
         [&] { KyrAdopt(requester->AddAttribute("UnfoldedView", KyrSpecKindInteger)); },
         false,
         S_OK,
         {},
         1,
         MfUnfoldedView},
        {"a requester without attributes", [&] { requester->attributeAccess = false; }, false, S_OK, {kNullHandler}, 1},
        {"no instance path", [&] { item->instancePath = nullptr; }, false, E_FAIL, {}, 0},
        {"an instance path that cannot be read", [&] { item->instancePathStatus = E_FAIL; }, false, E_FAIL, {}, 0},
        {"a path object that is no product object",
         [&] { path->Append(Instance(false, true).get()); },
         false,
         E_UNEXPECTED,
         {kNullHandler},
         0},
        {"a path object that is no component",
         [&] { path->Append(Instance(true, false).get()); },
         false,
         E_UNEXPECTED,
         {kNullHandler},
         0},
        {"no cell",
         [&] { item->cells = KyrListValKyrBaseUnknown_var(); },
         false,
         E_UNEXPECTED,
         {kNoPointer, kNoPointer},
         0},
        {"no body", [&] { item->body = nullptr; }, false, E_UNEXPECTED, {kNoPointer, kNoPointer}, 0},
        {"neither cell nor body",
         [&] {
             // With either the cell or the body missing there are two reports, with both missing
             // three. A missing cell therefore does not keep the missing body from being reported.
             item->cells = KyrListValKyrBaseUnknown_var();
             item->body = nullptr;
         },
         false,
         E_UNEXPECTED,
         {kNoPointer, kNoPointer, kNoPointer},
         0},
        {"a cell the body does not hold",
         [&] {
             // The list is emptied first, because the item's first cell is the one used. The new
             // face is valid but was never added to the body, which gives one report where an item
             // without cells gives two.
             item->cells = KyrListValKyrBaseUnknown_var();
             item->cells.Append(KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrFace*>(new GeneratedCell))));
         },
         false,
         E_UNEXPECTED,
         {kNoPointer},
         0},
        {"an equivalent access that fails",
         [] { KyrBRepDecoding::SetEquivalentAnswer(E_FAIL, false); },
         false,
         E_UNEXPECTED,
         {kFalse},
         0},
        {"no equivalent access",
         [] { KyrBRepDecoding::SetEquivalentAnswer(S_OK, false); },
         false,
         E_UNEXPECTED,
         {kNoPointer},
         0},
        {"a path without a component of its own", [&] { path->SetComponent(nullptr); }, false, E_FAIL, {}, 0},
        {"a requester that makes no connector", [&] { requester->answer = E_FAIL; }, false, E_FAIL, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene();
        // Cleared between building the scene and spoiling it, so only reports from the preparation
        // and the call are counted.
        ClearChecks();
        c.prepare();
        // The handle starts out holding an unrelated object. A call that fails without clearing it
        // would leave this object behind and be caught below.
        auto stale = KyrAdopt(new KyrBaseUnknown);
        KyrBaseUnknown_var connector(stale.get());
        EXPECT_EQ(c.status, reference->ConnectAnnotation(Requester(), c.givenCell ? second.get() : nullptr, connector));
        EXPECT_EQ(c.checks, Checks());
        EXPECT_EQ(c.requests, requester->given.size());
        // Two cases change this answer, and it is kept outside the scene. It is put back before
        // the status is looked at, because failing cases leave the loop body early.
        KyrBRepDecoding::SetEquivalentAnswer(S_OK, true);
        if (c.status != S_OK) {
            EXPECT_FALSE(connector);
            continue;
        }
        auto* made = dynamic_cast<KyrAnnBaseConnectorStandIn*>(connector.get());
        ASSERT_TRUE(made);
        ASSERT_EQ(1u, requester->given.size());
        // The object recorded by the requester and the one inside the connector must be the same,
        // not merely equal in content.
        EXPECT_EQ(requester->given[0].get(), made->objectInContext.get());
        auto* inContext = dynamic_cast<KyrOmbObjectInContext*>(made->objectInContext.get());
        ASSERT_TRUE(inContext);
        ASSERT_EQ(2, inContext->GetComponents().Size());
        // The order of the path is kept: root at index 1, leaf at index 2.
        EXPECT_EQ(root->GetImpl(), inContext->GetComponents()[1]->GetImpl());
        EXPECT_EQ(leaf->GetImpl(), inContext->GetComponents()[2]->GetImpl());
        EXPECT_EQ(own.get(), inContext->GetComponent());
        auto* access = dynamic_cast<KyrBRepDecodedAccess*>(inContext->GetAccess());
        // Stops the test here, as the lines below use the pointer.
        ASSERT_TRUE(access);
        EXPECT_EQ(c.view, access->GetFeatureView());
        EXPECT_EQ(MfDynamicFeatureSupport | MfInSameToolFeatureSupport, access->GetFeatureSupport());
        KyrBaseUnknown_var cell, onBody;
        access->GetTopoCell(cell);
        access->GetBody(onBody);
        // The given cell wins over the item's first one. Without it a null cell was passed, and
        // the first face is expected.
        EXPECT_EQ((c.givenCell ? second : first)->GetImpl(), cell->GetImpl());
        EXPECT_EQ(static_cast<KyrBaseUnknown*>(static_cast<KyrBody*>(body.get())), onBody.get());
    }
}

TEST_F(DrawItemBaseReference, ARequesterThatMakesNoBaseConnectorsOrAFeatureThatIsNoItemIsRefused) {
    KyrBaseUnknown_var connector;
    // A null requester and one that lacks the factory interface are treated alike: E_UNEXPECTED
    // and one null handler report each.
    EXPECT_EQ(E_UNEXPECTED, reference->ConnectAnnotation(nullptr, nullptr, connector));
    EXPECT_EQ(E_UNEXPECTED, reference->ConnectAnnotation(drawing.view.get(), nullptr, connector));
    EXPECT_EQ((std::vector<CheckReport>{kNullHandler, kNullHandler}), Checks());
    ClearChecks();
    // A feature of a draw-item type that answers no draw item.
    KyrISpecObject_var notAnItem = drawing.MakeFeature("KyrDrwItemCurve", "not an item", false);
    KyrIAnnBaseReference_var base(notAnItem.get());
    // The reference is answered for the type name alone, so obtaining it says nothing about the
    // feature being a draw item. That shows only when one of its methods is called.
    ASSERT_TRUE(base);
    EXPECT_EQ(E_UNEXPECTED, base->ConnectAnnotation(Requester(), nullptr, connector));
    const double point[2] = {1.0, 2.0};
    EXPECT_EQ(E_UNEXPECTED, base->CreateConnector(drawing.view.get(), nullptr, point, connector));
    EXPECT_EQ((std::vector<CheckReport>{kNullHandler, kNullHandler}), Checks());
    // The requester was valid this time, yet it was not asked: the item is checked before.
    EXPECT_TRUE(requester->given.empty());
}

namespace {
// A presentation context that is no feature.
class BareContext : public KyrIAnn2DPresentationContext {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnn2DPresentationContext ? static_cast<KyrIAnn2DPresentationContext*>(this) : nullptr;
    }
    HRESULT GetContextKind(int& kind) override {
        kind = 2;
        return S_OK;
    }
};

// The checks reported by the draw item's reference itself.
std::vector<CheckReport> OwnChecks(const std::vector<CheckReport>& all) {
    std::vector<CheckReport> own;
    for (const CheckReport& report : all)
        if (report.source == kSource) own.push_back(report);
    return own;
}
}  // namespace

TEST_F(DrawItemBaseReference, TheDraftingConnectorOnTheItemOverTheCasesOfItsContextAndRecord) {
    auto bare = KyrAdopt(new BareContext);
    // Shared by all cases and not part of Scene(), which is why its version is set again in the
    // loop.
    auto position = KyrAdopt(static_cast<KyrIDrwAssociativePosition*>(
        new KyrDrwAssociativePosition(nullptr, KyrAssPositioningFree, KyrAssProjectingNone)));
    struct Case {
        const char* name;
        std::function<void()> prepare;
        KyrBaseUnknown* context;
        bool withReference;
        HRESULT status;
        std::vector<CheckReport> checks;
        size_t created;  // connectors the factory made
        // Compared only when the call succeeds, so the 0.0 in the failing rows is a filler. The
        // -1.0 is a real expectation: it is the record's version when no usable reference is
        // given.
        double version;  // the record's annotation version, when one is answered
        bool deleted = false;
    };
    auto Nothing = [] {};
    KyrBaseUnknown* view = drawing.view.get();
    // The reference's version passes into the record unchanged: 62140 gives 62140.0, and 62135,
    // the lowest that still counts, gives 62135.0. A missing reference and a refused one end
    // alike, with S_OK and -1.0, so neither prevents the connector. Only the last row both makes a
    // connector and fails, and so expects a deletion.
    const Case cases[] = {
        {"the version of the reference's geometry", Nothing, view, true, S_OK, {}, 1, 62140.0},
        {"the version exactly the first with 2D geometry",
         [&] { dynamic_cast<KyrDrwAssociativePosition*>(position.get())->version = 62135; },
         view,
         true,
         S_OK,
         {},
         1,
         62135.0},
        {"no reference: the configuration's own version", Nothing, view, false, S_OK, {}, 1, -1.0},
        {"a reference the session refuses",
         [&] { KyrAssocPosToolbox::Refuse(position.get()); },
         view,
         true,
         S_OK,
         {},
         1,
         -1.0},
        {"a context showing approximated geometry",
         [&] { GeneratedViews::ShowApproximatedGeometry(view, true); },
         view,
         true,
         E_FAIL,
         {},
         0,
         0.0},
        {"no presentation context", Nothing, nullptr, true, E_UNEXPECTED, {kNullHandler}, 0, 0.0},
        {"a context that is no feature",
         Nothing,
         static_cast<KyrIAnn2DPresentationContext*>(bare.get()),
         true,
         E_UNEXPECTED,
         {},
         0,
         0.0},
        {"a factory that makes no connector",
         [] { KyrDbiDrwConnectorFact::SetRefuses(true); },
         view,
         true,
         E_FAIL,
         {},
         0,
         0.0},
        {"a record that cannot be read",
         [] { KyrDbiDrwConnectorFact::SetRecordReadStatus(E_FAIL); },
         view,
         true,
         E_FAIL,
         {},
         1,
         0.0,
         true},
    };
    size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene();
        // An earlier case lowered this to 62135. It is set before prepare, so that a case can
        // still override it.
        dynamic_cast<KyrDrwAssociativePosition*>(position.get())->version = 62140;
        c.prepare();
        // Here the clearing follows the preparation, so reports made while setting up a case are
        // not counted.
        ClearChecks();
        // The records of deletions and of created connectors grow over the whole loop, so both are
        // measured from their state before the call. The first four cases make one connector each:
        // if the list starts empty, the fifth begins at 4 and must still find 4, and the last goes
        // from 4 to 5.
        const size_t deletedBefore = KyrAnnModelToolbox::DispatchedFor("DeleteSpec").size();
        before = KyrDbiDrwConnectorFact::Created().size();
        const double point[2] = {1.0, 2.0};
        auto stale = KyrAdopt(new KyrBaseUnknown);
        KyrBaseUnknown_var connector(stale.get());
        EXPECT_EQ(c.status,
                  reference->CreateConnector(c.context, c.withReference ? position.get() : nullptr, point, connector));
        EXPECT_EQ(c.checks, OwnChecks(Checks()));
        const auto& created = KyrDbiDrwConnectorFact::Created();
        ASSERT_EQ(before + c.created, created.size());
        std::vector<KyrBaseUnknown*> deletions = KyrAnnModelToolbox::DispatchedFor("DeleteSpec");
        // Cuts off the deletions of earlier cases, leaving those made by this call.
        deletions.erase(deletions.begin(), deletions.begin() + static_cast<std::ptrdiff_t>(deletedBefore));
        if (c.deleted) {
            // The connector exists before its record is read. When the reading fails, that same
            // connector must be deleted and not stay behind in the drawing.
            EXPECT_EQ(std::vector<KyrBaseUnknown*>{created.back().connector->GetImpl()}, deletions);
        } else {
            EXPECT_TRUE(deletions.empty());
        }
        // These three settings outlive the scene, so they are undone after each case and before
        // the early exit for failures.
        KyrDbiDrwConnectorFact::SetRefuses(false);
        KyrDbiDrwConnectorFact::SetRecordReadStatus(S_OK);
        GeneratedViews::ShowApproximatedGeometry(view, false);
        if (c.status != S_OK) {
            EXPECT_FALSE(connector);
            continue;
        }
        // The connector on the item's first cell, in the view's container, its record carrying the version.
        const KyrDrwConnectorCreation& creation = created.back();
        // Both sides are brought to the same interface first, as the caller's handle is only a
        // KyrBaseUnknown.
        EXPECT_EQ(creation.connector.get(), KyrIDrwConnector_var(connector.get()).get());
        EXPECT_TRUE(KyrOmxAreCOMEqual(creation.geometry, first));
        EXPECT_TRUE(KyrOmxAreCOMEqual(creation.owner, drawing.container));
        KyrAnnAssociativity record;
        // The record is filled by this call, so the version below means something only if it
        // succeeds.
        ASSERT_EQ(S_OK, creation.connector->GetAssociativity(record));
        EXPECT_EQ(c.version, record.GetReal(1));
    }
}
