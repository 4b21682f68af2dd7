// A container of components: lists its members by interface or by late type.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIContainer;

class KyrIContainer : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // Appends the members that answer the interface (each with a reference held by the list); answers the count.
    virtual int ListMembersHere(const KyrIID& iid, KyrListValKyrBaseUnknown_var& members) = 0;
    // Appends the members of that late type; answers the count.
    virtual int ListMembersOfType(const char* lateType, KyrListValKyrBaseUnknown_var& members) = 0;
    // The container's own type ("KyrDrwCont", ...).
    virtual const char* GetContainerType() = 0;
    // Appends the members that answer the interface of that name (each with a reference held by the list);
    // answers the count, 0 for a name no interface has.
    virtual int ListMembersByInterfaceName(const char* interfaceName, KyrListValKyrBaseUnknown_var& members);
};
typedef KyrSmartPtr<KyrIContainer> KyrIContainer_var;
