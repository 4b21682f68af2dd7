// 2D associative selections: what the factory accepts (element by context), the base connector forwarded to the
// element, and the drafting connector of a pick: a local connector by the element's kind, or the component of the
// annotation's geometry connection, made or extended, for an element of a product; mixed connections refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Kyr2DAssocSelectionFactory.h"
#include "KyrAnnGeomProxifyToolbox.h"
#include "KyrAnnHvzToolbox.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAssocPosToolbox.h"
#include "KyrCartesianPoint.h"
#include "KyrCntrUtilities.h"
#include "KyrDMGeometry2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDictionary.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwAssociativeOrientation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrElement.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnBaseReference.h"
#include "KyrIDftDitto.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIAnnPresentation.h"
#include "KyrIBRepAccess.h"
#include "KyrIFVertexAccess.h"
#include "KyrILinkableObject.h"
#include "KyrIPLMNavReference.h"
#include "KyrIREdgeAccess.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmExternalServices.h"
#include "KyrOsmSUHandler.h"
#include "KyrPLMStructure.h"
#include "KyrRegistration.h"
#include "KyrScriptedCell.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "RecordingReferenceProvider.h"

namespace {
// These strings are the last field of an expected CheckReport and tell which source raised a
// check, the factory or the base reference. Reports are compared whole, so the same text raised by
// the other source fails a test.
const char* const kFactory = "Velmora\\KyrDrwAnnGeomLink.m\\src\\Kyr2DAssocSelectionFactory";
const char* const kBaseRef = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrE2DAssocSelAnnBaseRef";

// An edge or a vertex of a part (a boundary-representation access), in a document, on a cell; it is a base
// reference of its own, whose base connector is the cell.
class Access : public KyrBRepAccessStandIn, public KyrILinkableObject, public KyrIAnnBaseReference {
public:
    Access(bool edge, KyrBaseUnknown* document) : _edge(edge), _document(document) {}
    // The result leaves as a void pointer, which carries no type, so each branch first casts to
    // the interface asked for. The flag makes an access answer as an edge or as a vertex and not
    // as both; what is not matched here goes to the base class.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIREdgeAccess && _edge) return Self();
        if (iid == IID_KyrIFVertexAccess && !_edge) return Self();
        if (iid == IID_KyrILinkableObject) return static_cast<KyrILinkableObject*>(this);
        if (iid == IID_KyrIAnnBaseReference) return static_cast<KyrIAnnBaseReference*>(this);
        return KyrBRepAccessStandIn::QueryOwnInterface(iid);
    }
    // The reference added here belongs to the caller, who has to release it or adopt it, as the
    // fixture does with the view's document. An access made without a document returns null and
    // adds nothing.
    KyrBaseUnknown* GetDocument() override {
        if (_document) _document->AddRef();
        return _document.get();
    }
    // The cell itself comes back as the connector, so a test can recognise by identity that a call
    // reached this object. A null cell empties the connector and gives E_FAIL, which lets a test
    // follow a failure back through the selection.
    HRESULT ConnectAnnotation(KyrBaseUnknown* requester, KyrBaseUnknown* cell, KyrBaseUnknown_var& connector) override {
        lastRequester = requester;
        connector = KyrBaseUnknown_var(cell);
        return cell ? S_OK : E_FAIL;
    }
    // It fails and empties the connector whatever it is given, so a connector that a pick on an
    // access yields cannot have come from here.
    HRESULT CreateConnector(KyrBaseUnknown*, KyrBaseUnknown*, const double*, KyrBaseUnknown_var& connector) override {
        connector = nullptr;
        return E_FAIL;
    }
    // This is a bare pointer that holds no reference. It serves to compare identities after a call
    // and is not to be dereferenced once the requester may be gone.
    KyrBaseUnknown* lastRequester = nullptr;

private:
    // The edge and vertex interfaces are markers: the access itself answers them.
    void* Self() { return static_cast<KyrIBRepAccess*>(this); }
    bool _edge;
    KyrBaseUnknown_var _document;
};

// A 2D line of the drawing's document.
class Line : public KyrDMLine2D, public KyrILinkableObject {
public:
    // The line runs from (0, 0) to (10, 0), so the point (5, 0) that Connect passes lies at its
    // middle.
    explicit Line(KyrBaseUnknown* document) : KyrDMLine2D({0, 0}, {10, 0}), _document(document) {}
    // Unlike Access, this class adds no answer for KyrIAnnBaseReference, which the base connector
    // test relies on when it expects E_FAIL for a line.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrILinkableObject) return static_cast<KyrILinkableObject*>(this);
        return KyrDMLine2D::QueryOwnInterface(iid);
    }
    KyrBaseUnknown* GetDocument() override {
        if (_document) _document->AddRef();
        return _document.get();
    }

private:
    KyrBaseUnknown_var _document;
};

// The annotation the associative references belong to: its type "Text" and the 3D annotation it presents, if
// any; it answers no leaders (its search for other references reports that and finds none).
struct AnnotationState {
    KyrBaseUnknown_var definition;
};
// Presentation objects are made by a dictionary callback that takes no arguments, so they read
// their state from this single shared object. It outlives each test, and the fixture's constructor
// therefore resets it.
AnnotationState& Annotation() {
    static AnnotationState state;
    return state;
}
class Presentation : public KyrIAnnPresentation {
public:
    // The reference provider records this text as the type name of a call, and the external pick
    // test looks for it there.
    KyrString GetAnnType() override { return KyrString("Text"); }
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        context = nullptr;
        return E_FAIL;
    }
    // With no definition set, the handle comes out empty and the status is S_FALSE, which is still
    // a success code in COM terms. A caller has to look at the handle or at the exact status,
    // since SUCCEEDED does not tell the two outcomes apart.
    HRESULT GetDefinition(KyrIAnnAnnotation_var& definition) override {
        definition = KyrIAnnAnnotation_var(Annotation().definition.get());
        return definition ? S_OK : S_FALSE;
    }
};
class ThreeDAnnotation : public KyrIAnnAnnotation {
public:
    // The definition is stored as a plain KyrBaseUnknown, and GetDefinition turns it into an
    // annotation handle. This answer is what makes that conversion give a handle that is not
    // empty.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnAnnotation) return static_cast<KyrIAnnAnnotation*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
};

