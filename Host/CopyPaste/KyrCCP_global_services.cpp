/*
 * Keeps the current type beside a log of the types set; clearing the log leaves the current type
 * alone.
 */
#include "KyrCCP_global_services.h"

#include <vector>

namespace {
int g_type = 0;
std::vector<int>& Set() {
    static std::vector<int> history;
    return history;
}
}  // namespace

int KyrCCP_global_services::GetCCPType() {
    return g_type;
}

void KyrCCP_global_services::SetCCPType(int type) {
    g_type = type;
    // Putting an old type back is logged too: setting 3, then 0 again, adds 3, 0.
    Set().push_back(type);
}

const std::vector<int>& KyrCCP_global_services::History() {
    return Set();
}

void KyrCCP_global_services::ClearHistory() {
    Set().clear();
}
