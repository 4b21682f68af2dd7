// The process-wide kind of the copy and paste under way (0 by default): callers set it around a copy and paste
// of their own and put the one they found back.
#pragma once
#include <vector>

class KyrCCP_global_services {
public:
    static int GetCCPType();
    static void SetCCPType(int type);
    // Test hook: every type set in the process, in order.
    static const std::vector<int>& History();
    static void ClearHistory();
    KyrCCP_global_services() = delete;
};