// The fixture sets up both sides of a pick: a drawing with an annotation and its reference, and a
// product that holds PartA as instance A.1 with one edge. A test makes a base reference with
// Selection and then asks it for a connector with Connect. An element of the drawing's document
// gives a local pick; a Descriptor of the part's edge in the ViewContext gives an external one,
// answered through the recording reference provider.
class AssocSelection : public VelmoraTest {
protected:
    AssocSelection() {
        // The state is static and would otherwise carry a definition over from an earlier test. A
        // leftover 3D annotation would turn a later local pick into a refused mixed one.
        Annotation() = AnnotationState();
        RecordingReferenceProvider::Attach();
        // The presentation is registered for the late type TestAnnotation, the type the annotation
        // feature is made with a few lines below. That is how a plain test feature comes to answer
        // KyrIAnnPresentation.
        KyrDictionary::AttachFake(
            "TestAnnotation", IID_KyrIAnnPresentation, [] { return static_cast<KyrBaseUnknown*>(new Presentation); },
            &KyrCastTo<KyrIAnnPresentation, Presentation>);
        KyrILinkableObject_var linkable(drawing.view.get());
        // This is the drawing's own document. Tests give it to an element to make a pick local,
        // and give another document to make the element foreign. KyrAdopt takes over the reference
        // that GetDocument hands out.
        document = KyrAdopt(linkable->GetDocument());
        annotation = drawing.MakeFeature("TestAnnotation");
        reference = drawing.MakeFeature("TestReference", nullptr, false);
        // The attribute is not used again: the handle is there to release the reference
        // AddAttribute returns. The key fetched next then leads to the component slot in which the
        // annotation holds its reference.
        KyrSmartPtr<KyrISpecAttribute> held = KyrAdopt(annotation->AddAttribute("References", KyrSpecKindComponent));
        KyrISpecAttrAccess_var access(annotation.get());
        KyrSmartPtr<KyrISpecAttrKey> key = KyrAdopt(access->GetAttrKey("References"));
        EXPECT_EQ(S_OK, access->SetSpecObject(key.get(), reference.get()));

        product = KyrPLMStructure::NewReference("Product1");
        part = KyrPLMStructure::NewReference("PartA");
        // A.1 is the step from Product1 down to PartA, so a descriptor path of {a1} with the
        // part's edge as leaf names that edge as seen in the product.
        a1 = KyrPLMStructure::NewInstance(product.get(), part.get(), "A.1");
        partDocument = KyrSpecDocument::New("PartA", "KyrPart");
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        // The part's edge: a straight line along y, which a proxy's datum copies when the proxy is synchronised.
        auto* edge = new Access(true, partDocument.get());
        // From here partEdge owns the object, which keeps the raw edge pointer valid for the calls
        // below that give it its cell.
        partEdge = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIBRepAccess*>(edge)));
        KyrBaseUnknown_var line =
            KyrAdopt<KyrBaseUnknown>(new KyrScriptedLine(KyrMathPoint(0, 0, 0), KyrMathVector(0, 1, 0)));
        KyrBaseUnknown_var cell = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(line.get()));
        edge->AppendCell(cell.get());
        edge->SetCellDimension(1);
    }
    // Takes over the creation reference of an object the test made.
    KyrBaseUnknown_var Element(KyrBaseUnknown* made) {
        // Holding the object until the fixture ends lets a test pass on the raw pointer of a
        // handle that is only a temporary, as in Element(...).get().
        kept.push_back(KyrAdopt(made));
        return kept.back();
    }
    // Creation is checked with EXPECT, so a failure is recorded but does not stop the test, and
    // the handle returned is then empty. Cases that expect a refusal therefore call the factory
    // directly instead of coming through here.
    KyrIAnnBaseReference_var Selection(KyrBaseUnknown* element, KyrBaseUnknown* context) {
        KyrI2DAssocSelection_var selection;
        EXPECT_EQ(S_OK, Kyr2DAssocSelectionFactory::Create2DAssocSelection(element, context, selection));
        selections.push_back(selection);
        return KyrIAnnBaseReference_var(selection.get());
    }
    // The path lists the instances from the root down to the leaf. The descriptor is also put in
    // kept, because callers write Descriptor(...).get() and go on using the raw pointer after the
    // returned handle is gone.
    PLMIOmbVirtualObjectDescriptor_var Descriptor(std::vector<KyrBaseUnknown*> path, KyrBaseUnknown* leaf,
                                                  KyrBaseUnknown* root = nullptr) {
        PLMIOmbVirtualObjectDescriptor_var made = KyrPLMStructure::NewDescriptor(path, leaf, root);
        kept.push_back(KyrBaseUnknown_var(made.get()));
        return made;
    }
    // The path is empty because the view sits under no instance: it is the leaf, and the product
    // is the root. Each call makes a new descriptor.
    PLMIOmbVirtualObjectDescriptor_var ViewContext() { return Descriptor({}, drawing.view.get(), product.get()); }
    // The view, the reference and the point (5, 0) are fixed here, so a test that attaches a
    // different reference calls CreateConnector itself. The connector is passed through as it
    // comes, which lets a test fill it beforehand and see whether it gets cleared.
    HRESULT Connect(const KyrIAnnBaseReference_var& base, KyrBaseUnknown_var& connector) {
        const double point[2] = {5, 0};
        return base->CreateConnector(drawing.view.get(), reference.get(), point, connector);
    }

    // A connection of one datum that the product's provider hands out, and a pick on the part's edge through A.1.
    struct ProvidedDatum {
        KyrISpecObject_var connection, datum;
        KyrIAnnBaseReference_var base;
    };
    ProvidedDatum ProvideDatum() {
        ProvidedDatum made;
        made.connection = drawing.Instanciate("AnnGeometryConnection", nullptr, false);
        made.datum = drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false);
        EXPECT_EQ(S_OK, KyrISpecAttrAccess_var(made.connection.get())
                            ->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(),
                                            made.datum.get(), 0));
        // The provider is shared state that Connect reads indirectly, so ProvideDatum has to run
        // before the pick. The connection it hands out has the datum as component, and that datum
        // is the connector the pick should end with.
        ReferenceProvider().provided = KyrBaseUnknown_var(made.connection.get());
        made.base = Selection(Descriptor({a1.get()}, partEdge.get()).get(), ViewContext().get());
        return made;
    }
    // A mixed pick makes no connector and does not ask the provider; another connects to the provided datum.
    void ExpectPickOutcome(const KyrBaseUnknown_var& connector, const KyrISpecObject_var& datum, bool mixed,
                           const std::vector<CheckReport>& reports, const char* what) {
        EXPECT_EQ(mixed, connector == nullptr) << what;
        // The calls are counted since they were last cleared. A caller has to clear both the
        // provider's calls and the checks before the pick, or what an earlier case left behind is
        // counted too.
        EXPECT_EQ(mixed ? 0u : 1u, ReferenceProvider().calls.size()) << what;
        if (!mixed) {
            EXPECT_TRUE(KyrOmxAreCOMEqual(connector, datum)) << what;
        }
        EXPECT_EQ(reports, Checks()) << what;
    }
    // A leader hanging on another reference.
    KyrISpecObject_var LeaderOn(const KyrISpecObject_var& elsewhere) {
        // The leader's position is kept in the state that KyrDrwAnnotationStandIn holds for the
        // feature, and the tests attach the TestLeader type before they call this. The position
        // hangs on the reference given, which differs from the one Connect attaches.
        KyrISpecObject_var leader = drawing.MakeFeature("TestLeader", nullptr, false);
        KyrDrwAnnotationStandIn::Of(leader.get()).leaderPosition = KyrAdopt(static_cast<KyrIDrwAssociativePosition*>(
            new KyrDrwAssociativePosition(elsewhere.get(), KyrAssPositioningFree, KyrAssProjectingNone)));
        return leader;
    }

    // A proxy, made in the drawing, of a 3D annotation of the product linked to the part's edge through A.1.
    KyrIAnnGeometryConnection_var ProductProxy() {
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(Descriptor({a1.get()}, partEdge.get()).get());
        // Each call fills the member that the next one starts from: the link object, then the
        // annotation set, then the 3D annotation. The order therefore cannot change. They are
        // members, not locals, so that a test can still ask the 3D annotation for its components
        // after the proxy has been extended.
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, linkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
        KyrIAnnAssFactory_var(set.get())->CreateDimension(assAnnotation);
        // This one geometry is why the proxy starts with a single datum, the count the external
        // pick test checks before it picks.
        assAnnotation->AddGeometry(Descriptor({a1.get()}, partEdge.get()).get());
        KyrIAnnGeometryConnection_var proxy;
        EXPECT_EQ(S_OK, KyrAnnGeomProxifyToolbox::CreateProxy(Descriptor({}, assAnnotation.get(), product.get()).get(),
                                                             ViewContext().get(), drawing.view.get(), proxy));
        return proxy;
    }

    // Members are destroyed in reverse order of declaration, so the drawing, declared first, goes
    // last. The selections and the kept elements, which refer to its view and document, are let go
    // before it.
    TestDrawing drawing;
    KyrBaseUnknown_var document, linkObject;
    KyrIAnnAnnotationSet_var set;
    KyrIAnnAssAnnotation_var assAnnotation;
    KyrISpecObject_var annotation, reference;
    KyrBaseUnknown_var product, part, a1, partEdge;
    KyrSmartPtr<KyrSpecDocument> partDocument;
    std::vector<KyrBaseUnknown_var> kept;
    std::vector<KyrI2DAssocSelection_var> selections;
};

