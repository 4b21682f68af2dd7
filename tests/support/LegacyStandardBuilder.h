// Builds the legacy standard of a legacy model for a test: parameters by keyword (and code) with their values
// and origin, the name, and tolerance records of either code.
#pragma once
#include <initializer_list>
#include <string>

#include "KyrLgcStandard.h"

class KyrvaModel;

class LegacyStandardBuilder {
public:
    // Builds into that standard (a model's, or the session default that crestd copies).
    explicit LegacyStandardBuilder(KyrLgcStandard& standard) : _standard(standard) {}
    explicit LegacyStandardBuilder(KyrvaModel* model);

    LegacyStandardBuilder& Integers(const char* keyword, std::initializer_list<int> values, unsigned char origin = 2,
                                    int code = -1);
    LegacyStandardBuilder& Reals(const char* keyword, std::initializer_list<double> values, unsigned char origin = 2,
                                 int code = -1);
    LegacyStandardBuilder& Text8(const char* keyword, const char* text, unsigned char origin = 2);
    // The standard name, kept as "UNMSTD" (16 characters, blank padded).
    LegacyStandardBuilder& Name(const char* name);
    LegacyStandardBuilder& Tolerance(const char* name, int code);

private:
    KyrLgcStandard& _standard;
};
