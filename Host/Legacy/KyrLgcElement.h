// One element of a legacy model: a text ("Kyr_98_1"), a dimension ("Kyr_98_2"), a dimension system
// ("Kyr_98_3") or the root of an annotation container ("LgcAnndCont"). It holds everything the legacy
// routines read and write: named attributes, the dimension line and extension-line sides, value information,
// texts, visualisation data, element-level standard parameters and the blocks it was created from.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "KyrLgcDimBlocks.h"

constexpr const char* KyrLgcTextType = "Kyr_98_1";
constexpr const char* KyrLgcDimensionType = "Kyr_98_2";
constexpr const char* KyrLgcDimSystemType = "Kyr_98_3";
constexpr const char* KyrLgcContainerType = "LgcAnndCont";
// The project element that carries a model's legacy standard (type 143) and the elements of type 202/2.
constexpr const char* KyrLgcProjectType = "Kyr_143";
constexpr const char* KyrLgcType202_2 = "Kyr_202_2";

typedef std::array<double, 2> KyrLgcPoint;

// The values of one named attribute: a sequence like a vector, held in place up to four values (most attributes
// hold one or two, one per value part) and on the heap beyond.
template <class T>
class KyrLgcFewValues {
public:
    static constexpr size_t InPlace = 4;
    typedef T value_type;
    typedef size_t size_type;
    typedef T& reference;
    typedef const T& const_reference;
    typedef T* iterator;
    typedef const T* const_iterator;

    KyrLgcFewValues() = default;
    KyrLgcFewValues(std::initializer_list<T> values) { Fill(values.begin(), values.size()); }
    KyrLgcFewValues(const std::vector<T>& values) { Fill(values.data(), values.size()); }
    KyrLgcFewValues(size_t count, const T& value) {
        if (count > InPlace) _heap.resize(count);
        _size = count;
        std::fill(begin(), end(), value);
    }
    KyrLgcFewValues(const KyrLgcFewValues& other) { Fill(other.data(), other.size()); }
    KyrLgcFewValues& operator=(const KyrLgcFewValues& other) {
        if (this != &other) Fill(other.data(), other.size());
        return *this;
    }
    KyrLgcFewValues(KyrLgcFewValues&& other) noexcept : _size(other._size), _heap(std::move(other._heap)) {
        for (size_t i = 0; i < InPlace; ++i) _inPlace[i] = other._inPlace[i];
        other._size = 0;
    }
    KyrLgcFewValues& operator=(KyrLgcFewValues&& other) noexcept {
        if (this == &other) return *this;
        for (size_t i = 0; i < InPlace; ++i) _inPlace[i] = other._inPlace[i];
        _size = other._size;
        _heap = std::move(other._heap);
        other._size = 0;
        other._heap.clear();
        return *this;
    }
    KyrLgcFewValues& operator=(std::initializer_list<T> values) {
        Fill(values.begin(), values.size());
        return *this;
    }
    KyrLgcFewValues& operator=(const std::vector<T>& values) {
        Fill(values.data(), values.size());
        return *this;
    }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* data() { return _size > InPlace ? _heap.data() : _inPlace; }
    const T* data() const { return _size > InPlace ? _heap.data() : _inPlace; }
    iterator begin() { return data(); }
    iterator end() { return data() + _size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + _size; }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T& at(size_t i) {
        if (i >= _size) throw std::out_of_range("KyrLgcFewValues::at");
        return data()[i];
    }
    const T& at(size_t i) const { return const_cast<KyrLgcFewValues*>(this)->at(i); }
    T& front() { return data()[0]; }
    T& back() { return data()[_size - 1]; }
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

    bool operator==(const KyrLgcFewValues& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }
    bool operator==(const std::vector<T>& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    void Fill(const T* values, size_t count) {
        if (count > InPlace) {
            _heap.assign(values, values + count);
        } else {
            // Value by value: at most four, fewer than a copy call costs.
            for (size_t i = 0; i < count; ++i) _inPlace[i] = values[i];
            _heap.clear();
        }
        _size = count;
    }
    T _inPlace[InPlace] = {};
    size_t _size = 0;
    std::vector<T> _heap;  // the values when more than fit in place
};

// Named attributes of an element in the order of their names, read and written like a map of names to values.
// An element holds about ten: one array searched in place costs far less than a node per name.
template <class T>
class KyrLgcNamedValues {
public:
    typedef std::pair<std::string, KyrLgcFewValues<T>> value_type;
    typedef typename std::vector<value_type>::iterator iterator;
    typedef typename std::vector<value_type>::const_iterator const_iterator;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    void reserve(size_t count) { _entries.reserve(count); }

