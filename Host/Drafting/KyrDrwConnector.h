// The host's drafting connector: a type and its elements, as set. Made a connector feature, it also answers
// KyrIConnector with the geometry it points at (set before its first query).
#pragma once
#include <map>
#include <vector>

#include "KyrIAnnAnnotableElt.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwEltInView.h"
#include "KyrIConnector.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwConnector.h"
#include "KyrSpecObject.h"
#include "LifeCycleObject.h"

// What a duplicate of a connector takes over, copied in one assignment: its type, elements, pointed elements,
// associativity and settings (not its view, its holder view nor its removal).
class KyrDrwConnectorSettings {
public:
    // The product instance the connector's element is seen through (null when none).
    KyrBaseUnknown_var product;

protected:
    int _type = 0;
    HRESULT _elementsStatus = S_OK;
    std::vector<KyrBaseUnknown_var> _elements;
    bool _feature = false, _pointedRaises = false, _furtive = false;
    std::vector<KyrBaseUnknown_var> _pointed;
    KyrAnnAssociativity _associativity;
    HRESULT _associativityStatus = S_OK;
    bool _computeAnn2DGeom = false;
    int _connectorState = 0;
    std::vector<KyrBaseUnknown_var> _genItems;
    std::map<int, std::vector<KyrBaseUnknown_var>> _genItemsByFilter;
    HRESULT _genItemsStatus = S_OK;
    KyrBaseUnknown_var _sectionData;
    KyrBaseUnknown_var _body;
};

