// The mathematics of a dimensional constraint as the constraint modeler computes it: five 3D points M1 to M5
// (M1, M2, M3 a first group, M3 the centre of a circle or the vertex of an angle; M4, M5 the measured pair)
// and the measure normal N. Default-constructed: all at the origin, N null. It may also carry the constraint
// it was computed for with its three elements, and an application's extension (kept as a copy).
#pragma once
#include "KyrDimMathExt.h"
#include "KyrKeptExtension.h"
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrSmartPtr.h"

class KyrIDimCst;

class KyrDimMath {
public:
    // Points 1 to 5; another index reads the origin and writes nothing.
    KyrMathPoint GetPoint(int index) const { return index >= 1 && index <= 5 ? _points[index - 1] : KyrMathPoint(); }
    void SetPoint(int index, const KyrMathPoint& point) {
        if (index >= 1 && index <= 5) _points[index - 1] = point;
    }
    const KyrMathVector& GetNormal() const { return _normal; }
    void SetNormal(const KyrMathVector& normal) { _normal = normal; }

    // The constraint and its three elements, into the outputs (null when none); S_OK.
    HRESULT GetElements(KyrSmartPtr<KyrIDimCst>& constraint, KyrBaseUnknown_var& element1, KyrBaseUnknown_var& element2,
                        KyrBaseUnknown_var& element3) const;
    void SetElements(KyrBaseUnknown* constraint, KyrBaseUnknown* element1, KyrBaseUnknown* element2,
                     KyrBaseUnknown* element3);
    // A new copy of the extension, the caller's to delete: S_OK; E_FAIL with a null output when there is none.
    HRESULT GetMathExtension(KyrDimMathExt*& extension) const;
    // Keeps a copy of the extension (null removes it).
    void SetMathExtension(const KyrDimMathExt* extension) { _extension.Keep(extension); }

private:
    KyrMathPoint _points[5];
    KyrMathVector _normal;
    KyrBaseUnknown_var _constraint, _elements[3];
    KyrKeptExtension<KyrDimMathExt> _extension;
};
