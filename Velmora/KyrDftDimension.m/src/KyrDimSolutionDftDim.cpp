#include "KyrDimSolutionDftDim.h"

void KyrDimSolutionDftDim::Copy(KyrDimSolutionExt*& target) const {
    if (!target) target = new KyrDimSolutionDftDim(*this);
}

HRESULT KyrDimSolutionDftDim::GetCommonNode(KyrBaseUnknown*& node) const {
    if (_commonNode && !node) {
        void* out = nullptr;
        if (SUCCEEDED(_commonNode->QueryInterface(CLSID_KyrBaseUnknown, &out))) {
            node = static_cast<KyrBaseUnknown*>(out);
            return S_OK;
        }
    }
    // An output already set gives its reference back before it is nulled.
    if (node) node->Release();
    node = nullptr;
    return E_FAIL;
}
