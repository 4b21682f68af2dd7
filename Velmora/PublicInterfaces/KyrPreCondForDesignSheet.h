// Limits sheet behaviour to design sheets, looked up by name by the host: 1 for a sheet that tells it is not a
// detail sheet, else 0.
#pragma once

class KyrBaseUnknown;

extern "C" {
int KyrPreCondForDesignSheet(KyrBaseUnknown* object);
}