class KyrDrwConnector : public KyrIDrwConnector,
                        public KyrIConnector,
                        public KyrIAnnAnnotableElt,
                        public KyrIDrwEltInView,
                        public LifeCycleObject,
                        public KyrIDftEquivMatrixForExplode,
                        public KyrDrwConnectorSettings {
    KyrDeclareClass;

public:
    explicit KyrDrwConnector(int type = 0) { _type = type; }
    const char* GetLateType() const override { return "DrwConnector"; }
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT GetType(int& type) override;
    HRESULT GetElements(KyrOmxBaseVector& elements) override;
    void AppendElement(KyrBaseUnknown* element) { _elements.emplace_back(element); }
    // A failing element query, for tests.
    void SetElementsStatus(HRESULT status) { _elementsStatus = status; }

    // Connector feature: every pointed element is geometry, whatever class is asked; null entries stand for
    // elements gone. A raising connector throws a host error from its listing.
    HRESULT GetPointedElements(const char* className, KyrListValKyrBaseUnknown_var& elements, int flag) override;
    // The first element it points at (E_FAIL, null, without one) and the link context given (S_OK, null when none).
    HRESULT GetPointedElement(KyrBaseUnknown_var& element) override;
    HRESULT GetLinkContext(KyrBaseUnknown_var& context) override {
        context = linkContext;
        return S_OK;
    }
    KyrBaseUnknown_var linkContext;
    void SetConnectorFeature(bool feature) { _feature = feature; }
    void AppendPointed(KyrBaseUnknown* element) { _pointed.emplace_back(element); }
    // Points the connector at the element alone.
    void ReplacePointed(KyrBaseUnknown* element) {
        _pointed.clear();
        _pointed.emplace_back(element);
    }
    void SetPointedRaises(bool raises) { _pointedRaises = raises; }
    // Whether the connector stands on furtive geometry (KyrCntrUtilities::IsOnFurtiveGeom).
    void SetOnFurtiveGeom(bool furtive) { _furtive = furtive; }
    bool IsOnFurtiveGeom() const { return _furtive; }
    // The record as last set (a default record until then); a connector made unreadable answers the status it
    // was given, the output untouched.
    HRESULT GetAssociativity(KyrAnnAssociativity& associativity) override {
        if (FAILED(_associativityStatus)) return _associativityStatus;
        associativity = _associativity;
        return S_OK;
    }
    void SetAssociativityStatus(HRESULT status) { _associativityStatus = status; }
    HRESULT SetAssociativity(const KyrAnnAssociativity& associativity) override {
        _associativity = associativity;
        return S_OK;
    }

    // The state as set (0 until then).
    HRESULT GetState(int& state) override {
        state = _connectorState;
        return S_OK;
    }
    void SetState(int state) { _connectorState = state; }
    // The generated items KyrCntrUtilities::GetGenItems lists for the connector, and the status it answers.
    void SetGenItems(std::vector<KyrBaseUnknown_var> items, HRESULT status = S_OK) {
        _genItems = std::move(items);
        _genItemsStatus = status;
    }
    const std::vector<KyrBaseUnknown_var>& GetGenItems() const { return _genItems; }
    // The items listed for one filter instead (each filter asked is journalled, in order).
    void SetGenItemsOfFilter(int filter, std::vector<KyrBaseUnknown_var> items) {
        _genItemsByFilter[filter] = std::move(items);
    }
    const std::vector<KyrBaseUnknown_var>& GetGenItems(int filter) const {
        auto found = _genItemsByFilter.find(filter);
        return found == _genItemsByFilter.end() ? _genItems : found->second;
    }
    std::vector<int> filtersAsked;
    HRESULT GetGenItemsStatus() const { return _genItemsStatus; }

    // The view the connector is in: once set, the connector answers KyrIDrwEltInView with it (the library makes
    // an element in a view answer its presentation context).
    void SetView(KyrBaseUnknown* view) { _view = view; }
    KyrIView_var GetView() override { return KyrIView_var(_view.get()); }
    // Whether the connector computes its annotation 2D geometry (KyrCntrUtilities::IsComputeAnn2DGeomMode).
    void SetComputeAnn2DGeomMode(bool compute) { _computeAnn2DGeom = compute; }
    bool IsComputeAnn2DGeomMode() const { return _computeAnn2DGeom; }
    // The section data of a connector on a section view's cut (KyrCntrUtilities::GetSectionData); null when none.
    void SetSectionData(KyrBaseUnknown* data) { _sectionData = data; }
    KyrBaseUnknown* GetSectionData() const { return _sectionData.get(); }
    // The body the connector's cells belong to (KyrCntrTopoUtilities::GetBodyFromConnector); null when none.
    void SetBody(KyrBaseUnknown* body) { _body = body; }
    KyrBaseUnknown* GetBody() const { return _body.get(); }

    // A connector made in a view (KyrDbiDrwConnectorFact, on a curve of the view) lives there until it is removed:
    // it answers LifeCycleObject, whose remove takes it out of its view. Whether it was removed.
    void SetHolderView(KyrBaseUnknown* view) { _holder = view; }
    KyrBaseUnknown* GetHolderView() const { return _holder.get(); }
    void remove(int mode) override;
    bool IsRemoved() const { return _removed; }
    // A new connector with this one's settings (KyrDrwConnectorSettings). The caller's reference.
    KyrDrwConnector* Duplicate() const;

    // KyrIDftEquivMatrixForExplode: the matrices of the equivalent moves are recorded, in order.
    HRESULT BeforeEquivMove() override { return S_OK; }
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override {
        equivMoves.push_back(matrix);
        return S_OK;
    }
    HRESULT AfterEquivMove() override { return S_OK; }
    std::vector<KyrMathTransformation2D> equivMoves;

private:
    KyrBaseUnknown_var _holder;
    bool _removed = false;
    KyrBaseUnknown_var _view;
};

// A connector that is a feature of the drawing, as the host's drafting connectors are: it answers the feature's
// interfaces beside the connector's (KyrIConnector among them, its pointed geometry being its topology), and it
// goes as a feature when removed.
class KyrDrwConnectorFeature : public KyrSpecObject, public KyrDrwConnector {
    KyrDeclareClass;

public:
    explicit KyrDrwConnectorFeature(int type = 0, const char* name = "Connector");
    const char* GetLateType() const override { return KyrSpecObject::GetLateType(); }
    void* QueryOwnInterface(const KyrIID& iid) override;
    // Living in a view it answers its own life cycle, which the feature's removal would ask again: it is then
    // removed as a feature at once and leaves its view.
    void remove(int mode) override;
};
