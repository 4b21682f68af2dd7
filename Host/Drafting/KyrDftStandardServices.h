// Node-path services of the drafting standard, and the host's node names.
#pragma once
#include "KyrString.h"

// The separator of the nodes of a path.
extern const char* const KyrDftStdNodeSeparator;
// The node of the thickness table and of the line-type table.
extern const char* const KyrDftStdNodeThickness;
extern const char* const KyrDftStdNodeLinetypes;

namespace KyrDftStdPersistence {
// The node under which the dimension parameters lie.
extern const char* const KyrDftStdNodeDimension;
// The description nodes of the numerical displays and of the tolerances.
extern const char* const KyrDftStdNodeValue;
extern const char* const KyrDftStdNodeTolerance;
}  // namespace KyrDftStdPersistence

class KyrDftStandardServices {
public:
    // The path without its last node; empty for a path of one node or none.
    static KyrString GetFatherNode(const char* path);
    // The last node of a path.
    static KyrString GetAttributeSingleName(const char* path);
    // The parameter path of an older keyword's single name; empty when it has none. The table is the
    // session's (tests fill it).
    static KyrString GetParamFromKeyword(const char* singleName);
    static void SetParamFromKeyword(const char* singleName, const char* path);
    static void ClearParamFromKeyword();
};
