// The host's drafting connector: a type and its elements, as set. Made a connector feature, it also answers
// KyrIConnector with the geometry it points at (set before its first query).
#pragma once
#include <vector>

#include "KyrIConnector.h"
#include "KyrIDrwConnector.h"

class KyrDrwConnector : public KyrIDrwConnector, public KyrIConnector {
    KyrDeclareClass;

public:
    explicit KyrDrwConnector(int type = 0) : _type(type) {}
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
    void SetConnectorFeature(bool feature) { _feature = feature; }
    void AppendPointed(KyrBaseUnknown* element) { _pointed.emplace_back(element); }
    void SetPointedRaises(bool raises) { _pointedRaises = raises; }
    // Whether the connector stands on furtive geometry (KyrCntrUtilities::IsOnFurtiveGeom).
    void SetOnFurtiveGeom(bool furtive) { _furtive = furtive; }
    bool IsOnFurtiveGeom() const { return _furtive; }
    // The section data of a connector on a section view's cut (KyrCntrUtilities::GetSectionData); null when none.
    void SetSectionData(KyrBaseUnknown* data) { _sectionData = data; }
    KyrBaseUnknown* GetSectionData() const { return _sectionData.get(); }

private:
    int _type;
    HRESULT _elementsStatus = S_OK;
    std::vector<KyrBaseUnknown_var> _elements;
    bool _feature = false, _pointedRaises = false, _furtive = false;
    std::vector<KyrBaseUnknown_var> _pointed;
    KyrBaseUnknown_var _sectionData;
};
