// The trace channel of the copy and paste of annotations, shared by the copy-and-paste extensions.
#pragma once
#include <cstdint>

#include "KyrTrace.h"

extern KyrTrace g_drwAnnCCP;

// An object's address as the traces print it.
inline unsigned KyrCCPTraceAddress(const void* object) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object));
}
