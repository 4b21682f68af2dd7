#include "KyrDrwAnnNumericalDescription.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KyrDrwNumDispDescr.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIContainer.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrTolerance.h"
#include "KyrTrace.h"

KyrImplementClass(KyrDrwAnnNumericalDescription, Implementation, KyrBaseUnknown, KyrNull);

KyrTrace g_dftNumDesc("DFTNUMDESC", "Traces de build de la dftcoodinatedimension", 0, "STDERR", 1024);

namespace {
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnNumericalDescription");

// The change number from which values are nudged upwards around the rounding.
const int kNudgeChange = 62140;

// Separator table entries 1 to 18; any other entry gives no character.
std::string SeparatorOfEntry(int entry) {
    static const char* const table[] = {"/", ":", "(", ")", "\"", ",", "<", ">", "X",
                                        "*", ".", ";", "+", "[",  "]", "-", "_", " "};
    return entry >= 1 && entry <= 18 ? table[entry - 1] : "";
}

// An eight-character text without its trailing blanks.
std::string TextField(const KyrDrwNumDispDescr& description, const char* name) {
    char text[9] = {};
    if (const KyrDrwSTDValue* field = description.GetField(name)) field->AsCharX8(text);
    std::string value(text);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

// A usable divisor: finite and not zero.
bool Divisor(double value) {
    return std::isfinite(value) && value != 0.0;
}

// The number of decimals the fraction shows for a precision: those of its fractional part, up to its last non-zero
// digit among the first six.
int PrecisionDecimals(double precision) {
    char text[32];
    std::snprintf(text, sizeof text, "%08.7f", precision - std::floor(precision));
    const char* point = std::strchr(text, '.');
    int decimals = 0;
    for (int i = 1; point && i <= 6 && point[i]; ++i)
        if (point[i] != '0') decimals = i;
    return decimals;
}

// The whole number a value stands for, when it is one within the precision of its stored decimals.
bool WholeNumber(double value, long long& whole) {
    if (!std::isfinite(value) || value < 0.5 || value > 1e15) return false;
    whole = std::llround(value);
    return std::fabs(value - static_cast<double>(whole)) <= 1e-9 * value;
}
}  // namespace

KyrDrwAnnNumericalDescription::KyrDrwAnnNumericalDescription() : _configuration(0, 0, 1.0, 0) {}

KyrDrwAnnNumericalDescription::KyrDrwAnnNumericalDescription(KyrDrwNumDispDescr* description,
                                                             const KyrAnnConfiguration& configuration)
    : _configuration(configuration) {
    KyrDibTraIndent& indent = KyrDibTraIndent::Shared();
    g_dftNumDesc.TraPrint("%sKyrDrwAnnNumericalDescription::KyrDrwAnnNumericalDescription\n", indent.Get());
    indent.Indent();
    if (!KyrCheckPointer(description, "")) {
        indent.Unindent();
        return;
    }
    const int factors = description->IntegerOrZero("NDFact");
    g_dftNumDesc.TraPrint("%sNumber of factors = %d\n", indent.Get(), factors);
    _lastFactor = factors - 1;
    _factors[0] = description->RealOrZero("NDFact_1");
    _factors[1] = description->RealOrZero("NDFact_2");
    _factors[2] = description->RealOrZero("NDFact_3");
    g_dftNumDesc.TraPrint("%sFactors values = %f, %f, %f\n", indent.Get(), _factors[0], _factors[1], _factors[2]);
    _separators[0] = TextField(*description, "NDSepar_1");
    _separators[1] = TextField(*description, "NDSepar_2");
    _separators[2] = TextField(*description, "NDSepar_3");
    char name[17] = {};
    if (const KyrDrwSTDValue* field = description->GetField("NDName")) field->AsCharX16(name);
    if (std::strcmp(name, "NUM.ADMS        ") == 0) _separators[2] = "\xC2\xB0";
    g_dftNumDesc.TraPrint("%sSeparators = '%s', '%s', '%s'\n", indent.Get(), _separators[0].c_str(),
                          _separators[1].c_str(), _separators[2].c_str());
    _globalFactor = description->RealOrZero("NDGlobFact");
    _unit = description->IntegerOrZero("NDUnit");
    _type = description->IntegerOrZero("NDType");
    g_dftNumDesc.TraPrint("%sGlobal factor = %f,", indent.Get(), _globalFactor);
    g_dftNumDesc.TraPrint("%sUnit = %d,", indent.Get(), _unit);
    g_dftNumDesc.TraPrint("%sDescription type = %d\n", indent.Get(), _type);
    _showZeroRest = description->IntegerOrZero("NDNulOther") == 2;
    _keepTrailingZeros = description->IntegerOrZero("NDFinZer") == 2;
    _showZeroFactors = description->IntegerOrZero("NDNulFac_1") == 2;
    _showZeroLastFactor = description->IntegerOrZero("NDNulFac_2") == 2;
    g_dftNumDesc.TraPrint("%sDisplay null rest = %d\n", indent.Get(), _showZeroRest);
    g_dftNumDesc.TraPrint("%sDisplay null value = %d\n", indent.Get(), _keepTrailingZeros);
    g_dftNumDesc.TraPrint("%sDisplay null factors = %d\n", indent.Get(), _showZeroFactors);
    g_dftNumDesc.TraPrint("%sDisplay last factor leading zeros = %d\n", indent.Get(), _showZeroLastFactor);
    _decimalSeparator = SeparatorOfEntry(description->IntegerOrZero("NDSepNum"));
    _thousandsSeparator = SeparatorOfEntry(description->IntegerOrZero("NDSep1000"));
    _grouping = description->IntegerOrZero("NDExise") == 2;
    g_dftNumDesc.TraPrint("%sSeparators: decimal = '%s',", indent.Get(), _decimalSeparator.c_str());
    g_dftNumDesc.TraPrint("%sthousand = '%s',", indent.Get(), _thousandsSeparator.c_str());
    g_dftNumDesc.TraPrint("%sdisplay thousand separator = %d\n", indent.Get(), _grouping);
    indent.Unindent();
}

std::string KyrDrwAnnNumericalDescription::Grouped(int q) const {
    std::string digits = std::to_string(q);
    if (!_grouping) return digits;
    std::string grouped;
    const size_t count = digits.size();
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) grouped += _thousandsSeparator;
        grouped += digits[i];
    }
    return grouped;
}

