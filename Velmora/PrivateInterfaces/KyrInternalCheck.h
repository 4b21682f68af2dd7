// The library's internal checks. A failed check formats
// ">> ASSERTION FAILED <kind>: <detail> [File: <source>:<line>].<<" and a line feed (at most 287 characters),
// hands it to the host's log (in a development stage it is also printed and logged as an abend) and lets the
// operation go on. Each source file names its report path once with KyrCheckSource.
#pragma once
#include <cstddef>

#define KYR_CHECK_ON_POINTER "ON POINTER "
#define KYR_CHECK_BOOL_IS_FALSE "BOOL IS FALSE"
#define KYR_CHECK_NULL_HANDLER "NULL handler"

// The bound of a report text. The field widths keep every text shorter: with the widest kind, detail and source
// and the widest line (-2147483648) a report takes 247 characters, so the cut at 287 is never reached.
constexpr size_t KyrInternalCheckMaxLength = 287;

// Formats the report into buffer (capacity at least 288) and answers its length.
size_t KyrFormatInternalCheck(char* buffer, size_t capacity, const char* kind, const char* detail,
                              const char* source, int line);
void KyrReportInternalCheck(const char* kind, const char* detail, const char* source, int line);

#define KyrCheckSource(path) static const char* const kyrCheckSource = path

// Reports a null pointer; answers whether the pointer was set.
#define KyrCheckPointer(pointer, detail) \
    ((pointer) ? true : (KyrReportInternalCheck(KYR_CHECK_ON_POINTER, detail, kyrCheckSource, __LINE__), false))
// Reports a false condition; answers the condition.
#define KyrCheckBool(condition, detail) \
    ((condition) ? true : (KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, detail, kyrCheckSource, __LINE__), false))
