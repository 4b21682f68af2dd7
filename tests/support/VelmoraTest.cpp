/*
 * Brings up the host for each test: the constructor registers the library before it opens the
 * session, and the destructor closes that session.
 */
#include "VelmoraTest.h"

#include <ostream>

#include "KyrLibraryLoader.h"
#include "KyrRegistration.h"

extern "C" const KyrRegModule* KyrGetRegistrationModules(size_t* moduleCount);

std::ostream& operator<<(std::ostream& out, const CheckReport& report) {
    return out << "{" << report.kind << " | " << report.detail << " | " << report.source << "}";
}

void VelmoraEnsureRegistered() {
    KyrLibraryLoader::LoadLinked("libVelmora.so", &KyrGetRegistrationModules);
}

VelmoraTest::VelmoraTest() {
    VelmoraEnsureRegistered();
    session = std::make_unique<KyrHostSession>();
}

VelmoraTest::~VelmoraTest() {
    session.reset();
}

std::vector<CheckReport> VelmoraTest::Checks() const {
    std::vector<CheckReport> reports;
    // Copies the journal in its order, so the returned reports stay as they were after a later
    // ClearChecks.
    for (const KyrCheckRecord& record : KyrCheckJournal())
        reports.push_back({record.kind, record.detail, record.source});
    return reports;
}
