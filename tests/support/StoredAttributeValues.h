// The 150 stored attributes of a dimension as the round trips (copy and paste, undo and redo) see them: a value of
// its own for every attribute, side and element, one the distance dimension still builds with; every value read
// back through the dimension model; and the comparison of two such readings.
#pragma once
#include <string>
#include <vector>

#include "ExpectedAttributes.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrSmartPtr.h"

// One stored value of a dimension: an attribute of the table, on its main (left) or dual (right) side, at an
// element index, as the model read it.
struct StoredAttributeValue {
    const ExpectedAttribute* row = nullptr;
    bool main = true;
    int index = 0;
    HRESULT status = E_FAIL;
    ModelValue value;           // plain values; links and components are held in object
    KyrBaseUnknown_var object;  // the linked object or the component, null for plain values
    // "Structure.Attribute", with the side and element where the attribute has more than one.
    std::string Name() const;
};
using StoredAttributeReading = std::vector<StoredAttributeValue>;

// Every (attribute, side, element) of the table, in table order: main before dual, elements in order.
struct StoredAttributePlace {
    const ExpectedAttribute* row;
    bool main;
    int index;
};
std::vector<StoredAttributePlace> StoredAttributePlaces();

// Gives the drawing's legacy standard (its legacy annotation container) the descriptions the variants' stored
// description positions name: three numerical displays and two tolerances.
void AddStoredAttributeDescriptions(KyrBaseUnknown* legacyContainer);

// Whether the round trips write the attribute: every plain value does; the constraint link and the two
// components are the dimension's structure, which copy, paste, undo and redo keep by their own rules.
bool IsWrittenByRoundTrips(const ExpectedAttribute& row);

// Whether a round trip reads back what it wrote: not where the build computes the value (the points and value of
// "DimMath", the foreshortened line's centre).
bool KeepsWhatRoundTripsWrite(const ExpectedAttribute& row);

// The value of one place in a variant (1, 2, ...). Integers, doubles and texts differ from every other place's
// and from the same place's in every other variant; octets too among variants 1 to 3 (an octet has 255 values
// besides 0). The settings a distance dimension builds with in a few values only take one of those values, the
// next in each next variant and on the dual side: the dimension type stays 0 (a distance), the creation type is
// 1 or 2, the foreshortened line's modes 0 or 1 and its move behaviour 1 or 2, and the description positions lie
// within the families AddStoredAttributeDescriptions gives the standard.
ModelValue StoredAttributeVariant(const ExpectedAttribute& row, bool main, int index, int variant);

// Writes the variant's value of every place the round trips write, through the model. Answers the names of the
// places whose write did not answer S_OK (none when all passed).
std::vector<std::string> WriteStoredAttributeVariant(KyrIAnnDimensionModel* model, int variant);

// Reads every place through the model.
StoredAttributeReading ReadStoredAttributes(KyrIAnnDimensionModel* model);

// Expects every place of actual to hold what it holds in expected (statuses and plain values; linked objects and
// components too when compareObjects is set, as components of one dimension).
void ExpectSameStoredAttributes(const StoredAttributeReading& expected, const StoredAttributeReading& actual,
                                bool compareObjects = true);
