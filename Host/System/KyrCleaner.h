// Objects the host deletes at the end of the current transaction: each handed over with its reference, released
// when the transaction ends (EndTransaction, or the session's end).
#pragma once
#include <vector>

#include "KyrSmartPtr.h"

class KyrCleaner {
  public:
    // Takes over the caller's reference; null is refused (E_INVALIDARG).
    static HRESULT DeleteOnTransactionEnd(KyrBaseUnknown* object);
    // Ends the transaction: every object handed over is released, in order. Answers how many.
    static int EndTransaction();
    // The objects waiting for the end of the transaction, in order (no reference added).
    static std::vector<KyrBaseUnknown*> Pending();
};
