// A paste into a target as the fuzz targets drive it: whether the element's paste raised; the paste's own error,
// and no other, may leave it.
#pragma once
#include <string>

#include "FuzzCheck.h"
#include "KyrError.h"
#include "KyrIDrwElement.h"

inline bool PasteRaises(KyrIDrwElement* element, KyrISpecObject_var& onto) {
    try {
        element->AdjustForPaste(onto);
    } catch (KyrError* error) {
        const bool own = std::string(error->ErrorClass()) == "KyrAnnBaseError";
        error->Release();
        FUZZ_REQUIRE(own);
        return true;
    }
    return false;
}
