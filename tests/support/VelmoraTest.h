// The base fixture of every test: a fresh host session (documents, settings, environment, logs) with the
// library registered once per process, and the internal-check reports of the test.
#pragma once
#include <gtest/gtest.h>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "KyrCheckJournal.h"
#include "KyrHostSession.h"

// An internal-check report as a test sees it: kind, detail and source, never the line.
struct CheckReport {
    std::string kind;
    std::string detail;
    std::string source;
    bool operator==(const CheckReport& other) const {
        return kind == other.kind && detail == other.detail && source == other.source;
    }
};
std::ostream& operator<<(std::ostream& out, const CheckReport& report);

// Registers the library with the host (once per process).
void VelmoraEnsureRegistered();

// The session opens when the fixture is built and closes after the derived fixture's members are gone, so that
// members (a drawing, a standard) are made and released inside the test's own session.
class VelmoraTest : public ::testing::Test {
protected:
    VelmoraTest();
    ~VelmoraTest() override;
    void SetUp() override {}
    void TearDown() override {}

    // The reports made since the test began (or since ClearChecks).
    std::vector<CheckReport> Checks() const;
    void ClearChecks() { KyrCheckJournalClear(); }

    std::unique_ptr<KyrHostSession> session;
};
