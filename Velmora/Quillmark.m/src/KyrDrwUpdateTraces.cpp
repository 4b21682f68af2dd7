#include "KyrDrwUpdateTraces.h"

#include <cstdint>

#include "KyrBaseUnknown.h"
#include "KyrDibAliasName.h"

KyrTrace g_drwUpdate("DRWUPDATE", "Drawing update of annotations", 0, "STDERR", 1024);

KyrDrwUpdateTraceScope::KyrDrwUpdateTraceScope(const char* function, KyrBaseUnknown* object)
    : _scope(g_drwUpdate, function) {
    if (!g_drwUpdate.IsActive()) return;
    KyrBaseUnknown* impl = object ? object->GetImpl() : nullptr;
    // The address is printed as the unsigned its low 32 bits make, as the trace format reads it.
    g_drwUpdate.TraPrint("%s (%#x)\n", KyrDibAliasName(impl).ConvertToChar(),
                         static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(impl)));
}
