// A typed value of a standard description: real (kind 1), integer (kind 3), text of 8 characters (kind 4) or
// text of 16 characters (kind 5). A value is set or not set; the readers fail on a value that is not set.
#pragma once
#include <string>

#include "KyrTypes.h"

class KyrDrwSTDValue {
public:
    enum Kind { Real = 1, Integer = 3, CharX8 = 4, CharX16 = 5 };

    explicit KyrDrwSTDValue(int kind = Integer) : _kind(kind) {}

    int GetKind() const { return _kind; }
    bool IsSet() const { return _set; }
    void Unset() { _set = false; }

    // Sets the value from a text read according to the kind: a whole integer, a real, or a text made exactly
    // 8 or 16 characters long (blank padded or cut). E_FAIL, value unchanged, when the text does not read.
    HRESULT Valuate(const char* text);
    HRESULT SetInteger(int value);
    HRESULT SetDouble(double value);
    // Text kinds only; the text is made exactly as long as the kind (blank padded or cut).
    HRESULT SetChars(const char* text, int length = -1);

    // E_FAIL on a value that is not set or of another kind (an integer also reads as a real).
    HRESULT AsInteger(int& value) const;
    HRESULT AsDouble(double& value) const;
    // Writes the 8 (16) characters and a terminator, so the buffer holds at least 9 (17).
    HRESULT AsCharX8(char* text) const;
    HRESULT AsCharX16(char* text) const;
    // The value, or 0 when it is not set or does not read so.
    int IntegerOrZero() const;
    double RealOrZero() const;

    // A text converted to an integer, a real, or 8 (16) characters blank padded or cut (with a terminator, so the
    // buffer holds at least 9 or 17). E_FAIL, output untouched, for a text that does not convert.
    static HRESULT ToInteger(const char* text, int& value);
    static HRESULT ToReal(const char* text, double& value);
    static HRESULT ToCharX8(const char* text, char* chars);
    static HRESULT ToCharX16(const char* text, char* chars);
    // Sets a text of 16 characters (kind 5 only) from the first 16 bytes of a text, blank padded.
    HRESULT SetCharX16(const char* text) { return _kind == CharX16 ? SetChars(text, 16) : E_FAIL; }

    // Removes the trailing blanks of a text.
    static void CleanString(std::string& text);

private:
    int _kind;
    bool _set = false;
    int _integer = 0;
    double _real = 0.0;
    // The 8 or 16 characters of a text kind (no terminator); kept inline so that a description's fields need
    // no heap.
    char _text[16] = {};
};
