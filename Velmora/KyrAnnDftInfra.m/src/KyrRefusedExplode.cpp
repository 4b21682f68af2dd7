#include "KyrRefusedExplode.h"

#include <string>

#include "KyrInternalCheck.h"

HRESULT KyrRefuseExplode(const char* operation, const char* source, int line) {
    const std::string detail = std::string("Shouldn't use KyrIDftEquivMatrixForExplode::") + operation;
    KyrReportInternalCheck("", detail.c_str(), source, line);
    return E_NOTIMPL;
}