    iterator find(std::string_view name) {
        iterator at = Place(name);
        return at != _entries.end() && at->first == name ? at : _entries.end();
    }
    const_iterator find(std::string_view name) const { return const_cast<KyrLgcNamedValues*>(this)->find(name); }
    size_t count(std::string_view name) const { return find(name) != end() ? 1 : 0; }
    KyrLgcFewValues<T>& at(std::string_view name) {
        iterator found = find(name);
        if (found == _entries.end()) throw std::out_of_range("KyrLgcNamedValues::at");
        return found->second;
    }
    const KyrLgcFewValues<T>& at(std::string_view name) const { return const_cast<KyrLgcNamedValues*>(this)->at(name); }
    KyrLgcFewValues<T>& operator[](std::string_view name) {
        iterator at = Place(name);
        if (at == _entries.end() || at->first != name) at = _entries.insert(at, value_type(std::string(name), {}));
        return at->second;
    }
    // Sets the values of a name; a name after all those held goes straight to the end.
    void Assign(std::string_view name, std::initializer_list<T> values) {
        if (AfterAll(name))
            _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(values));
        else
            (*this)[name] = values;
    }
    // The same for count copies of one value.
    void Assign(std::string_view name, size_t count, const T& value) {
        if (AfterAll(name))
            _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(name),
                                  std::forward_as_tuple(count, value));
        else
            (*this)[name] = KyrLgcFewValues<T>(count, value);
    }
    size_t erase(std::string_view name) {
        iterator found = find(name);
        if (found == _entries.end()) return 0;
        _entries.erase(found);
        return 1;
    }
    bool operator==(const KyrLgcNamedValues& other) const { return _entries == other._entries; }

private:
    // Whether name comes after all names held, letter by letter: the names are short and mostly differ early.
    bool AfterAll(std::string_view name) const {
        if (_entries.empty()) return true;
        const std::string& last = _entries.back().first;
        const size_t n = std::min(last.size(), name.size());
        for (size_t i = 0; i < n; ++i)
            if (last[i] != name[i]) return static_cast<unsigned char>(last[i]) < static_cast<unsigned char>(name[i]);
        return last.size() < name.size();
    }
    // The first entry whose name is not before name.
    iterator Place(std::string_view name) {
        return std::lower_bound(_entries.begin(), _entries.end(), name,
                                [](const value_type& entry, std::string_view text) { return entry.first < text; });
    }
    std::vector<value_type> _entries;
};

// Integers by line number in the order of the numbers, read and written like a map: an element holds a few,
// kept in one array made once for four rather than a node per line.
class KyrLgcLineValues {
public:
    typedef std::pair<int, int> value_type;
    typedef std::vector<value_type>::iterator iterator;
    typedef std::vector<value_type>::const_iterator const_iterator;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator find(int line) {
        iterator at = Place(line);
        return at != _entries.end() && at->first == line ? at : _entries.end();
    }
    const_iterator find(int line) const { return const_cast<KyrLgcLineValues*>(this)->find(line); }
    size_t count(int line) const { return find(line) != end() ? 1 : 0; }
    int& operator[](int line) {
        iterator at = Place(line);
        if (at != _entries.end() && at->first == line) return at->second;
        if (_entries.capacity() == 0) {
            _entries.reserve(4);
            at = _entries.begin();
        }
        return _entries.insert(at, value_type(line, 0))->second;
    }
    size_t erase(int line) {
        iterator found = find(line);
        if (found == _entries.end()) return 0;
        _entries.erase(found);
        return 1;
    }
    void clear() { _entries.clear(); }
    bool operator==(const KyrLgcLineValues& other) const { return _entries == other._entries; }

private:
    iterator Place(int line) {
        return std::lower_bound(_entries.begin(), _entries.end(), line,
                                [](const value_type& entry, int key) { return entry.first < key; });
    }
    std::vector<value_type> _entries;
};

// One side of a dimension: its extension line as tcglgg answers it.
struct KyrLgcSide {
    int line = 0;               // extension-line number
    int selected = 0;           // 1 when the line is selected
    KyrLgcPoint first{};        // start of the extension line on the measured geometry
    KyrLgcPoint alternative{};  // the other possible start
    KyrLgcPoint end{};          // end of the extension line, beyond the dimension line
    int choice = 1;             // 1: the start is the first point, else the alternative
};

// Extension-line gaps as tcglgv reads and tcgmgv writes them.
struct KyrLgcGaps {
    int n = 2;
    int k[2] = {1, 2};
    int x[2] = {0, 0};
    int y[2] = {0, 0};
    double d[2] = {2.0, 2.0};
    int z[2] = {0, 0};
    double d2[2] = {2.0, 2.0};
    int w[2] = {0, 0};
};

