// A numerical description copied from a numerical-display description of the standard at construction: global
// factor, unit, up to three sub-units with their separators, decimal and thousands separators and the rules for
// zeros. It never changes afterwards.
#pragma once
#include <string>

#include "KyrAnnVersionServices.h"
#include "KyrIAnnNumericalDescription.h"

class KyrDrwNumDispDescr;

class KyrDrwAnnNumericalDescription : public KyrIAnnNumericalDescription {
    KyrDeclareClass;

public:
    // A null description leaves every member empty (reported): such an object writes empty texts.
    KyrDrwAnnNumericalDescription(KyrDrwNumDispDescr* description, const KyrAnnConfiguration& configuration);
    // As the host makes it from its registration: no description.
    KyrDrwAnnNumericalDescription();

    KyrUnicodeString FormatValue(double value, double precision, int displayFactor) override;

private:
    // The decimal separator and the digits of the fraction r of the smallest sub-unit shown, for the precision.
    std::string FractionDigits(double r, double precision) const;
    // q in decimal, with the thousands separator before every third digit from the right when grouping.
    std::string Grouped(int q) const;

    int _lastFactor = -1;
    int _type = 0;
    int _unit = 0;
    bool _showZeroFactors = false;
    bool _showZeroLastFactor = false;
    bool _showZeroRest = false;
    bool _keepTrailingZeros = false;
    bool _grouping = false;
    double _globalFactor = 0.0;
    double _factors[3] = {0.0, 0.0, 0.0};
    std::string _separators[3];
    std::string _decimalSeparator;
    std::string _thousandsSeparator;
    KyrAnnConfiguration _configuration;
};
