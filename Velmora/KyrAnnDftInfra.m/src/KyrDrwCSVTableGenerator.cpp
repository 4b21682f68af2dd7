/*
 * Creates a table in a view from a CSV file by checking the arguments, handing the work to
 * KyrAnnCSVTableGenerator and translating its integer parsing state into csvFileParsingStatus. The
 * shorter overload runs the same path and drops the status.
 */
#include "KyrDrwCSVTableGenerator.h"

#include <cmath>

#include "KyrAnnCSVTableGenerator.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwCSVTableGenerator");

HRESULT KyrDrwCSVTableGenerator::CreateTableFromCSVFile(KyrBaseUnknown_var view, KyrMathPoint2D position, double value,
                                                        KyrUnicodeString path, csvFileParsingStatus& status) {
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // A table placed nowhere, or sized by a number that is none, is refused before anything is made.
    if (!std::isfinite(position.GetX()) || !std::isfinite(position.GetY()) || !std::isfinite(value))
        return E_INVALIDARG;
    // Refused arguments leave the caller's status untouched; from here on it is overwritten, and
    // it is set from the parsing state even when hr is a failure.
    status = csvParsing;
    KyrBaseUnknown_var table;
    int parsing = KyrAnnCSVTableGenerator::Parsing;
    const HRESULT hr = KyrAnnCSVTableGenerator::CreateTableFromCSVFile(view, table, position, value, path, parsing);
    table = nullptr;
    status = static_cast<csvFileParsingStatus>(parsing);
    return hr;
}

HRESULT KyrDrwCSVTableGenerator::CreateTableFromCSVFile(KyrBaseUnknown_var view, KyrMathPoint2D position, double value,
                                                        KyrUnicodeString path) {
    csvFileParsingStatus status = csvParsed;
    return CreateTableFromCSVFile(view, position, value, path, status);
}