TEST_F(AssocSelection, TheFactoryAcceptsEdgesVerticesAndLinesAndDescriptorsOfThem) {
    KyrBaseUnknown_var line = Element(static_cast<IDMCurve2D*>(new Line(document.get())));
    KyrBaseUnknown_var edge = Element(static_cast<KyrIBRepAccess*>(new Access(true, partDocument.get())));
    KyrBaseUnknown_var vertex = Element(static_cast<KyrIBRepAccess*>(new Access(false, partDocument.get())));
    // The bare access answers neither as an edge nor as a vertex. It shows that being a
    // boundary-representation access is not enough: the factory refuses it with E_INVALIDARG and
    // without a report.
    KyrBaseUnknown_var plainAccess = Element(static_cast<KyrIBRepAccess*>(new KyrBRepAccessStandIn));
    KyrBaseUnknown_var plain = Element(new KyrBaseUnknown);
    // A publication is judged by what it publishes. The one of an edge is accepted, the one of the
    // plain access is refused as the access itself is, and the one of nothing gives E_UNEXPECTED
    // with a pointer report.
    KyrBaseUnknown_var published = KyrPLMStructure::NewPublication("Face", edge.get());
    KyrBaseUnknown_var publishedPlain = KyrPLMStructure::NewPublication("Other", plainAccess.get());
    KyrBaseUnknown_var empty = KyrPLMStructure::NewPublication("Nothing", nullptr);
    KyrBaseUnknown_var viewContext(ViewContext().get());
    // This descriptor is valid but has no leaf, so it names no view and gives E_INVALIDARG. That
    // differs from passing the view itself as the context of a descriptor, which is no descriptor
    // at all and gives E_UNEXPECTED.
    KyrBaseUnknown_var noView(Descriptor({}, nullptr, product.get()).get());
    struct Case {
        const char* what;
        KyrBaseUnknown* element;
        KyrBaseUnknown* context;
        HRESULT status;
        std::vector<CheckReport> reports;
    };
    // The first six cases pass elements directly, with a null context or the plain view. The
    // others pass descriptors, for which the context has to be a descriptor of a view. A refusal
    // may be silent or reported, so each case gives its exact reports along with the status.
    const std::vector<Case> cases = {
        {"a line, no context", line.get(), nullptr, S_OK, {}},
        {"an edge", edge.get(), drawing.view.get(), S_OK, {}},
        {"a vertex", vertex.get(), nullptr, S_OK, {}},
        {"an access to another cell", plainAccess.get(), nullptr, E_INVALIDARG, {}},
        {"no geometry", plain.get(), nullptr, E_INVALIDARG, {}},
        {"nothing", nullptr, nullptr, E_INVALIDARG, {{"ON POINTER ", "", kFactory}}},
        {"a descriptor of an edge", Descriptor({a1.get()}, edge.get()).get(), viewContext.get(), S_OK, {}},
        {"a descriptor in a context that is none", Descriptor({a1.get()}, edge.get()).get(), drawing.view.get(),
         E_UNEXPECTED, {{"ON POINTER ", "NULL handler", kFactory}}},
        {"a descriptor in a context of no view", Descriptor({a1.get()}, edge.get()).get(), noView.get(),
         E_INVALIDARG, {{"", "-> Input context is not supported", kFactory}}},
        {"a descriptor of no access", Descriptor({a1.get()}, plain.get()).get(), viewContext.get(), E_INVALIDARG,
         {{"", "-> Input element is not supported", kFactory}}},
        {"a descriptor of another cell", Descriptor({a1.get()}, plainAccess.get()).get(), viewContext.get(),
         E_INVALIDARG, {}},
        {"a publication of an edge", Descriptor({a1.get()}, published.get()).get(), viewContext.get(), S_OK, {}},
        {"a publication of another cell", Descriptor({a1.get()}, publishedPlain.get()).get(), viewContext.get(),
         E_INVALIDARG, {}},
        {"an empty publication", Descriptor({a1.get()}, empty.get()).get(), viewContext.get(), E_UNEXPECTED,
         {{"ON POINTER ", "", kFactory}}},
    };
    for (const Case& c : cases) {
        ClearChecks();
        KyrI2DAssocSelection_var selection;
        EXPECT_EQ(c.status, Kyr2DAssocSelectionFactory::Create2DAssocSelection(c.element, c.context, selection))
            << c.what;
        EXPECT_EQ(c.status == S_OK, selection != nullptr) << c.what;
        EXPECT_EQ(c.reports, Checks()) << c.what;
        if (!selection) continue;
        // It keeps what it was given.
        KyrBaseUnknown_var element, context;
        EXPECT_EQ(S_OK, selection->GetElement(element)) << c.what;
        EXPECT_TRUE(KyrOmxAreCOMEqual(element, c.element)) << c.what;
        // A selection made without a context answers E_FAIL here and leaves the handle empty. For
        // the line without context the next check thus compares null with null, which has to count
        // as equal.
        EXPECT_EQ(c.context ? S_OK : E_FAIL, selection->GetContext(context)) << c.what;
        EXPECT_TRUE(KyrOmxAreCOMEqual(context, c.context)) << c.what;
    }
}

