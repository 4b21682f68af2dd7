// The notification of a creation: the new object, the object it was made in, and the creation mode.
#pragma once
#include "KyrNotification.h"

class KyrCreate : public KyrNotification {
    KyrDeclareClass;

public:
    KyrCreate(KyrBaseUnknown* created, KyrBaseUnknown* father, int mode)
        : _created(created), _father(father), _mode(mode) {}

    KyrBaseUnknown* GetCreated() const { return _created; }
    KyrBaseUnknown* GetFather() const { return _father; }
    int GetMode() const { return _mode; }

private:
    KyrBaseUnknown* _created;
    KyrBaseUnknown* _father;
    int _mode;
};
