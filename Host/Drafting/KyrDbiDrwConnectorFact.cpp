/*
 * Creation overloads each fill a record and pass it to one maker, which checks it, builds the
 * connector and journals it. A missing owner or view is turned into a null geometry beforehand, so
 * the maker needs a single test for invalid input. The journal, the refusal settings and the
 * connectors kept per view are session state shared by the static methods. The two overloads that
 * take a view finish the connector once the maker has succeeded, and the one for curves also
 * registers it in the view.
 */
#include "KyrDbiDrwConnectorFact.h"

#include <algorithm>
#include <map>

#include "KyrDftFurtiveGeometry.h"
#include "KyrIAnn2DPresentationContext.h"

#include "KyrDrwConnector.h"
#include "KyrHostSession.h"
#include "KyrSpecObject.h"

namespace {
struct FactoryState : KyrSessionState {
    std::vector<KyrDrwConnectorCreation> created;
    bool refuses = false;
    // A countdown: a negative value sets no limit, 0 refuses, and a positive value drops by one
    // per connector made. After RefuseAfter(2), two creations go through and the third answers
    // E_FAIL.
    int remaining = -1;
    HRESULT recordReadStatus = S_OK;
    // The connectors living in views, by view.
    std::map<KyrBaseUnknown*, std::vector<KyrIDrwConnector_var>> inViews;
};

FactoryState& State() {
    return KyrHostSession::State<FactoryState>();
}

// Leaves geometry null for the caller to fill; Make rejects the record until that is done.
KyrDrwConnectorCreation FromContext(int road, const CntrFactCtx& context) {
    KyrDrwConnectorCreation creation;
    creation.road = road;
    creation.owner = context.GetOwner();
    creation.linkable = KyrBaseUnknown_var(context.GetLinkable());
    creation.section = context.GetSection();
    creation.sectionIndex = context.GetSectionIndex();
    creation.hasAssociativity = context.HasAssociativity();
    creation.associativity = context.GetAssociativity();
    return creation;
}

// A creation on the cell and body a topology names; no cell without an owner.
template <class Topology>
KyrDrwConnectorCreation OnTopology(int road, const CntrFactCtx& context, const Topology& topology) {
    KyrDrwConnectorCreation creation = FromContext(road, context);
    creation.geometry = context.GetOwner() ? topology.GetCell() : nullptr;
    creation.body = topology.GetBody();
    return creation;
}

// A connector made on a wireframe element of a view: a feature (in no container) as well as a connector.
class ViewWireframeConnector : public KyrDrwConnector, public KyrSpecObject {
public:
    ViewWireframeConnector() : KyrSpecObject("DrwConnector", "Connector") {}
    // Both bases supply a late type and a metaobject; the connector's are chosen, so the object
    // presents itself as a connector.
    const char* GetLateType() const override { return KyrDrwConnector::GetLateType(); }
    KyrMetaClass* GetMetaObject() const override { return KyrDrwConnector::GetMetaObject(); }
    void* QueryOwnInterface(const KyrIID& iid) override {
        // The connector side is asked first, so an interface both bases answer resolves to the
        // connector.
        if (void* own = KyrDrwConnector::QueryOwnInterface(iid)) return own;
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    using KyrDrwConnector::GetType;
    using KyrSpecObject::GetType;
    // The connector's removal: out of its view, and gone as a feature.
    void remove(int mode) override {
        KyrDrwConnector::remove(mode);
        KyrSpecObject::remove(mode);
    }
};

// Makes the connector on the geometry, with the record of the creation when it has one, and journals it.
HRESULT Make(KyrDrwConnectorCreation creation, KyrIDrwConnector_var& connector, bool feature = false) {
    // Cleared first, so that a failure leaves the caller with null and not with an earlier
    // connector.
    connector = nullptr;
    // Tested before the countdown, so an invalid request does not use up one of the creations
    // left.
    if (!creation.geometry) return E_INVALIDARG;
    if (State().refuses || State().remaining == 0) return E_FAIL;
    if (State().remaining > 0) --State().remaining;
    KyrDrwConnector* made = feature ? new ViewWireframeConnector : new KyrDrwConnector;
    connector = KyrAdopt(static_cast<KyrIDrwConnector*>(made));
    made->AppendElement(creation.geometry.get());
    if (creation.hasAssociativity) made->SetAssociativity(creation.associativity);
    // The status is read at creation time; a later SetRecordReadStatus does not reach connectors
    // already made.
    made->SetAssociativityStatus(State().recordReadStatus);
    // Set before the record moves into the journal. The entry refers to the same connector the
    // caller gets, so what the overloads set on it afterwards shows there too.
    creation.connector = connector;
    State().created.push_back(std::move(creation));
    return S_OK;
}
}  // namespace

HRESULT KyrDbiDrwConnectorFact::CreateDrwConnector(const CntrFactCtx& context, KyrITTRSGeometry* link,
                                                   KyrIDrwConnector_var& connector) {
    KyrDrwConnectorCreation creation = FromContext(1, context);
    creation.geometry = KyrBaseUnknown_var(link);
    // A link without an owner is not enough: the null geometry makes Make answer E_INVALIDARG and
    // journal nothing.
    if (!context.GetOwner()) creation.geometry = nullptr;
    return Make(std::move(creation), connector);
}

HRESULT KyrDbiDrwConnectorFact::CreateDrwConnector(const CntrFactCtx& context, const CntrFactTopoSpecZeo& topology,
                                                   KyrIDrwConnector_var& connector) {
    KyrDrwConnectorCreation creation = OnTopology(2, context, topology);
    creation.topology = topology.GetTopology();
    return Make(std::move(creation), connector);
}

HRESULT KyrDbiDrwConnectorFact::CreateDrwConnector(const CntrFactCtx& context, const CntrFactTopoSpecLgc& topology,
                                                   KyrIDrwConnector_var& connector) {
    KyrDrwConnectorCreation creation = OnTopology(4, context, topology);
    // The journal keeps the number of dittos, not the dittos themselves.
    creation.dittos = topology.GetDittos().Size();
    return Make(std::move(creation), connector);
}

HRESULT KyrDbiDrwConnectorFact::CreateDrwConnector(KyrI2DWFGeometry* geometry, KyrIView* view,
                                                   KyrIDrwConnector_var& connector) {
    KyrDrwConnectorCreation creation;
    creation.road = 3;
    creation.view = KyrBaseUnknown_var(view);
    creation.geometry = view ? KyrBaseUnknown_var(geometry) : nullptr;
    // The last argument asks for the connector that is also a feature.
    const HRESULT made = Make(std::move(creation), connector, true);
    if (FAILED(made)) return made;
    // A connector on a wireframe element of a view is a connector feature pointing at that element.
    auto* own = static_cast<KyrDrwConnector*>(connector.get());
    own->SetConnectorFeature(true);
    own->AppendPointed(geometry);
    return S_OK;
}

const std::vector<KyrDrwConnectorCreation>& KyrDbiDrwConnectorFact::Created() {
    return State().created;
}

void KyrDbiDrwConnectorFact::SetRefuses(bool refuses) {
    State().refuses = refuses;
}

void KyrDbiDrwConnectorFact::RefuseAfter(int count) {
    State().remaining = count;
}

void KyrDbiDrwConnectorFact::SetRecordReadStatus(HRESULT status) {
    State().recordReadStatus = status;
}

HRESULT KyrDbiDrwConnectorFact::CreateDrwConnector(KyrISpecObject* view, IDMCurve2D* curve,
                                                   KyrIDrwConnector_var& connector) {
    KyrDrwConnectorCreation creation;
    creation.road = 5;
    creation.view = KyrBaseUnknown_var(view);
    creation.geometry = view ? KyrBaseUnknown_var(curve) : nullptr;
    const HRESULT made = Make(std::move(creation), connector);
    if (FAILED(made)) return made;
    auto* own = static_cast<KyrDrwConnector*>(connector.get());
    // The view and curve are both non-null here, since a null in either would have made Make fail.
    KyrBaseUnknown* holder = view->GetImpl();
    own->SetHolderView(holder);
    own->SetOnFurtiveGeom(curve->IsAKindOf("KyrDftFurtiveGeometry") != 0);
    own->SetView(KyrIAnn2DPresentationContext_var(holder).get());
    // Like a connector on a wireframe element, it is a connector feature pointing at the curve it stands on.
    own->SetConnectorFeature(true);
    own->AppendPointed(curve);
    // Keyed by the implementation object, so InView finds the connector through any interface of
    // the view. The list holds the connector until TakeOutOfView drops it.
    State().inViews[holder].push_back(connector);
    return S_OK;
}

// Returns a copy, so a caller can remove connectors while walking the result. Looking up an
// unknown view adds no entry for it.
std::vector<KyrIDrwConnector_var> KyrDbiDrwConnectorFact::InView(KyrBaseUnknown* view) {
    if (!view) return {};
    auto found = State().inViews.find(view->GetImpl());
    return found == State().inViews.end() ? std::vector<KyrIDrwConnector_var>() : found->second;
}

void KyrDbiDrwConnectorFact::PutInView(KyrBaseUnknown* view, KyrIDrwConnector* connector) {
    if (!view || !connector) return;
    // Creates the view's list on first use. A repeated call lists the connector again, and
    // TakeOutOfView removes each occurrence.
    State().inViews[view->GetImpl()].emplace_back(connector);
}

// Goes through each view's list, since the caller does not say where the connector lives. One that
// is in no view changes nothing.
void KyrDbiDrwConnectorFact::TakeOutOfView(KyrIDrwConnector* connector) {
    for (auto& [view, connectors] : State().inViews)
        connectors.erase(
            std::remove_if(connectors.begin(), connectors.end(),
                           [connector](const KyrIDrwConnector_var& held) { return held.get() == connector; }),
            connectors.end());
}

namespace {
struct CellLinkables : KyrSessionState {
    std::map<const void*, KyrILinkableObject_var> byCell;
};

// Shared by both topologies. The output is cleared before the tests, so an answer of 1 comes with
// null.
int LinkableOfCell(KyrBaseUnknown* cell, KyrILinkableObject_var& linkable) {
    linkable = nullptr;
    if (!cell) return 1;
    auto& known = KyrHostSession::State<CellLinkables>().byCell;
    auto found = known.find(cell->GetImpl());
    if (found == known.end()) return 1;
    linkable = found->second;
    return 0;
}
}  // namespace

// The view and the option are ignored: the cell alone decides the answer.
int CntrFactTopoSpecZeo::ComputeLinkableObject(KyrBaseUnknown*, int, KyrILinkableObject_var& linkable) const {
    return LinkableOfCell(_cell.get(), linkable);
}

void CntrFactTopoSpecZeo::SetLinkable(KyrBaseUnknown* cell, KyrILinkableObject* linkable) {
    if (cell) KyrHostSession::State<CellLinkables>().byCell[cell->GetImpl()] = linkable;
}

int CntrFactTopoSpecLgc::ComputeLinkableObject(KyrILinkableObject_var& linkable) const {
    return LinkableOfCell(_cell.get(), linkable);
}