TEST_F(AssocSelection, ItsBaseConnectorIsItsElements) {
    auto* access = new Access(true, partDocument.get());
    KyrBaseUnknown_var edge = Element(static_cast<KyrIBRepAccess*>(access));
    KyrIAnnBaseReference_var base = Selection(edge.get(), nullptr);
    ASSERT_TRUE(base);
    // The cell can be any object, since Access returns it unchanged. Getting the same object back,
    // and finding the annotation as its last requester, shows that the selection passed both
    // arguments on to its element.
    KyrBaseUnknown_var cell = Element(new KyrBaseUnknown);
    KyrBaseUnknown_var connector;
    EXPECT_EQ(S_OK, base->ConnectAnnotation(annotation.get(), cell.get(), connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(connector, cell));
    EXPECT_EQ(annotation.get(), access->lastRequester);
    // A null cell makes Access answer E_FAIL, and the selection has to hand that status on as it
    // is.
    EXPECT_EQ(E_FAIL, base->ConnectAnnotation(annotation.get(), nullptr, connector));
    // An element that is no base reference has none.
    KyrBaseUnknown_var line = Element(static_cast<IDMCurve2D*>(new Line(document.get())));
    EXPECT_EQ(E_FAIL, Selection(line.get(), nullptr)->ConnectAnnotation(annotation.get(), cell.get(), connector));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AssocSelection, ALocalPickMakesAConnectorByTheKindOfItsElement) {
    // It turns the kind named in a case into a real object of that kind, and any other name into a
    // plain object that is neither. Element keeps each one alive until the fixture ends.
    auto cellOn = [&](const char* kind) -> KyrBaseUnknown_var {
        if (std::string(kind) == "KyrGkxObject") return Element(static_cast<KyrBaseUnknown*>(new KyrCartesianPoint(KyrMathPoint(0, 0, 0))));
        if (std::string(kind) == "KyrElement") return Element(static_cast<KyrBaseUnknown*>(new KyrElement));
        return Element(new KyrBaseUnknown);
    };
    struct Case {
        const char* what;
        const char* cell;  // the kind of the cell of an access, null for a line
        bool sameDocument;
        int road;  // the factory's road, 0: no connector
        std::vector<CheckReport> reports;
        bool polyhedral = false;  // the access's body is of polyhedral topology
    };
    // The expected road follows from the element: 3 for a line, 2 for a cell of the current
    // generation, 4 for a legacy cell. A polyhedral body turns 2 and 4 into 0, so the kind of the
    // cell does not decide alone. A line of another document also gets 0. None of these outcomes
    // raises a report.
    const std::vector<Case> cases = {
        {"a line of the drawing", nullptr, true, 3, {}},
        {"a line of another document", nullptr, false, 0, {}},
        {"a cell of the current generation", "KyrGkxObject", true, 2, {}},
        {"a legacy cell", "KyrElement", true, 4, {}},
        {"a cell of another kind", "Other", true, 0, {}},
        {"a current-generation cell of a polyhedral body", "KyrGkxObject", true, 0, {}, true},
        {"a legacy cell of a polyhedral body", "KyrElement", true, 0, {}, true},
    };
    KyrSmartPtr<KyrSpecDocument> elsewhere = KyrSpecDocument::New("Elsewhere", "KyrPart");
    for (const Case& c : cases) {
        ClearChecks();
        KyrBaseUnknown* in = c.sameDocument ? document.get() : elsewhere.get();
        KyrBaseUnknown_var element;
        if (!c.cell) {
            element = Element(static_cast<IDMCurve2D*>(new Line(in)));
        } else {
            auto* access = new Access(true, in);
            access->AppendCell(cellOn(c.cell).get());
            access->SetPolyhedral(c.polyhedral);
            element = Element(static_cast<KyrIBRepAccess*>(access));
        }
        KyrIAnnBaseReference_var base = Selection(element.get(), drawing.view.get());
        // The record of created connectors grows from case to case, so the size before the pick is
        // kept and the checks look for that size, or for one more.
        const size_t before = KyrDbiDrwConnectorFact::Created().size();
        // The handle starts out filled. In the cases with road 0 it has to come back empty, which
        // shows that the pick cleared it and did not merely leave it alone.
        KyrBaseUnknown_var connector(element.get());
        // The status is S_OK even when no connector is made, so the handle is what tells the two
        // outcomes apart.
        EXPECT_EQ(S_OK, Connect(base, connector)) << c.what;
        EXPECT_EQ(c.road != 0, connector != nullptr) << c.what;
        EXPECT_EQ(c.reports, Checks()) << c.what;
        if (c.road == 0) {
            // Nothing was asked of the connector factory.
            EXPECT_EQ(before, KyrDbiDrwConnectorFact::Created().size()) << c.what;
            continue;
        }
        ASSERT_EQ(before + 1, KyrDbiDrwConnectorFact::Created().size()) << c.what;
        // The size check just before guarantees that the last entry is the one this pick added, so
        // its road can be compared.
        EXPECT_EQ(c.road, KyrDbiDrwConnectorFact::Created().back().road) << c.what;
        KyrIDrwConnector_var made(connector.get());
        ASSERT_TRUE(made) << c.what;
        EXPECT_EQ(S_OK, KyrCntrUtilities::IsComputeAnn2DGeomMode(made.get())) << c.what;
    }
    // The calls are not cleared inside the loop, so this one check covers all the cases: no local
    // pick turned to the reference provider.
    EXPECT_TRUE(ReferenceProvider().calls.empty());
}

TEST_F(AssocSelection, AnExternalPickCreatesOrExtendsTheAnnotationsConnection) {
    // The product's connection: a proxy of one datum.
    KyrIAnnGeometryConnection_var proxy = ProductProxy();
    ASSERT_TRUE(proxy);
    KyrISpecObject_var connection(proxy.get());
    KyrListValKyrBaseUnknown_var datums;
    // The list counts from 1: with one datum it is datums[1], and the one the second pick adds is
    // datums[2].
    ASSERT_EQ(S_OK, proxy->GetGeometries(datums));
    ASSERT_EQ(1, datums.Size());
    KyrBaseUnknown_var datum = datums[1];
    // The provider will hand out the proxy's connection. The first pick then has to put that
    // connection on the annotation and return the proxy's existing datum, without making a new
    // one.
    ReferenceProvider().provided = KyrBaseUnknown_var(connection.get());
    KyrIAnnBaseReference_var base = Selection(Descriptor({a1.get()}, partEdge.get()).get(), ViewContext().get());
    KyrBaseUnknown_var connector;
    ASSERT_EQ(S_OK, Connect(base, connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(connector, datum));
    ASSERT_EQ(1u, ReferenceProvider().calls.size());
    EXPECT_EQ("Create", ReferenceProvider().calls[0].operation);
    EXPECT_EQ("Text", ReferenceProvider().calls[0].typeName);
    KyrBaseUnknown_var carried;
    EXPECT_EQ(S_OK, KyrAnnModelToolbox::GetGeometryConnection(annotation.get(), carried));
    EXPECT_TRUE(KyrOmxAreCOMEqual(carried, connection));
    // The one report comes from the search for leaders, which this annotation does not answer, and
    // the pick succeeds all the same. Clearing it lets the end of the test require that the second
    // pick raises none.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kBaseRef}}), Checks());
    ClearChecks();

    // Now that the annotation presents a 3D annotation, a second pick, under the path the proxy reaches, extends
    // the 3D annotation; the proxy's synchronisation gives it the new datum, which is the connector.
    Annotation().definition = KyrAdopt(static_cast<KyrBaseUnknown*>(new ThreeDAnnotation));
    const size_t synchronized = KyrOsmExternalServices::SynchronizedKeys().size();
    // The same base reference and the same handle are used again. The handle still holds the first
    // datum, so finding datums[2] in it shows that the second pick replaced it.
    ASSERT_EQ(S_OK, Connect(base, connector));
    ASSERT_EQ(S_OK, proxy->GetGeometries(datums));
    ASSERT_EQ(2, datums.Size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(connector, datums[2]));
    // ProductProxy gave the 3D annotation one geometry and the second pick adds another, which
    // makes two. The proxy reaches the same count by being synchronised once, along its IsAProxyOf
    // key.
    EXPECT_EQ(2, KyrIAnnGeometryConnection_var(assAnnotation.get())->GetComponentCount());
    ASSERT_EQ(synchronized + 1, KyrOsmExternalServices::SynchronizedKeys().size());
    EXPECT_EQ("IsAProxyOf", KyrOsmExternalServices::SynchronizedKeys().back());
    // The one call is still that of the first pick: the connection was extended without asking the
    // provider again.
    EXPECT_EQ(1u, ReferenceProvider().calls.size());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AssocSelection, ALocalPickForAnExternallyConnectedAnnotationIsRefusedWithoutConnector) {
    Annotation().definition = KyrAdopt(static_cast<KyrBaseUnknown*>(new ThreeDAnnotation));
    KyrBaseUnknown_var line = Element(static_cast<IDMCurve2D*>(new Line(document.get())));
    KyrIAnnBaseReference_var base = Selection(line.get(), drawing.view.get());
    // A connector the caller held before is not left out as the answer.
    KyrBaseUnknown_var connector(line.get());
    // The refusal does not show in the status, which is S_OK. A caller learns of it from the empty
    // connector, and the check report gives the reason.
    EXPECT_EQ(S_OK, Connect(base, connector));
    EXPECT_FALSE(connector);
    EXPECT_EQ((std::vector<CheckReport>{{"", "Mixed connections are not allowed", kBaseRef}}), Checks());
}

TEST_F(AssocSelection, APickWithoutReferenceOrFacadeIsUnexpected) {
    KyrBaseUnknown_var line = Element(static_cast<IDMCurve2D*>(new Line(document.get())));
    KyrIAnnBaseReference_var base = Selection(line.get(), drawing.view.get());
    const double point[2] = {1, 1};
    KyrBaseUnknown_var connector;
    // A null reference raises two reports in a fixed order, first the one for the pointer and then
    // the one for the condition that depends on it. Here the status is an error, unlike the S_OK
    // of a mixed pick.
    EXPECT_EQ(E_UNEXPECTED, base->CreateConnector(drawing.view.get(), nullptr, point, connector));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kBaseRef}, {"BOOL IS FALSE", "", kBaseRef}}), Checks());
    // A context that is no view makes no facade.
    ClearChecks();
    // A reference feature is given where a view belongs. The factory still accepts it as the
    // context of a line, so the failure appears only when a connector is asked for.
    KyrIAnnBaseReference_var noView = Selection(line.get(), reference.get());
    EXPECT_EQ(E_UNEXPECTED, noView->CreateConnector(drawing.view.get(), reference.get(), point, connector));
    const std::vector<CheckReport> reports = Checks();
    // The size is asserted first because the last two reports are read by index. Only those two
    // are fixed; other reports may come before them.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kBaseRef}), reports[reports.size() - 2]);
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kBaseRef}), reports.back());
}
}  // namespace

