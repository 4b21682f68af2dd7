#include "KyrDimMath.h"

#include "KyrIDimCst.h"

KyrDimMath::KyrDimMath(const KyrDimMath& other) : _normal(other._normal), _constraint(other._constraint) {
    for (int i = 0; i < 5; ++i) _points[i] = other._points[i];
    for (int i = 0; i < 3; ++i) _elements[i] = other._elements[i];
    SetMathExtension(other._extension.get());
}

KyrDimMath& KyrDimMath::operator=(const KyrDimMath& other) {
    if (this == &other) return *this;
    for (int i = 0; i < 5; ++i) _points[i] = other._points[i];
    _normal = other._normal;
    _constraint = other._constraint;
    for (int i = 0; i < 3; ++i) _elements[i] = other._elements[i];
    SetMathExtension(other._extension.get());
    return *this;
}

KyrDimMath::~KyrDimMath() = default;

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
    extension = nullptr;
    if (!_extension) return E_FAIL;
    _extension->Copy(extension);
    return extension ? S_OK : E_FAIL;
}

void KyrDimMath::SetMathExtension(const KyrDimMathExt* extension) {
    KyrDimMathExt* copy = nullptr;
    if (extension) extension->Copy(copy);
    _extension.reset(copy);
}
