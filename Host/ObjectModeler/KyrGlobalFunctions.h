// Global services of the object modeler. The type dictionary of the session knows the types tests define, with
// their display texts; it can be made missing, or its lookups made to fail.
#pragma once
#include "KyrITypeDictionary.h"

class KyrGlobalFunctions {
public:
    // The session's type dictionary; null while made missing.
    static KyrITypeDictionary_var GetTypeDictionary();

    // Test settings of the session's dictionary.
    static void DefineType(const char* name, const char* displayText);
    static void SetTypeDictionaryMissing(bool missing);
    static void SetTypeLookupsFail(bool fail);
};
