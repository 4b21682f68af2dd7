// The host's lists and raw collections, numbered from 1 to their size. A position outside 1..Size() is a
// fatal check.
#pragma once
#include <algorithm>
#include <vector>

#include "KyrSmartPtr.h"
#include "KyrSysLog.h"
#include "KyrUnicodeString.h"

template <class T>
class KyrListVal {
public:
    KyrListVal() = default;
    explicit KyrListVal(int reserve) { _items.reserve(reserve > 0 ? reserve : 0); }
    KyrListVal(std::initializer_list<T> items) : _items(items) {}

    int Size() const { return static_cast<int>(_items.size()); }
    void Append(const T& item) { _items.push_back(item); }
    void Append(const KyrListVal& other) { _items.insert(_items.end(), other._items.begin(), other._items.end()); }
    // Inserts before position (1..Size()+1).
    void InsertAt(int position, const T& item) {
        if (position < 1 || position > Size() + 1) KyrFatalError("position in range", __FILE__, __LINE__);
        _items.insert(_items.begin() + (position - 1), item);
    }
    void RemovePosition(int position) {
        Check(position);
        _items.erase(_items.begin() + (position - 1));
    }
    void RemoveAll() { _items.clear(); }
    // Position of the first equal item, 0 when absent.
    int Locate(const T& item) const {
        for (size_t i = 0; i < _items.size(); ++i)
            if (_items[i] == item) return static_cast<int>(i + 1);
        return 0;
    }
    int RemoveValue(const T& item) {
        int position = Locate(item);
        if (position) RemovePosition(position);
        return position;
    }
    T& operator[](int position) {
        Check(position);
        return _items[position - 1];
    }
    const T& operator[](int position) const {
        Check(position);
        return _items[position - 1];
    }
    void Swap(int a, int b) { std::swap((*this)[a], (*this)[b]); }
    typename std::vector<T>::iterator begin() { return _items.begin(); }
    typename std::vector<T>::iterator end() { return _items.end(); }
    typename std::vector<T>::const_iterator begin() const { return _items.begin(); }
    typename std::vector<T>::const_iterator end() const { return _items.end(); }

private:
    void Check(int position) const {
        if (position < 1 || position > Size()) KyrFatalError("position in 1..Size()", __FILE__, __LINE__);
    }
    std::vector<T> _items;
};

// Raw collections: the same positions, for plain values and untyped pointers.
template <class T>
using KyrRawColl = KyrListVal<T>;

typedef KyrListVal<KyrUnicodeString> KyrListValKyrUnicodeString;
typedef KyrListVal<KyrString> KyrListValKyrString;
typedef KyrListVal<KyrBaseUnknown_var> KyrListValKyrBaseUnknown_var;
typedef KyrListVal<KyrBaseUnknown*> KyrListPtrKyrBaseUnknown;
typedef KyrRawColl<void*> KyrRawCollPV;
typedef KyrRawColl<int> KyrRawCollint;
typedef KyrRawColl<double> KyrRawColldouble;
typedef KyrRawColl<float> KyrRawCollfloat;
