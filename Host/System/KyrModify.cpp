/*
 * Gives the modification notification its meta class and its copy.
 */
#include "KyrModify.h"

KyrImplementClass(KyrModify, Implementation, KyrModelEntityNotification, KyrNull);

// Without this override the inherited copy would lose the changed interface and the value.
KyrNotification* KyrModify::Duplicate() const {
    return new KyrModify(*this);
}
