// The stand-in's annotable element: the geometries, the placement and the side a test gives it.
#pragma once
#include <vector>

#include "KyrIAnnAnnotableElt.h"

class KyrAnnAnnotableElement : public KyrIAnnAnnotableElt {
    KyrDeclareClass;

public:
    KyrAnnAnnotableElement() = default;
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries) override;
    // The placement set, S_OK; E_FAIL, output untouched, without one.
    HRESULT GetTransformation(KyrMathTransformation& transformation) override;
    // The side set, S_OK; E_FAIL, side untouched, without one.
    HRESULT GetAnnotatedSide(KyrAnnAnnotableSide& side) override;
    void SetSide(int side) {
        _side = side;
        _sided = true;
    }

    void AddGeometry(KyrBaseUnknown* geometry) { _geometries.emplace_back(geometry); }
    void SetTransformation(const KyrMathTransformation& transformation) {
        _transformation = transformation;
        _placed = true;
    }

private:
    std::vector<KyrBaseUnknown_var> _geometries;
    KyrMathTransformation _transformation;
    bool _placed = false;
    int _side = 0;
    bool _sided = false;
};
