// The host's narrow text, used for attribute and key names.
#pragma once
#include <string>

// Wraps a std::string that is never null: a null pointer becomes the empty text. The pointers it
// hands out belong to the object and last only until its text changes or it is destroyed.
class KyrString {
public:
    KyrString() = default;
    KyrString(const char* text) : _s(text ? text : "") {}
    KyrString(const std::string& text) : _s(text) {}
    const char* CastToCharPtr() const { return _s.c_str(); }
    operator const char*() const { return _s.c_str(); }
    int GetLengthInChar() const { return static_cast<int>(_s.size()); }
    // Answers 1 for equal texts and 0 for different ones, not an order as strcmp does; operator<
    // gives the order.
    int Compare(const KyrString& other) const { return _s == other._s; }
    bool operator==(const KyrString& other) const { return _s == other._s; }
    bool operator!=(const KyrString& other) const { return _s != other._s; }
    bool operator<(const KyrString& other) const { return _s < other._s; }
    KyrString& Append(const KyrString& other) {
        _s += other._s;
        return *this;
    }
    KyrString operator+(const KyrString& other) const { return KyrString(_s + other._s); }
    const std::string& str() const { return _s; }

private:
    std::string _s;
};
