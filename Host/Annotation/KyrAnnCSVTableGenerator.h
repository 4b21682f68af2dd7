// The host's generator of drawing tables from comma-separated files: reads the file (opened as a plain file, no
// shell, no expansion of its name) and makes a "DrwTable" of the view holding one cell per field.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrAnnCSVTableGenerator {
public:
    // Parsing statuses: the file was read into a table, could not be opened or read, is not well formed (a quote
    // left open, or more rows or columns than a table holds), holds no field, or is too large to read.
    enum { Parsed = 0, Parsing = 1, Unreadable = 2, Malformed = 3, Empty = 4, TooLarge = 5 };
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr int kMaxRows = 1000, kMaxColumns = 256;

    // Records are lines ("\r\n" or "\n"); fields are separated by commas; a field in double quotes may hold commas,
    // line breaks and doubled quotes. The new table is put in the view at the position, its cell texts of the
    // height given (3.5 when it is not positive), and handed back in table. S_OK, or E_FAIL with no table made;
    // E_INVALIDARG when view is not a view.
    static HRESULT CreateTableFromCSVFile(KyrBaseUnknown* view, KyrBaseUnknown_var& table,
                                          const KyrMathPoint2D& position, double textHeight,
                                          const KyrUnicodeString& path, int& status);
};
