/*
 * Reads a number from annotation text in steps: trim the blanks, turn commas into points, refuse
 * characters that plain decimal notation doesn't use, then convert.
 */
#include "KyrDrwDoubleServices.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

int KyrDrwDoubleServices::GetDoubleFromText(KyrUnicodeString& text, double& value) {
    std::string bytes = text.str();
    const size_t first = bytes.find_first_not_of(" \t");
    if (first == std::string::npos) return -1;
    const size_t last = bytes.find_last_not_of(" \t");
    bytes = bytes.substr(first, last - first + 1);
    for (char& c : bytes)
        if (c == ',') c = '.';
    // Only a plain decimal number: no hexadecimal forms, infinities or not-a-numbers.
    for (char c : bytes)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return -1;
    errno = 0;
    char* end = nullptr;
    const double read = std::strtod(bytes.c_str(), &end);
    // The conversion must use up the whole text: "1,5" is read as 1.5, while "1,234.5" has become
    // "1.234.5", stops at the second point and gives -1.
    if (end != bytes.c_str() + bytes.size() || errno == ERANGE || !std::isfinite(read)) return -1;
    value = read;
    return 0;
}
