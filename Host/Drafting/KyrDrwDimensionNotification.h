// The notification that a dimension has a new representation: the dimension (its implementation, held) and the
// representation (not held: it belongs to the visualisation).
#pragma once
#include "KyrNotification.h"
#include "KyrRep.h"
#include "KyrSmartPtr.h"

class KyrDrwDimensionNotification : public KyrNotification {
    KyrDeclareClass;

  public:
    KyrDrwDimensionNotification(KyrBaseUnknown* dimension, KyrRep* rep) : _dimension(dimension), _rep(rep) {}
    KyrBaseUnknown* GetDimension() const { return _dimension.get(); }
    KyrRep* GetRep() const { return _rep; }

  private:
    KyrBaseUnknown_var _dimension;
    KyrRep* _rep;
};
