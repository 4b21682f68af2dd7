// The consumer of a contextual link: the feature that keeps the link and the role (the name of its link
// attribute) it keeps it under, with a flag.
#pragma once
#include "KyrISpecObject.h"
#include "KyrString.h"

class PLMContextualLinkConsumer {
public:
    PLMContextualLinkConsumer(KyrISpecObject* feature, const KyrString& role, int flag)
        : _feature(feature), _role(role), _flag(flag) {}

    KyrISpecObject* GetFeature() const { return _feature.get(); }
    const KyrString& GetRole() const { return _role; }
    int GetFlag() const { return _flag; }

private:
    KyrISpecObject_var _feature;
    KyrString _role;
    int _flag;
};
