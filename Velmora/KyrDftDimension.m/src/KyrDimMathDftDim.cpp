/*
 * Carries an application dimension and a description as the extension of a dimension's math
 * object, and finds that extension again from the math object through Of.
 */
#include "KyrDimMathDftDim.h"

#include <cstring>

#include "KyrDimMath.h"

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

// Succeeds even when no dimension is held; the caller has to test the output.
HRESULT KyrDimMathDftDim::GetAppDimension(KyrBaseUnknown_var& dimension) const {
    dimension = _appDimension;
    return S_OK;
}

std::unique_ptr<KyrDimMathDftDim> KyrDimMathDftDim::Of(const KyrDimMath& math) {
    KyrDimMathExt* extension = nullptr;
    if (FAILED(math.GetMathExtension(extension))) return nullptr;
    // Owned at once, so that an extension of another class is deleted when null is returned.
    std::unique_ptr<KyrDimMathExt> owned(extension);
    // Its class name is the very text ClassName answers: another class is not taken for it.
    if (!owned || owned->IsA() != kClassName) return nullptr;
    // The name test above is what justifies the static_cast; ownership passes to the typed
    // pointer.
    return std::unique_ptr<KyrDimMathDftDim>(static_cast<KyrDimMathDftDim*>(owned.release()));
}
