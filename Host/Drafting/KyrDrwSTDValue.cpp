/*
 * Holds one value of a kind chosen at construction and converts text into it. Valuate parses by
 * kind and hands over to the setters, which refuse another kind and mark the value set; the
 * readers check mark and kind before they write. The static conversions run both steps on a
 * temporary value and so follow the same rules.
 */
#include "KyrDrwSTDValue.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
int TextWidth(int kind) {
    // Anything but CharX8 gives 16, so callers check IsText first.
    return kind == KyrDrwSTDValue::CharX8 ? 8 : 16;
}
bool IsText(int kind) {
    return kind == KyrDrwSTDValue::CharX8 || kind == KyrDrwSTDValue::CharX16;
}

// The text (its first length bytes at most, up to a zero) made exactly width characters: blank padded or cut.
void Fit(const char* text, int length, int width, char* fitted) {
    size_t n = 0;
    // A negative length reads up to the terminator, but never past width. For width 8, AB gains
    // six blanks and ABCDEFGHIJ is cut to ABCDEFGH.
    const size_t limit = length < 0 ? static_cast<size_t>(width) : std::min(static_cast<size_t>(length),
                                                                             static_cast<size_t>(width));
    while (n < limit && text[n] != '\0') ++n;
    std::memcpy(fitted, text, n);
    std::memset(fitted + n, ' ', static_cast<size_t>(width) - n);
}
}  // namespace

HRESULT KyrDrwSTDValue::Valuate(const char* text) {
    if (!text) return E_FAIL;
    if (IsText(_kind)) return SetChars(text);
    // strtol and strtod would turn an empty text into 0 without an error, so it is refused here;
    // text kinds have already returned and store blanks.
    if (*text == '\0') return E_FAIL;
    char* end = nullptr;
    // The C functions set errno only on an error, so a value left from earlier would look like
    // one.
    errno = 0;
    if (_kind == Integer) {
        long value = std::strtol(text, &end, 10);
        // Characters left over, as in 12a, are refused. The range test matters where long is wider
        // than int: 2147483648 parses there but doesn't fit.
        if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return E_FAIL;
        return SetInteger(static_cast<int>(value));
    }
    if (_kind == Real) {
        double value = std::strtod(text, &end);
        if (errno != 0 || *end != '\0') return E_FAIL;
        return SetDouble(value);
    }
    return E_FAIL;
}

HRESULT KyrDrwSTDValue::SetInteger(int value) {
    if (_kind != Integer) return E_FAIL;
    _integer = value;
    _set = true;
    return S_OK;
}

HRESULT KyrDrwSTDValue::SetDouble(double value) {
    if (_kind != Real) return E_FAIL;
    _real = value;
    _set = true;
    return S_OK;
}

HRESULT KyrDrwSTDValue::SetChars(const char* text, int length) {
    if (!IsText(_kind) || !text) return E_FAIL;
    Fit(text, length, TextWidth(_kind), _text);
    _set = true;
    return S_OK;
}

HRESULT KyrDrwSTDValue::AsInteger(int& value) const {
    if (!_set || _kind != Integer) return E_FAIL;
    value = _integer;
    return S_OK;
}

HRESULT KyrDrwSTDValue::AsDouble(double& value) const {
    if (!_set) return E_FAIL;
    if (_kind == Real) {
        value = _real;
        return S_OK;
    }
    if (_kind == Integer) {
        value = _integer;
        return S_OK;
    }
    return E_FAIL;
}

HRESULT KyrDrwSTDValue::AsCharX8(char* text) const {
    if (!_set || _kind != CharX8 || !text) return E_FAIL;
    std::memcpy(text, _text, 8);
    text[8] = '\0';
    return S_OK;
}

HRESULT KyrDrwSTDValue::AsCharX16(char* text) const {
    if (!_set || _kind != CharX16 || !text) return E_FAIL;
    std::memcpy(text, _text, 16);
    text[16] = '\0';
    return S_OK;
}

int KyrDrwSTDValue::IntegerOrZero() const {
    int value = 0;
    // A stored 0 and an unset value look alike here; AsInteger tells them apart.
    return SUCCEEDED(AsInteger(value)) ? value : 0;
}

double KyrDrwSTDValue::RealOrZero() const {
    double value = 0.0;
    return SUCCEEDED(AsDouble(value)) ? value : 0.0;
}

void KyrDrwSTDValue::CleanString(std::string& text) {
    // Text of blanks only gives npos and is emptied. AB with two trailing blanks gives 1, so
    // erasing starts at 2; tabs are kept.
    size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
}

HRESULT KyrDrwSTDValue::ToInteger(const char* text, int& value) {
    KyrDrwSTDValue converted(Integer);
    if (FAILED(converted.Valuate(text))) return E_FAIL;
    return converted.AsInteger(value);
}

HRESULT KyrDrwSTDValue::ToReal(const char* text, double& value) {
    KyrDrwSTDValue converted(Real);
    if (FAILED(converted.Valuate(text))) return E_FAIL;
    return converted.AsDouble(value);
}

HRESULT KyrDrwSTDValue::ToCharX8(const char* text, char* chars) {
    KyrDrwSTDValue converted(CharX8);
    // An empty text succeeds here with 8 blanks, whereas ToInteger and ToReal refuse it.
    if (!chars || FAILED(converted.Valuate(text))) return E_FAIL;
    return converted.AsCharX8(chars);
}

HRESULT KyrDrwSTDValue::ToCharX16(const char* text, char* chars) {
    KyrDrwSTDValue converted(CharX16);
    if (!chars || FAILED(converted.Valuate(text))) return E_FAIL;
    return converted.AsCharX16(chars);
}