std::string KyrDrwAnnNumericalDescription::FractionDigits(double r, double precision) const {
    const double scale = std::pow(10.0, PrecisionDecimals(precision));
    const double scaled = r < 1.0 ? std::floor(scale * (r + 1.0) + 0.5) : std::floor(scale * r + 0.5);
    if (!KyrCheckBool(std::isfinite(scaled) && std::fabs(scaled) < 1e15, "")) return "";
    std::string digits = std::to_string(static_cast<long long>(scaled));
    // Below 1 the leading "1" only keeps the leading zeros.
    if (r < 1.0 && !digits.empty()) digits.erase(0, 1);
    if (!_keepTrailingZeros)
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits.empty() ? "" : _decimalSeparator + digits;
}

KyrUnicodeString KyrDrwAnnNumericalDescription::FormatValue(double v, double p, int d) {
    const int factors = _lastFactor + 1;
    // The stored factor count is outside data: a description holds at most three factors.
    if (!KyrCheckBool(factors <= 3 && d >= 1 && d <= factors && p >= 0.000001 && std::isfinite(p), ""))
        return KyrUnicodeString();
    const int k = factors - d;
    // Stored factors and the value are outside data: a zero or non-finite divisor, or a value that is not finite,
    // writes nothing.
    bool usable = std::isfinite(v) && Divisor(_globalFactor);
    for (int i = k; i <= _lastFactor; ++i) usable = usable && Divisor(_factors[i]);
    if (!KyrCheckBool(usable, "")) return KyrUnicodeString();

    const bool nudge = _configuration.IsEffective(kNudgeChange) != 0;
    const double nudgeFactor = 1.0 + 5.0 * KyrGetDefaultTolerance().GetStoredValue(12);
    if (nudge) v *= nudgeFactor;
    v /= _globalFactor;
    if (_type == 1 && _unit == 1) {
    } else if (_type == 1 && _unit == 2) {
        v /= 25.4;
    } else if (_type == 2 && _unit == 3) {
    } else if (_type == 2 && _unit == 4) {
        v *= KyrRadianToDegree;
    } else if (_type == 2 && _unit == 5) {
        v *= KyrRadianToDegree / 0.9;
    } else if (_type == 1 || _type == 2) {
        KyrReportInternalCheck("", "Format unit and type are incoherents.", kyrCheckSource, __LINE__);
    } else {
        KyrReportInternalCheck("", "Unsupported format type", kyrCheckSource, __LINE__);
    }
    const double step = p * _factors[k];
    if (!KyrCheckBool(Divisor(step), "")) return KyrUnicodeString();
    // Sub-units that are whole multiples of the smallest one shown (60 seconds a minute, 3600 a degree) are counted
    // by those whole ratios rather than by their stored decimals, so that an exact half step stays a half.
    const int decimals = PrecisionDecimals(p);
    const long long scale = std::llround(std::pow(10.0, decimals));
    long long precisionUnits = 0, ratios[3] = {1, 1, 1};
    bool whole = WholeNumber(p * static_cast<double>(scale), precisionUnits);
    for (int i = k + 1; i <= _lastFactor; ++i) whole = whole && WholeNumber(_factors[i] / _factors[k], ratios[i]);
    const double x = whole ? v / _factors[_lastFactor] * static_cast<double>(ratios[_lastFactor]) / p : v / step;
    const double steps = v >= 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
    if (!KyrCheckBool(std::isfinite(steps), "")) return KyrUnicodeString();
    whole = whole && std::fabs(steps) * static_cast<double>(precisionUnits) < 1e15;

    // The value is rounded once, to a whole number of steps; each sub-unit shown is then cut from that count, so
    // that a carry reaches every larger sub-unit (59.5 seconds at a one-second step write one minute, never 60).
    double quotients[3] = {0.0, 0.0, 0.0};
    double r = 0.0;
    bool negative = false, zero = false;
    if (whole) {
        // The count in units of the last decimal the fraction shows of the smallest sub-unit.
        const long long count = static_cast<long long>(std::fabs(steps)) * precisionUnits;
        long long rest = count / scale;
        for (int i = _lastFactor; i > k; --i) {
            quotients[i] = static_cast<double>(rest / ratios[i]);
            rest %= ratios[i];
        }
        quotients[k] = static_cast<double>(rest);
        r = static_cast<double>(count % scale) / static_cast<double>(scale);
        negative = steps < 0.0;
        zero = count == 0;
    } else {
        // Sub-units whose factors are no whole multiples of the smallest one shown, or a precision with more
        // decimals than the text shows: the rounded value is divided down.
        v = steps * step;
        if (nudge) v *= nudgeFactor;
        if (!KyrCheckBool(std::isfinite(v), "")) return KyrUnicodeString();
        negative = v < 0.0;
        zero = v == 0.0;
        r = std::fabs(v);
        for (int i = _lastFactor; i >= k; --i) {
            quotients[i] = std::floor(r / _factors[i]);
            if (i > k)
                r -= quotients[i] * _factors[i];
            else
                r = r / _factors[k] - quotients[i];
        }
    }

    std::string text;
    if (negative) text = "-";
    std::string parts[3];
    bool written = false, zeroWritten = false;
    for (int i = _lastFactor; i >= k; --i) {
        const double quotient = quotients[i];
        if (!KyrCheckBool(std::isfinite(quotient) && quotient <= INT_MAX && quotient >= INT_MIN, ""))
            return KyrUnicodeString();
        const int q = static_cast<int>(quotient);
        bool write = true;
        if (q == 0 && i > k) {
            write = _showZeroFactors;
            if (written && write) zeroWritten = true;
        } else if (q == 0) {
            if (!written) {
                write = !(!_showZeroLastFactor && p < 1.0 && (!zero || _showZeroRest));
            } else if (zeroWritten) {
                parts[1].clear();
            }
        }
        if (!write) continue;
        parts[i] = Grouped(q) + (i > k ? _separators[i] : "");
        written = true;
    }
    for (int i = _lastFactor; i >= k; --i) text += parts[i];
    if (r > 0.0000001 || _showZeroRest) text += FractionDigits(r, p);
    text += _separators[k];
    return KyrUnicodeString(text.c_str());
}

