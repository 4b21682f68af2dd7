/*
 * Hands out the constraint, elements and extension that are kept beside the computed points.
 */
#include "KyrDimMath.h"

#include "KyrIDimCst.h"

HRESULT KyrDimMath::GetElements(KyrIDimCst_var& constraint, KyrBaseUnknown_var& element1, KyrBaseUnknown_var& element2,
                                KyrBaseUnknown_var& element3) const {
    constraint = _constraint.get();
    element1 = _elements[0];
    element2 = _elements[1];
    element3 = _elements[2];
    return S_OK;
}

void KyrDimMath::SetElements(KyrBaseUnknown* constraint, KyrBaseUnknown* element1, KyrBaseUnknown* element2,
                             KyrBaseUnknown* element3) {
    _constraint = constraint;
    _elements[0] = element1;
    _elements[1] = element2;
    _elements[2] = element3;
}

HRESULT KyrDimMath::GetMathExtension(KyrDimMathExt*& extension) const {
    // Nulled first, so that the pointer alone tells the outcome: with nothing kept it stays null,
    // and a Copy that yields nothing also ends in E_FAIL.
    extension = nullptr;
    const KyrDimMathExt* kept = _extension.Get();
    if (!kept) return E_FAIL;
    kept->Copy(extension);
    return extension ? S_OK : E_FAIL;
}
