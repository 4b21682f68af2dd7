// The fixed tables of the upgrade of a legacy standard from a current one: 175 names with their domain (0 the
// parent standard, 1 to 120 a dimension parameter, 121 to 150 a tolerance attribute, 151 to 190 a
// numerical-display attribute), and the legacy records of the 114 dimension parameters.
#pragma once
#include <cstddef>

#include "KyrLgcStdParameter.h"

struct KyrAnnDomainRow {
    const char* name;
    int domain;
};
struct KyrAnnRecordRow {
    const char* name;
    const KyrLgcStdParameter* record;
};

const KyrAnnDomainRow* KyrAnnDomainRows(size_t& count);
const KyrAnnRecordRow* KyrAnnRecordRows(size_t& count);