HRESULT getAnnNumericalDecription(KyrIContainer* container, const KyrUnicodeString& name,
                                  const KyrAnnConfiguration& configuration,
                                  KyrIAnnNumericalDescription_var& description) {
    KyrDibTraIndent& indent = KyrDibTraIndent::Shared();
    g_dftNumDesc.TraPrint("%sgetAnnNumericalDecription\n", indent.Get());
    indent.Indent();
    g_dftNumDesc.TraPrint("Retrieving description %s\n", name.ConvertToChar());
    description = nullptr;
    KyrIDrwAccessContainer_var access(container);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) {
        indent.Unindent();
        return E_UNEXPECTED;
    }
    void* found = nullptr;
    access->GetLgcContainer(IID_KyrIAnnotationStandard, &found);
    if (!KyrCheckPointer(found, "")) {
        indent.Unindent();
        return E_UNEXPECTED;
    }
    KyrIAnnotationStandard_var standard = KyrAdopt(static_cast<KyrIAnnotationStandard*>(found));
    KyrDrwStdDescription* read = standard->GetDescription("NUMERICAL_DISPLAY", name);
    standard = nullptr;
    auto* numerical = dynamic_cast<KyrDrwNumDispDescr*>(read);
    if (numerical) {
        g_dftNumDesc.TraPrint("%sLgc Description retrieved creating Zeo object\n", indent.Get());
        description = KyrAdopt(
            static_cast<KyrIAnnNumericalDescription*>(new KyrDrwAnnNumericalDescription(numerical, configuration)));
    } else {
        g_dftNumDesc.TraPrint("%sLgc Description not found\n", indent.Get());
    }
    if (read) read->Release();
    indent.Unindent();
    return description ? S_OK : E_FAIL;
}
