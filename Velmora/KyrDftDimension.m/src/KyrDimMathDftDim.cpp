#include "KyrDimMathDftDim.h"

#include <cstring>

namespace {
const char* const kClassName = "KyrDimMathDftDim";
}  // namespace

KyrDimMathDftDim::KyrDimMathDftDim(KyrBaseUnknown* appDimension, KyrUnicodeString description)
    : _appDimension(appDimension), _description(std::move(description)) {}

void KyrDimMathDftDim::Copy(KyrDimMathExt*& target) const {
    if (!target) target = new KyrDimMathDftDim(*this);
}

const char* KyrDimMathDftDim::ClassName() {
    return kClassName;
}

const char* KyrDimMathDftDim::IsA() const {
    return kClassName;
}

int KyrDimMathDftDim::IsAKindOf(const char* name) const {
    if (name && std::strcmp(name, kClassName) == 0) return 1;
    return KyrDimMathExt::IsAKindOf(name);
}

HRESULT KyrDimMathDftDim::GetAppDimension(KyrBaseUnknown_var& dimension) const {
    dimension = _appDimension;
    return S_OK;
}
