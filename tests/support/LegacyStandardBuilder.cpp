/*
 * Fills a legacy standard in place for a test. Integers, Reals, Text8 and Name pack their input
 * into raw bytes and hand it to Set with an element type, a count and a byte size, while Tolerance
 * appends a record to a separate list. Each of them returns the builder, so calls can be chained.
 */
#include "LegacyStandardBuilder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "KyrvaModel.h"

// The reference is bound to the model's own standard, so the model must not be null and must
// outlive the builder.
LegacyStandardBuilder::LegacyStandardBuilder(KyrvaModel* model) : _standard(model->Standard()) {}

LegacyStandardBuilder& LegacyStandardBuilder::Integers(const char* keyword, std::initializer_list<int> values,
                                                       unsigned char origin, int code) {
    // Three values give a count of 3 and 12 bytes; a negative code leaves the code table
    // untouched.
    std::vector<int32_t> data(values.begin(), values.end());
    _standard.Set(keyword, 4, static_cast<int>(data.size()), data.data(), data.size() * 4, origin);
    if (code >= 0) _standard.keywordOfCode[code] = keyword;
    return *this;
}

LegacyStandardBuilder& LegacyStandardBuilder::Reals(const char* keyword, std::initializer_list<double> values,
                                                    unsigned char origin, int code) {
    std::vector<double> data(values.begin(), values.end());
    _standard.Set(keyword, 8, static_cast<int>(data.size()), data.data(), data.size() * 8, origin);
    if (code >= 0) _standard.keywordOfCode[code] = keyword;
    return *this;
}

LegacyStandardBuilder& LegacyStandardBuilder::Text8(const char* keyword, const char* text, unsigned char origin) {
    char data[8];
    std::memset(data, ' ', sizeof data);
    // Copies at most 8 bytes and no terminator: "ABC" keeps five trailing blanks, and a ninth
    // character is dropped.
    std::memcpy(data, text, std::min(std::strlen(text), sizeof data));
    _standard.Set(keyword, 18, 1, data, sizeof data, origin);
    return *this;
}

LegacyStandardBuilder& LegacyStandardBuilder::Name(const char* name) {
    std::string text(name);
    text.resize(16, ' ');
    _standard.Set("UNMSTD", 26, 1, text.data(), 16, 2);
    return *this;
}

LegacyStandardBuilder& LegacyStandardBuilder::Tolerance(const char* name, int code) {
    KyrLgcTolerRecord record;
    std::string text(name);
    text.resize(16, ' ');
    std::memcpy(record.name, text.data(), 16);
    record.code = code;
    _standard.tolerances.push_back(record);
    return *this;
}
