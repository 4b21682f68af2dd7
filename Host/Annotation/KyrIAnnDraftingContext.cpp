/*
 * Defines the context's identifier and the fallback bodies of its optional operations, so an
 * implementation overrides just those it supports; GetViewType has no fallback and must be
 * implemented. Each fallback answers E_NOTIMPL, and those with an object output null it first.
 */
#include "KyrIAnnDraftingContext.h"

#include "KyrIDrwDimRepresentation.h"

const KyrIID IID_KyrIAnnDraftingContext = {
    0x3b5e2a12, 0x7c41, 0x4d2e, {0x8a, 0x61, 0x5e, 0x0b, 0x2d, 0x14, 0x9c, 0x03}};
KyrImplementInterface(KyrIAnnDraftingContext, IID_KyrIAnnDraftingContext);

HRESULT KyrIAnnDraftingContext::GetGenDimData(KyrSmartPtr<KyrIDftGenDimInfo>&, int, KyrBaseUnknown_var& object) {
    // Cleared so that a reused smart pointer does not still hold an earlier object after the
    // failure.
    object = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrIAnnDraftingContext::GetGenDimData(KyrSmartPtr<KyrIDftGenDimInfo>&, KyrMathTransformation&) {
    // The transformation keeps the caller's value, so it means nothing unless the status succeeds.
    return E_NOTIMPL;
}

HRESULT KyrIAnnDraftingContext::CreateVolatileFeatureDimRep(const KyrBaseUnknown_var&, int,
                                                            KyrIDrwDimRepresentation_var& representation) {
    representation = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrIAnnDraftingContext::CreateVolatileGenDimRep(const KyrBaseUnknown_var&,
                                                        KyrIDrwDimRepresentation_var& representation) {
    representation = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrIAnnDraftingContext::GetRelativeTransformation(KyrIDrawItem*, KyrMathTransformation&) {
    return E_NOTIMPL;
}

HRESULT KyrIAnnDraftingContext::DrawLine(const double*, const double*, KyrVisPropertiesValues&) {
    return E_NOTIMPL;
}
