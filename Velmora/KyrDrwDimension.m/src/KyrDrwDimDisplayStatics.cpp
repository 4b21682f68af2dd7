// The process-wide objects of the dimension display, made at load in this order and destroyed at unload in the
// reverse order: the migration switch, the representation's trace channel, the line-thickness table and the
// meta class of the colour-status notification.
#include "KyrAnnColorStatusChanged.h"
#include "KyrDrwColorStatusClass.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrDrwLineThicknessTable.h"
#include "KyrEnvironment.h"
#include "Kyr_AnnotA2XMigration.h"

namespace {
// Read once: defined with any value, an empty one included.
const bool gAnnotA2XMigration = KyrGetEnv("Kyr_AnnotA2XMigration") != nullptr;
const KyrTrace gAnnDimRep("AnnDimRep", "Traces for dimension rep", 0, "STDERR", 1024);
KyrDrwLineThicknessTable gLineThicknessTable(nullptr, nullptr);
const KyrMetaClass* const gColorStatusClass = KyrAnnColorStatusChanged::MetaObject();
}  // namespace

bool Kyr_AnnotA2XMigration::IsDefined() {
    return gAnnotA2XMigration;
}

const KyrTrace& KyrDrwAnnDimRepTrace() {
    return gAnnDimRep;
}

KyrDrwLineThicknessTable& KyrDrwGetLineThicknessTable() {
    return gLineThicknessTable;
}

const KyrMetaClass* KyrDrwColorStatusNotificationClass() {
    return gColorStatusClass;
}
