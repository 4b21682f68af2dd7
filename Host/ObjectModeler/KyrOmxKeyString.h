// A key text of the object modeler (a type name, say).
#pragma once
#include <string>

class KyrOmxKeyString {
public:
    KyrOmxKeyString() = default;
    explicit KyrOmxKeyString(const char* text) : _text(text ? text : "") {}
    const char* CastToCharPtr() const { return _text.c_str(); }
    bool IsEmpty() const { return _text.empty(); }
    bool operator==(const KyrOmxKeyString& other) const { return _text == other._text; }

private:
    std::string _text;
};
