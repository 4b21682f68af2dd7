/*
 * Trace helpers that give an object's alias as UTF-8 text, empty when it has none, and a printable
 * address.
 */
#include "KyrAssocDatumExportTraces.h"

#include <cstdint>

#include "KyrIAlias.h"

KyrTrace g_assocDatumTool("DRW_AnnAssocDatumTool", "Traces to follow Datum tool export status for Assoc Pos & Orient");

std::string KyrAssocDatumAliasOf(KyrBaseUnknown* object) {
    KyrIAlias_var alias(object);
    return alias ? alias->GetAlias().ConvertToUTF8() : std::string();
}

// The address is cut to unsigned, so on 64-bit two objects may print alike.
unsigned KyrAssocDatumAddress(const void* object) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object));
}
