// Creates a drawing table in a view from a comma-separated file, through the host's generator.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrDrwCSVTableGenerator {
public:
    // How the file was parsed: read, being read, unreadable, malformed, empty, too large (the host's answers).
    enum csvFileParsingStatus {
        csvParsed = 0,
        csvParsing = 1,
        csvUnreadable = 2,
        csvMalformed = 3,
        csvEmpty = 4,
        csvTooLarge = 5
    };

    // The generator's answer; the status is the host's parsing status. A null view: E_UNEXPECTED, status untouched.
    static HRESULT CreateTableFromCSVFile(KyrBaseUnknown_var view, KyrMathPoint2D position, double value,
                                          KyrUnicodeString path, csvFileParsingStatus& status);
    static HRESULT CreateTableFromCSVFile(KyrBaseUnknown_var view, KyrMathPoint2D position, double value,
                                          KyrUnicodeString path);
};
