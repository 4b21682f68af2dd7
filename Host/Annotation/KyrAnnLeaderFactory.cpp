/*
 * Instantiates a leader feature from the drafting catalogue, then sets its first point and its
 * symbol through the leader interface.
 */
#include "KyrAnnLeaderFactory.h"

#include "KyrISpecObject.h"
#include "KyrOsmSUHandler.h"

KyrIDrwLeader_var KyrAnnLeaderFactory::CreateLeader(KyrBaseUnknown* container, int, double x, double y,
                                                    KyrSymbolType symbol) {
    if (!container) return nullptr;
    KyrOsmSUHandler handler("DrwLeader", "", "DraftCatalog.feat");
    KyrISpecObject_var made;
    if (!handler.IsValid() || FAILED(handler.Instanciate(made, container, "")) || !made) return nullptr;
    // The new feature must also answer the leader interface, otherwise the caller gets null.
    KyrIDrwLeader_var leader(made.get());
    if (!leader) return nullptr;
    // The setters take addresses, hence these locals.
    const int first = 0, setting = symbol;
    leader->SetPointAtIndex(&first, &x, &y);
    leader->SetFirstSetting(&setting);
    return leader;
}
