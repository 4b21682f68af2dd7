// What the three legacy bridge operations share: the drawing's legacy standard reached from a dimension, the
// dimension's legacy element, its cumulation, typed reads and writes of legacy standard parameters, and texts
// cut to a field of the legacy standard without splitting a character.
#pragma once
#include <string>

#include "KyrIAnnotationStandard.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwMappingTable.h"
#include "KyrILgcDimension.h"
#include "KyrLgcStdParameter.h"
#include "KyrUnicodeString.h"

namespace KyrDrwDimBridgeTools {
// The legacy annotation container of the dimension's drawing, as the interface asked; null when out of reach.
KyrIAnnotationStandard_var LegacyStandard(const KyrIDrwDimDimension_var& dimension);
KyrIDrwMappingTable_var MappingTable(const KyrIDrwDimDimension_var& dimension);
// The legacy element linked to the dimension, null when there is none.
KyrILgcDimension_var LegacyElement(const KyrIDrwDimDimension_var& dimension);
// Whether the dimension answers the cumulation interface and its query succeeds.
bool IsCumulated(const KyrIDrwDimDimension_var& dimension);

// Reads a parameter into value (left as it is when unreadable).
template <class T>
void Read(KyrIAnnotationStandard* standard, const KyrLgcStdParameter& record, T* value) {
    int origin = 0;
    standard->GetParameter(&record, value, &origin, 0);
}
template <class T>
void Write(KyrIAnnotationStandard* standard, const KyrLgcStdParameter& record, const T& value) {
    standard->SetParameter(&record, &value);
}
inline void WriteArray(KyrIAnnotationStandard* standard, const KyrLgcStdParameter& record, const void* values) {
    standard->SetParameter(&record, values);
}

// The text rebuilt from the first count bytes of its UTF-8 through the legacy conversion (a character cut at
// the end is left out).
KyrUnicodeString TextFromUTF8(const char* utf8, int count);
// The UTF-8 of the text cut to at most width bytes, never within a character.
std::string CutUTF8(const KyrUnicodeString& text, int width);
}  // namespace KyrDrwDimBridgeTools