namespace {
// An annotation whose leaders hang on references: a leader already on another reference makes an external pick
// mixed; a null leader ends the search (reported), the pick then goes on.
TEST_F(AssocSelection, AnExternalPickForAnAnnotationWhoseLeaderHangsElsewhereIsMixed) {
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestAnnotation", KyrStandInLeaders));
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestLeader", KyrStandInLeader));
    // This is a second feature of the same type as the fixture's reference. What makes the pick
    // mixed is that it is a different object, not a different kind of reference.
    KyrISpecObject_var elsewhere = drawing.MakeFeature("TestReference", "Elsewhere", false);
    KyrISpecObject_var leader = LeaderOn(elsewhere);
    const ProvidedDatum provided = ProvideDatum();
    const KyrISpecObject_var& datum = provided.datum;
    const KyrIAnnBaseReference_var& base = provided.base;
    struct Case {
        const char* what;
        std::vector<KyrIDrwLeader_var> leaders;
        std::vector<CheckReport> reports;
        bool mixed;
    };
    // In the second case the leader on the other reference stands behind the null one. Had the
    // search gone on past the null, the outcome would be mixed as in the first case; instead the
    // pick reaches the provider and returns its datum.
    const std::vector<Case> cases = {
        {"a leader on another reference", {KyrIDrwLeader_var(leader.get())},
         {{"", "Mixed connections are not allowed", kBaseRef}}, true},
        {"a null leader first", {KyrIDrwLeader_var(), KyrIDrwLeader_var(leader.get())},
         {{"ON POINTER ", "NULL handler", kBaseRef}}, false},
        {"no leader", {}, {}, false},
    };
    for (const Case& c : cases) {
        ClearChecks();
        ReferenceProvider().calls.clear();
        KyrDrwAnnotationStandIn::Of(annotation.get()).leaders = c.leaders;
        // The handle starts with the part's edge in it, so a mixed case shows that the refusal
        // empties it, and the other cases show that the datum replaces it.
        KyrBaseUnknown_var connector(partEdge.get());
        EXPECT_EQ(S_OK, Connect(base, connector)) << c.what;
        ExpectPickOutcome(connector, datum, c.mixed, c.reports, c.what);
    }
}
}  // namespace

