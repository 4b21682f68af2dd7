// A dependency iterator of the assembly update over a list of objects: a count and a walk. The caller owns it.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

class KyrEPLMUpdDepIterListCBU : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    // Over a copy of the list; the representation mode and the flag are kept as given.
    KyrEPLMUpdDepIterListCBU(const KyrListValKyrBaseUnknown_var& list, int mode, int flag)
        : _list(list), _mode(mode), _flag(flag) {}
    int Count() const { return _list.Size(); }
    // The next object: S_OK; E_FAIL, null, at the end.
    HRESULT Next(KyrBaseUnknown_var& object);
    int Mode() const { return _mode; }
    int Flag() const { return _flag; }

private:
    KyrListValKyrBaseUnknown_var _list;
    int _mode, _flag;
    int _next = 1;
};
typedef KyrSmartPtr<KyrEPLMUpdDepIterListCBU> KyrEPLMUpdDepIterListCBU_var;
