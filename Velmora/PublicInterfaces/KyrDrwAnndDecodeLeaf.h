// One picked primitive of a drawn dimension: the identifier the pick reported and the four codes it decodes into
// (0 until decoded): the main element and sub-element codes, the dimension and number codes. For the host's
// selection commands.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrMetaClass.h"

class KyrDrwAnndDecodeLeaf : public KyrBaseUnknown {
    KyrDeclareClass;

  public:
    // Decodes the identifier at once through the legacy decoding routine.
    explicit KyrDrwAnndDecodeLeaf(int identifier);

    int gpRef() const { return _gpRef; }
    int gpNucot() const { return _gpNucot; }
    int gpNumer() const { return _gpNumer; }
    int gpMain() const { return _gpMain; }
    int gpSub() const { return _gpSub; }

  private:
    int _gpRef;
    int _gpNucot = 0;
    int _gpNumer = 0;
    int _gpMain = 0;
    int _gpSub = 0;
};