namespace {
// An annotation that is a drafting annotation is searched first through its own associative position and
// orientation: one on another reference makes an external pick mixed and ends the search; one that is the
// reference being attached does not.
TEST_F(AssocSelection, AnExternalPickForAnAnnotationPlacedOnAnotherReferenceIsMixed) {
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestAnnotation", KyrStandInAnnotation | KyrStandInLeaders));
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestLeader", KyrStandInLeader));
    KyrISpecObject_var elsewhere = drawing.MakeFeature("TestReference", "Elsewhere", false);
    KyrISpecObject_var leader = LeaderOn(elsewhere);
    const ProvidedDatum provided = ProvideDatum();
    const KyrISpecObject_var& datum = provided.datum;
    const KyrIAnnBaseReference_var& base = provided.base;
    // The annotation answers as a drafting annotation because of the KyrStandInAnnotation flag
    // attached above. The assertion guards the calls on this handle inside the loop.
    KyrIDrwAnnotation_var drawn(annotation.get());
    ASSERT_TRUE(drawn);

    // What the annotation's own position or orientation is: none, on another reference, or the reference being
    // attached.
    enum class Own { None, Other, Attached };
    const CheckReport mixedReport{"", "Mixed connections are not allowed", kBaseRef};
    struct Case {
        const char* what;
        Own position, orientation;
        std::vector<KyrIDrwLeader_var> leaders;
        std::vector<CheckReport> reports;
        bool mixed;
    };
    const std::vector<Case> cases = {
        {"no own position or orientation", Own::None, Own::None, {}, {}, false},
        {"its position on another reference", Own::Other, Own::None, {}, {mixedReport}, true},
        {"its orientation on another reference", Own::None, Own::Other, {}, {mixedReport}, true},
        {"its position is the reference attached", Own::Attached, Own::None, {}, {}, false},
        {"its orientation is the reference attached", Own::None, Own::Attached, {}, {}, false},
        {"its position attached, its orientation elsewhere", Own::Attached, Own::Other, {}, {mixedReport}, true},
        {"its orientation attached, its position elsewhere", Own::Other, Own::Attached, {}, {mixedReport}, true},
        // The search ends at its own reference: the null leader after it is never reached.
        {"its position elsewhere before a null leader", Own::Other, Own::None, {KyrIDrwLeader_var()},
         {mixedReport}, true},
        {"its position attached, a leader elsewhere", Own::Attached, Own::None, {KyrIDrwLeader_var(leader.get())},
         {mixedReport}, true},
    };
    for (const Case& c : cases) {
        // Both objects hang on the other reference in each case, even where the case calls one of
        // them Attached. An attached one is thus not excused by what it points to, but by being
        // the very object passed to CreateConnector.
        auto position = KyrAdopt(new KyrDrwAssociativePosition(elsewhere.get(), KyrAssPositioningFree,
                                                               KyrAssProjectingNone));
        auto orientation = KyrAdopt(new KyrDrwAssociativeOrientation(elsewhere.get(), 0));
        KyrIDrwAssociativePosition_var ownPosition(static_cast<KyrIDrwAssociativePosition*>(position.get()));
        KyrIDrwAssociativeOrientation_var ownOrientation(static_cast<KyrIDrwAssociativeOrientation*>(orientation.get()));
        // The annotation is shared by the cases, so None has to set an empty handle; otherwise the
        // position of the case before would still be there. The orientation below is handled the
        // same way.
        ASSERT_EQ(S_OK, drawn->SetAssociativePosition(c.position == Own::None ? KyrIDrwAssociativePosition_var()
                                                                               : ownPosition))
            << c.what;
        ASSERT_EQ(S_OK, drawn->SetAssociativeOrientation(c.orientation == Own::None
                                                             ? KyrIDrwAssociativeOrientation_var()
                                                             : ownOrientation))
            << c.what;
        KyrDrwAnnotationStandIn::Of(annotation.get()).leaders = c.leaders;
        // The object attached is the position or orientation marked Attached, and the fixture's
        // own reference when neither is. No case marks both, so the order of the two tests does
        // not matter.
        KyrBaseUnknown* attached = c.position == Own::Attached      ? static_cast<KyrSpecObject*>(position.get())
                                   : c.orientation == Own::Attached ? static_cast<KyrSpecObject*>(orientation.get())
                                                                    : reference.get();
        ClearChecks();
        ReferenceProvider().calls.clear();
        const double point[2] = {5, 0};
        KyrBaseUnknown_var connector(partEdge.get());
        // Connect would pass the fixture's reference, so the call is made directly with the one
        // chosen for the case, at the same point (5, 0).
        EXPECT_EQ(S_OK, base->CreateConnector(drawing.view.get(), attached, point, connector)) << c.what;
        ExpectPickOutcome(connector, datum, c.mixed, c.reports, c.what);
    }
}
}  // namespace

