// Where a view template set applies, looked up by name by the host: 1 for a DIF template (text, table, label or
// detail) and for the main view of a detail sheet, else 0.
#pragma once

class KyrBaseUnknown;

extern "C" {
int KyrPreCondForMainViewOfDetailSheet(KyrBaseUnknown* object);
}
