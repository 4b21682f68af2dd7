// Creation of the blocks of a dimension's early objects: every block comes from the early catalogue "BasicEasy",
// with the block count 2 for "DimMath" and 1 for every other block.
#pragma once
#include <initializer_list>

#include "KyrTypes.h"
#include "KyrUnicodeString.h"

class KyrBaseUnknown;
class KyrIEarlySpec;

int KyrDrwDimEarlyBlockCount(const KyrUnicodeString& blockName);
HRESULT KyrDrwCreateDimEarlyBlock(KyrIEarlySpec* early, const KyrUnicodeString& blockName);

// The emulators' InitBlocks: creates the blocks in order on a new early object, whatever each creation answers.
// A new object that is not an early object gets no blocks and a report naming the emulator's source.
void KyrDrwInitDimEarlyBlocks(KyrBaseUnknown* newEarly, std::initializer_list<const char*> blockNames,
                              const char* checkSource, int line);