namespace {
class Ditto : public KyrIDftDitto {};

TEST_F(AssocSelection, ADittosConnectionGoesOnItsFirstLeader) {
    // The fixture has already made the annotation. Registering the interface for its late type is
    // what makes that existing feature answer as a ditto, and no new feature is needed.
    KyrDictionary::AttachFake(
        "TestAnnotation", IID_KyrIDftDitto, [] { return static_cast<KyrBaseUnknown*>(new Ditto); },
        &KyrCastTo<KyrIDftDitto, Ditto>);
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestAnnotation", KyrStandInLeaders));
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestLeader", KyrStandInLeader));
    // Neither leader is given a position, so neither hangs on another reference and the pick is
    // not mixed. That is also why the test can require that no check was raised.
    KyrISpecObject_var first = drawing.MakeFeature("TestLeader", "First", false);
    KyrISpecObject_var second = drawing.MakeFeature("TestLeader", "Second", false);
    KyrDrwAnnotationStandIn::Of(annotation.get()).leaders = {KyrIDrwLeader_var(first.get()),
                                                             KyrIDrwLeader_var(second.get())};
    const ProvidedDatum provided = ProvideDatum();
    const KyrISpecObject_var &connection = provided.connection, &datum = provided.datum;
    const KyrIAnnBaseReference_var& base = provided.base;
    KyrBaseUnknown_var connector;
    ASSERT_EQ(S_OK, Connect(base, connector));
    EXPECT_TRUE(KyrOmxAreCOMEqual(connector, datum));
    KyrBaseUnknown_var carried;
    // The connection has to be found on the leader that comes first in the list. The annotation
    // itself answers S_FALSE, whereas in the test of an annotation that is no ditto the annotation
    // carries the connection.
    EXPECT_EQ(S_OK, KyrAnnModelToolbox::GetGeometryConnection(first.get(), carried));
    EXPECT_TRUE(KyrOmxAreCOMEqual(carried, connection));
    EXPECT_EQ(S_FALSE, KyrAnnModelToolbox::GetGeometryConnection(annotation.get(), carried));
    EXPECT_TRUE(Checks().empty());
}
}  // namespace

