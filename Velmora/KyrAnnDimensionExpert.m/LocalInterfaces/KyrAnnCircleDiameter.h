// The case analyser of a diameter: the two diameter points of a circle or an arc.
#pragma once
#include "KyrAnnCase.h"

class KyrAnnCircleDiameter : public KyrAnnCase {
public:
    using KyrAnnCase::KyrAnnCase;

    HRESULT Compute(const int& count, KyrAnnAssociativity* associativities, KyrAnnDescription& description) override;

    // The curve parameter of the dimension position: kept, or 0.0 when none is.
    void SetParameter(double parameter) { _parameter = parameter; }
    void GetParameter(double& parameter) const { parameter = _parameter.value_or(0.0); }

private:
    std::optional<double> _parameter;
};
