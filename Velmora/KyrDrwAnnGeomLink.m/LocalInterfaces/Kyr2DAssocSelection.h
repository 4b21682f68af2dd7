// A 2D associative selection: the element picked and the 2D presentation context, each exactly as the factory
// received it (one reference each). It never changes. Only the factory makes one.
#pragma once
#include "KyrI2DAssocSelection.h"

class Kyr2DAssocSelection : public KyrI2DAssocSelection {
    KyrDeclareClass;

public:
    Kyr2DAssocSelection(KyrBaseUnknown* element, KyrBaseUnknown* context) : _element(element), _context(context) {}
    const char* GetLateType() const override { return "Kyr2DAssocSelection"; }
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetElement(KyrBaseUnknown_var& element) override;
    HRESULT GetContext(KyrBaseUnknown_var& context) override;

private:
    KyrBaseUnknown_var _element;
    KyrBaseUnknown_var _context;
};
