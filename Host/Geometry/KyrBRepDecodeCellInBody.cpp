#include "KyrBRepDecodeCellInBody.h"

#include <new>

#include "KyrBody.h"
#include "KyrCell.h"
#include "KyrHostSession.h"

const KyrIID IID_KyrIBRepFeatureViewAccess = {
    0x48850c80, 0x8eaa, 0x4e77, {0xaf, 0x66, 0xee, 0xa8, 0x34, 0x86, 0x24, 0x5f}};
KyrImplementInterface(KyrIBRepFeatureViewAccess, IID_KyrIBRepFeatureViewAccess);
KyrImplementClass(KyrBRepDecodedAccess, Implementation, KyrBRepAccessStandIn, KyrNull);

namespace {
struct EquivalentAnswer : KyrSessionState {
    HRESULT status = S_OK;
    bool withAccess = true;
};
}  // namespace

KyrBRepDecodedAccess::KyrBRepDecodedAccess(KyrBaseUnknown* cell, KyrBaseUnknown* body, KyrMfFeatureView view,
                                           int featureSupport)
    : _cell(cell), _bodyObject(body), _view(view), _featureSupport(featureSupport) {
    AppendCell(cell);
    SetBody(body);
}

void* KyrBRepDecodedAccess::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIBRepFeatureViewAccess) return static_cast<KyrIBRepFeatureViewAccess*>(this);
    return KyrBRepAccessStandIn::QueryOwnInterface(iid);
}

HRESULT KyrBRepDecodedAccess::GetEquivalentAccess(KyrMfFeatureView view, int featureSupport,
                                                  KyrIBRepAccess_var& access) {
    access = nullptr;
    const EquivalentAnswer& answer = KyrHostSession::State<EquivalentAnswer>();
    if (FAILED(answer.status) || !answer.withAccess) return answer.status;
    auto* equivalent = new (std::nothrow) KyrBRepDecodedAccess(_cell.get(), _bodyObject.get(), view, featureSupport);
    if (!equivalent) return E_OUTOFMEMORY;
    access = KyrAdopt(static_cast<KyrIBRepAccess*>(equivalent));
    return answer.status;
}

KyrIBRepAccess* KyrBRepDecodeCellInBody(KyrBaseUnknown* cell, KyrBaseUnknown* body) {
    KyrCell_var asCell(cell);
    KyrBody_var asBody(body);
    if (!asCell || !asBody) return nullptr;
    KyrListValKyrBaseUnknown_var cells;
    asBody->GetAllCells(cells, asCell->GetDimension());
    for (int i = 1; i <= cells.Size(); ++i) {
        if (!cells[i] || !cells[i]->IsEqual(cell)) continue;
        auto* access = new (std::nothrow) KyrBRepDecodedAccess(cell, body, MfDefault3DView, 0);
        return access ? static_cast<KyrIBRepAccess*>(access) : nullptr;
    }
    return nullptr;
}

void KyrBRepDecoding::SetEquivalentAnswer(HRESULT status, bool withAccess) {
    EquivalentAnswer& answer = KyrHostSession::State<EquivalentAnswer>();
    answer.status = status;
    answer.withAccess = withAccess;
}
