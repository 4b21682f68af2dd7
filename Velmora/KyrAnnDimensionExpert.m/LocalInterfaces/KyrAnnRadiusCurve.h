// The case analyser of a radius: the centre and the radius point on a circle, an ellipse or a curve.
#pragma once
#include "KyrAnnCase.h"

class KyrAnnRadiusCurve : public KyrAnnCase {
public:
    using KyrAnnCase::KyrAnnCase;

    HRESULT Compute(const int& count, KyrAnnAssociativity* associativities, KyrAnnDescription& description) override;

    // The curve parameter of the dimension position: kept, or 0.0 when none is.
    virtual void SetParameter(double parameter) { _parameter = parameter; }
    virtual void GetParameter(double& parameter) const { parameter = _parameter.value_or(0.0); }

private:
    std::optional<double> _parameter;
};
