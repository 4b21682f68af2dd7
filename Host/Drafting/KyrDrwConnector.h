// The host's drafting connector: a type and its elements, as set.
#pragma once
#include <vector>

#include "KyrIDrwConnector.h"

class KyrDrwConnector : public KyrIDrwConnector {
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

private:
    int _type;
    HRESULT _elementsStatus = S_OK;
    std::vector<KyrBaseUnknown_var> _elements;
};
