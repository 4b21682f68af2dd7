// The annotation modeler's base of substitute-colour extensions: it answers KyrI2DSubstituteColor and keeps the
// last eight values given (the element's display reads them); derived extensions pass them on as well.
#pragma once
#include <array>

#include "KyrI2DSubstituteColor.h"

class KyrAnnSubstituteColorAdapter : public KyrI2DSubstituteColor {
    KyrDeclareClass;

public:
    KyrAnnSubstituteColorAdapter() = default;
    // Keeps the values; S_OK.
    HRESULT SetSubstituteColor(unsigned int v1, unsigned int v2, unsigned int v3, unsigned int v4, unsigned int v5,
                               unsigned int v6, unsigned int v7, unsigned int v8) override;
    // The values last given, zeros before.
    const std::array<unsigned int, 8>& GetSubstituteColor() const { return _values; }

private:
    std::array<unsigned int, 8> _values{};
};
