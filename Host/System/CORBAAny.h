// A self-describing value of the object modeler: empty, a text, a 16-bit signed integer, a double, two doubles,
// a sequence of such values (_SEQUENCE_CORBAAny), or a 32-bit signed integer. Values go in with <<= and come out
// with >>=, which answers false (leaving the target unchanged) when the value is of another kind.
#pragma once
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "KyrUnicodeString.h"

class _SEQUENCE_CORBAAny;

class CORBAAny {
public:
    enum Kind { Empty, Text, Short, Double, TwoDoubles, Sequence, Long };

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }

    CORBAAny& operator<<=(const KyrUnicodeString& value);
    CORBAAny& operator<<=(short value);
    CORBAAny& operator<<=(double value);
    CORBAAny& operator<<=(const std::pair<double, double>& value);
    CORBAAny& operator<<=(const _SEQUENCE_CORBAAny& value);
    // A 32-bit integer, a kind of its own: it is not read as a 16-bit one, nor the reverse.
    CORBAAny& operator<<=(int value);

    bool operator>>=(KyrUnicodeString& value) const;
    bool operator>>=(short& value) const;
    bool operator>>=(double& value) const;
    bool operator>>=(std::pair<double, double>& value) const;
    bool operator>>=(_SEQUENCE_CORBAAny& value) const;
    bool operator>>=(int& value) const;

private:
    std::variant<std::monostate, KyrUnicodeString, short, double, std::pair<double, double>,
                 std::shared_ptr<_SEQUENCE_CORBAAny>, int>
        _value;
};

class _SEQUENCE_CORBAAny {
public:
    _SEQUENCE_CORBAAny() = default;
    explicit _SEQUENCE_CORBAAny(unsigned long length);
    unsigned long length() const { return static_cast<unsigned long>(_elements.size()); }
    // Grows with empty values or cuts to the length.
    void length(unsigned long length);
    // Elements from 0; an index beyond the length is a fatal check.
    CORBAAny& operator[](unsigned long index);
    const CORBAAny& operator[](unsigned long index) const;

private:
    std::vector<CORBAAny> _elements;
};