// Value information as tcvapi answers it.
struct KyrLgcValueData {
    KyrLgcPoint origin{};
    double directions[6] = {0, 0, 0, 0, 0, 0};  // along, across, third
    double along = 0.0;
    double across = 0.0;
    int mode = 1;
    int sense = 2;
    int textKind = 1;
    std::string keyword1, keyword2;  // at most 6 characters each
    int value1 = 1;
    int value2 = 1;
};

// An element-level standard parameter written by tcgmty.
struct KyrLgcElementParameter {
    int elementType = 4;
    int count = 1;
    int size = 4;
    int kind = 1;
    int index = -1;
    int code = -1;
    std::vector<int32_t> values;
};

struct KyrLgcElement {
    int number = 0;
    std::string lateType;
    bool alive = true;
    int owner = 0;        // a text: the dimension it belongs to
    int textElement = 0;  // a dimension: its text element (giucnz)

    // Named attributes, 6 characters: integers and reals.
    KyrLgcNamedValues<int32_t> ints;
    KyrLgcNamedValues<double> reals;

    // tcglty: outputs 1, 2, kind, sub-kind, 6.
    int type[5] = {0, 0, 0, 0, 0};

    // Dimension line (tcglct): kind 1 straight, 2 an arc centred on C.
    int lineKind = 1;
    KyrLgcPoint lineA{}, lineB{}, lineC{};
    // Sides (tcglgg).
    int sideKind = 0;
    int sideCount = 2;
    KyrLgcSide sides[2];
    // Construction-line points (tcglcl).
    KyrLgcPoint cl[3]{};
    unsigned char clFlag = 0;
    KyrLgcGaps gaps;
    KyrLgcValueData value;
    int scaled = 1;  // tcglgk
    int ci = 0;      // tcgmci
    int ucf = 0;     // tcgucf
    double vcAngle = 0.0;
    int vc[2] = {0, 0};
    KyrLgcLineValues lineMode;        // tcgmcf: line -> mode
    KyrLgcLineValues lineValue;       // tcgmss: line -> value
    std::vector<double> blanking[2];  // tcgmbl, per side
    int symbols[2] = {0, 0};          // symbols at the two ends of the dimension line
    std::map<std::string, KyrLgcElementParameter> parameters;
    int modifications = 0;  // gyumod, tcgte2, tcgte3
    bool valuePositionReset = false;

    // Texts: a text element keeps its lines by index (tcgmli), its anchor, height and angle.
    std::map<int, std::string> texts;
    KyrLgcPoint anchor{};
    double textHeight = 3.5;
    double textAngle = 0.0;

    // Visualisation: explicit box, mid points and visualisation points; an empty box is computed from the
    // texts and the current visualisation.
    bool hasBox = false;
    KyrLgcPoint box[4]{};
    bool hasMid = false;
    KyrLgcPoint mid[2]{};
    std::vector<KyrLgcPoint> visuPoints;
    std::vector<int> visuCodes;

    // What the element was created from.
    bool hasBlocks = false;
    KyrLgcDimBlocks blocks;
    int curveFlag = 0;
    std::vector<double> curve1, curve2;
    int further = 0;
    // The word tczrdi answers at byte 256 of its fourth area (set by tests; 0 otherwise).
    int32_t extLineWord = 0;

    // Data blocks of reals by block number (281 and 282 of a project element made by defele and ajodes; 2 and 3
    // of a curve element).
    std::map<int, std::vector<double>> dataBlocks;
    // The size of the curve record a stored element declares (tcblc1), -1 when it declares none: the record's
    // own length is answered then.
    long long curveSize = -1;
    // Chain entries to other elements by entry number (122: a curve element's curve sub-element).
    std::map<int, int> chains;

    // The text group of a text element, by text-group mode (tcgltx reads it, tcgmrf rewrites it): six values,
    // zeros until written; the fourth is the code of the group's angle, the fifth the angle.
    std::map<int, std::array<double, 6>> textGroups;
    // What tcvaxg answers of the text axis while the element is visualised.
    double textAxis = 0.0;

    // A dimension system: the sub-element count it declares (as stored, any value), the numbers of its sub-elements
    // and the word handed to each sub-element's drawing.
    int systemCount = 0;
    std::vector<int> systemMembers;
    int systemWord = 0;

    bool IsDimension() const { return lateType == KyrLgcDimensionType; }
    bool IsDimSystem() const { return lateType == KyrLgcDimSystemType; }
    bool IsText() const { return lateType == KyrLgcTextType; }
    // The text of all lines in index order, lines joined by "\n".
    std::string JoinedText() const;
};
