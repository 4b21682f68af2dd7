// The inverse-link search of the session: the loaded objects that point at a target. The stand-in knows the
// contextual links its link services made, indexed by the object their pointed descriptor designated.
#pragma once
#include <string>

#include "KyrILinkableObject.h"
#include "KyrLists.h"

// What the search keeps of the pointing objects: those whose link has that name (any when none), of that link
// type (0: any); the flag is the caller's option.
class KyrOmbFilterOnInverseLink {
public:
    KyrOmbFilterOnInverseLink(const char* name, int linkType, int flag)
        : _name(name ? name : ""), _hasName(name != nullptr), _linkType(linkType), _flag(flag) {}
    bool HasName() const { return _hasName; }
    const std::string& Name() const { return _name; }
    int LinkType() const { return _linkType; }
    int Flag() const { return _flag; }

private:
    std::string _name;
    bool _hasName;
    int _linkType, _flag;
};

class KyrOmbLinkApplicativeServices {
public:
    // Appends the links that point at the target (its contextual links still kept by their consumers, each once,
    // in the order made) and the filter keeps. S_OK; E_INVALIDARG for a null target.
    static HRESULT FindPointingObjectsInSessionV2(KyrILinkableObject* target, const KyrOmbFilterOnInverseLink& filter,
                                                  KyrListValKyrBaseUnknown_var& pointing);
};