namespace {
// An element of the drawing that answers only as an edge or a vertex (no boundary-representation access, no 2D
// geometry): the factory takes it, no connector can be made on it.
class MarkedOnly : public KyrIREdgeAccess, public KyrIFVertexAccess, public KyrILinkableObject {
public:
    MarkedOnly(bool edge, KyrBaseUnknown* document) : _edge(edge), _document(document) {}
    // The flag chooses between the two marker interfaces, and each cast gives the exact interface
    // before the type is lost in the void pointer. Neither the access interface nor a 2D geometry
    // is answered, which leaves nothing to build a connector from.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIREdgeAccess && _edge) return static_cast<KyrIREdgeAccess*>(this);
        if (iid == IID_KyrIFVertexAccess && !_edge) return static_cast<KyrIFVertexAccess*>(this);
        if (iid == IID_KyrILinkableObject) return static_cast<KyrILinkableObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    KyrBaseUnknown* GetDocument() override {
        if (_document) _document->AddRef();
        return _document.get();
    }

private:
    bool _edge;
    KyrBaseUnknown_var _document;
};

TEST_F(AssocSelection, ALocalPickOfAnElementOfNoKnownGeometryIsReportedWithoutConnector) {
    for (const bool edge : {true, false}) {
        const char* what = edge ? "an edge" : "a vertex";
        ClearChecks();
        // The element is given the drawing's document, so the pick counts as local and gets as far
        // as the question of what geometry it has.
        KyrBaseUnknown_var element = Element(static_cast<KyrILinkableObject*>(new MarkedOnly(edge, document.get())));
        KyrIAnnBaseReference_var base = Selection(element.get(), drawing.view.get());
        ASSERT_TRUE(base) << what;
        const size_t before = KyrDbiDrwConnectorFact::Created().size();
        KyrBaseUnknown_var connector(element.get());
        EXPECT_EQ(S_OK, Connect(base, connector)) << what;
        EXPECT_FALSE(connector) << what;
        EXPECT_EQ(before, KyrDbiDrwConnectorFact::Created().size()) << what;
        // This outcome is reported, unlike a cell of another kind, for which the pick also ends
        // without a connector but raises no check. In both the status is S_OK and the connector
        // factory is not asked.
        EXPECT_EQ((std::vector<CheckReport>{{"", "Type de geometrie non supportee", kBaseRef}}), Checks()) << what;
    }
    EXPECT_TRUE(ReferenceProvider().calls.empty());
}

// A local connector's record takes the version of the annotation configuration its associative reference gives,
// the configuration starting at version -1: an associative position or orientation gives its own version; a
// reference that gives none, or that the toolbox refuses, leaves -1.
TEST_F(AssocSelection, ALocalConnectorsRecordCarriesTheVersionOfItsReferencesConfiguration) {
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("TestAnnotation", KyrStandInAnnotation));
    KyrIDrwAnnotation_var drawn(annotation.get());
    ASSERT_TRUE(drawn);
    // RefusedPosition attaches the same kind of object as Position. The difference is that the
    // toolbox is told to refuse it.
    enum class Reference { Plain, Position, Orientation, RefusedPosition };
    struct Case {
        const char* what;
        Reference reference;
        int version;  // of the position or orientation
        bool legacyCell;  // the element: a legacy cell of a part, else a line of the drawing
        double recorded;
    };
    // A position of version 62140 is recorded as 62140, and the same version on a refused position
    // is recorded as -1. The pair shows that the refusal, not the number, decides. The legacy
    // cells show that the result holds on road 4 as well as on road 3.
    const std::vector<Case> cases = {
        {"a reference of no configuration, a line", Reference::Plain, 0, false, -1},
        {"a reference of no configuration, a legacy cell", Reference::Plain, 0, true, -1},
        {"a position, a line", Reference::Position, 62140, false, 62140},
        {"a position, a legacy cell", Reference::Position, 51901, true, 51901},
        {"an orientation, a line", Reference::Orientation, 62135, false, 62135},
        {"a refused position, a line", Reference::RefusedPosition, 62140, false, -1},
    };
    for (const Case& c : cases) {
        ClearChecks();
        KyrBaseUnknown* attached = reference.get();
        auto position = KyrAdopt(new KyrDrwAssociativePosition(nullptr, KyrAssPositioningFree, KyrAssProjectingNone));
        position->version = c.version;
        auto orientation = KyrAdopt(new KyrDrwAssociativeOrientation(nullptr, 0));
        orientation->version = c.version;
        // Both are features of the drawing, as the annotation's own.
        KyrSpecContainer* held = KyrSpecContainer::FromComponent(drawing.container);
        ASSERT_TRUE(held) << c.what;
        held->AddFeature(position.get());
        held->AddFeature(orientation.get());
        // Both are set on the annotation in each case, whatever its kind. What varies is which
        // object is attached, chosen just after; a Plain case keeps the fixture's reference and so
        // records -1 although a position and an orientation are there.
        ASSERT_EQ(S_OK, drawn->SetAssociativePosition(KyrIDrwAssociativePosition_var(
                            static_cast<KyrIDrwAssociativePosition*>(position.get()))))
            << c.what;
        ASSERT_EQ(S_OK, drawn->SetAssociativeOrientation(KyrIDrwAssociativeOrientation_var(
                            static_cast<KyrIDrwAssociativeOrientation*>(orientation.get()))))
            << c.what;
        if (c.reference == Reference::Position || c.reference == Reference::RefusedPosition)
            attached = static_cast<KyrSpecObject*>(position.get());
        if (c.reference == Reference::Orientation) attached = static_cast<KyrSpecObject*>(orientation.get());
        // The refusal is registered for one particular object, so it has to come after attached
        // has been chosen and before the pick.
        if (c.reference == Reference::RefusedPosition) KyrAssocPosToolbox::Refuse(attached);

        KyrBaseUnknown_var element;
        if (c.legacyCell) {
            // The access is given the drawing's document and not the part's, which keeps the pick
            // local; with a foreign document no connector would come out to read a record from.
            auto* access = new Access(true, document.get());
            access->AppendCell(Element(static_cast<KyrBaseUnknown*>(new KyrElement)).get());
            element = Element(static_cast<KyrIBRepAccess*>(access));
        } else {
            element = Element(static_cast<IDMCurve2D*>(new Line(document.get())));
        }
        KyrIAnnBaseReference_var base = Selection(element.get(), drawing.view.get());
        const double point[2] = {5, 0};
        KyrBaseUnknown_var connector;
        ASSERT_EQ(S_OK, base->CreateConnector(drawing.view.get(), attached, point, connector)) << c.what;
        KyrIDrwConnector_var made(connector.get());
        ASSERT_TRUE(made) << c.what;
        EXPECT_EQ(c.legacyCell ? 4 : 3, KyrDbiDrwConnectorFact::Created().back().road) << c.what;
        KyrAnnAssociativity record;
        ASSERT_EQ(S_OK, made->GetAssociativity(record)) << c.what;
        // The record stores the version as a real number. Whole numbers of this size are exact in
        // a double, so comparing for equality is sound.
        EXPECT_EQ(c.recorded, record.GetReal(1)) << c.what;
        EXPECT_EQ(S_OK, KyrCntrUtilities::IsComputeAnn2DGeomMode(made.get())) << c.what;
        EXPECT_TRUE(Checks().empty()) << c.what;
    }
}
}  // namespace
