/*
 * Stores and extracts the values of a CORBAAny through a variant, whose active alternative is the
 * kind. Extraction matches the exact type and never converts, so a short 5 is not read as an int
 * or a double. Sequences sit behind a shared pointer and are copied on the way in and on the way
 * out.
 */
#include "CORBAAny.h"

#include "KyrSysLog.h"

_SEQUENCE_CORBAAny::_SEQUENCE_CORBAAny(unsigned long length) : _elements(length) {}

void _SEQUENCE_CORBAAny::length(unsigned long length) {
    _elements.resize(length);
}

CORBAAny& _SEQUENCE_CORBAAny::operator[](unsigned long index) {
    // Valid indexes run from 0 to length() - 1: with length 3, index 3 already fails.
    if (index >= _elements.size()) KyrFatalError("index < length()", __FILE__, __LINE__);
    return _elements[index];
}

const CORBAAny& _SEQUENCE_CORBAAny::operator[](unsigned long index) const {
    if (index >= _elements.size()) KyrFatalError("index < length()", __FILE__, __LINE__);
    return _elements[index];
}

namespace {
template <class T, class Variant>
bool Extract(const Variant& value, T& out) {
    const T* held = std::get_if<T>(&value);
    if (!held) return false;
    out = *held;
    return true;
}
}  // namespace

CORBAAny& CORBAAny::operator<<=(const KyrUnicodeString& value) {
    _value = value;
    return *this;
}
CORBAAny& CORBAAny::operator<<=(short value) {
    _value = value;
    return *this;
}
CORBAAny& CORBAAny::operator<<=(double value) {
    _value = value;
    return *this;
}
CORBAAny& CORBAAny::operator<<=(const std::pair<double, double>& value) {
    _value = value;
    return *this;
}
// The copy is made before the assignment, so a sequence can be stored in one of its own elements:
// the element then holds a snapshot, not a cycle.
CORBAAny& CORBAAny::operator<<=(const _SEQUENCE_CORBAAny& value) {
    // The sequence is copied: later changes of either side stay apart.
    _value = std::make_shared<_SEQUENCE_CORBAAny>(value);
    return *this;
}

bool CORBAAny::operator>>=(KyrUnicodeString& value) const {
    return Extract(_value, value);
}
bool CORBAAny::operator>>=(short& value) const {
    return Extract(_value, value);
}
bool CORBAAny::operator>>=(double& value) const {
    return Extract(_value, value);
}
bool CORBAAny::operator>>=(std::pair<double, double>& value) const {
    return Extract(_value, value);
}
bool CORBAAny::operator>>=(_SEQUENCE_CORBAAny& value) const {
    const auto* held = std::get_if<std::shared_ptr<_SEQUENCE_CORBAAny>>(&_value);
    // A copied CORBAAny shares the pointer with its source, and no member changes the sequence
    // behind it in place.
    if (!held || !*held) return false;
    value = **held;
    return true;
}

CORBAAny& CORBAAny::operator<<=(int value) {
    _value.emplace<int>(value);
    return *this;
}
bool CORBAAny::operator>>=(int& value) const {
    return Extract(_value, value);
}
