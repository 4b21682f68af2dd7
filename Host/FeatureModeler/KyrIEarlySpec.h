// An early object: named blocks of sparse, typed slots (kind codes 28 integer, 7 double, 18 string, 10 octet,
// 23 link, 26 component). Gets, sets and tests act on the current block; there is none until a block is created
// or selected, and a failed selection leaves none.
#pragma once
#include "KyrISpecObject.h"
#include "KyrLists.h"

extern const KyrIID IID_KyrIEarlySpec;

class KyrIEarlySpec : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // Creates a block of an early catalogue ("BasicEasy") and makes it current. An existing block is selected and
    // kept as it is (S_FALSE). Unknown catalogue: E_FAIL; null names or a count below 1: E_INVALIDARG.
    virtual HRESULT CreateBlock(const char* catalogue, const char* blockName, int size, int blockCount, int flag) = 0;
    virtual int HasBlock(const char* blockName) = 0;
    // Makes the block current; a missing one answers E_FAIL and leaves no block current.
    virtual HRESULT SelectBlock(const char* blockName) = 0;
    virtual int IsValuated(int kind, int slot) = 0;

    virtual int GetInt(int slot) = 0;
    virtual double GetDouble(int slot) = 0;
    virtual KyrUnicodeString GetString(int slot) = 0;
    virtual int GetOctet(int slot) = 0;  // 0..255
    // Caller's reference; null when the slot is empty (or the linked object was removed).
    virtual KyrBaseUnknown* GetLink(int slot) = 0;
    virtual KyrBaseUnknown* GetComponent(int slot) = 0;

    // Writes answer E_FAIL with no current block, E_INVALIDARG for a slot below 1.
    virtual HRESULT SetInt(int value, int slot) = 0;
    virtual HRESULT SetDouble(double value, int slot) = 0;
    virtual HRESULT SetString(const KyrUnicodeString& value, int slot) = 0;
    virtual HRESULT SetOctet(int value, int slot) = 0;  // keeps the low 8 bits
    // Null clears the slot. A component gets the early object as its father.
    virtual HRESULT SetLink(KyrISpecObject_var value, int slot, int mode, int flag) = 0;
    virtual HRESULT SetComponent(KyrBaseUnknown_var value, int slot, int mode, int flag) = 0;
    virtual HRESULT Unvaluate(int kind, int slot) = 0;

    // The object holding this early object as a component (its father); caller's reference, null when none.
    virtual KyrBaseUnknown* GetOwner() = 0;

    // The block count given at creation (0 for a missing block), and the names of the blocks in creation order.
    virtual int GetBlockCount(const char* blockName) = 0;
    virtual int ListBlocks(KyrListValKyrString& names) = 0;
};
typedef KyrSmartPtr<KyrIEarlySpec> KyrIEarlySpec_var;

// Makes an early object of that type in the container (a feature container), without a father, then runs the
// emulator registered for the type. Null for a null type or a container that holds no features.
KyrIEarlySpec_var KyrCreateEarlySpec(const char* type, const char* name, KyrBaseUnknown* container);
