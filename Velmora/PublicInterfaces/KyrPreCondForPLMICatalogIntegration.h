// Whether a drafting object may be published into a catalogue, looked up by name by the host: 1 for a text, table,
// label or callout symbol that is a member of a template set, else 0.
#pragma once

class KyrBaseUnknown;

extern "C" {
int KyrPreCondForPLMICatalogIntegration(KyrBaseUnknown* object);
}
