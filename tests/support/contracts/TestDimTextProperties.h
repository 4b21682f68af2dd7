// The text properties of dimensions as a double: every property stored per dimension, the operations called
// recorded in order, and any operation answering the status a test sets for that dimension (a getter still gives
// its value, a failing setter stores nothing).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "KyrIDrwTextProperties.h"

struct TestTextValues {
    KyrUnicodeString fontName, frameName, symbol;
    double fontSize = 3.5, fontRatio = 1.0, characterSpacing = 0.0;
    unsigned colour[4] = {0, 0, 0, 255};
    KyrBoolean bold = 0, italic = 0, underline = 0, overline = 0, strikeThru = 0;
    int frameType = 0, scaleMode = 0, blankingMode = 0;
    KyrDftTextBoxDisplay textBoxDisplay{};
    std::vector<int> frameTypes;
    KyrListValKyrUnicodeString symbols;
    // The contexts Refresh was called with.
    std::vector<int> refreshes;
    // The status an operation (by name) answers; S_OK when absent.
    std::map<std::string, HRESULT> statuses;
    // The operations called, in order.
    std::vector<std::string> calls;
};

namespace TestDimTextProperties {
// Makes the dimensions ("DrwDimension") of the session answer the double, in place of their own.
void Attach();
// The values and records of a dimension.
TestTextValues& Of(KyrBaseUnknown* dimension);
// The dimensions that answer no text properties (the double gives none for them).
void Withhold(KyrBaseUnknown* dimension);
}  // namespace TestDimTextProperties
