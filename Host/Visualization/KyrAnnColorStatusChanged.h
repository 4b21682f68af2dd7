// The notification that the status colours of an annotation changed: its display re-colours it.
#pragma once
#include "KyrNotification.h"

class KyrAnnColorStatusChanged : public KyrNotification {
    KyrDeclareClass;

public:
    explicit KyrAnnColorStatusChanged(KyrBaseUnknown* annotation = nullptr) : _annotation(annotation) {}
    KyrBaseUnknown* GetAnnotation() const { return _annotation; }

private:
    KyrBaseUnknown* _annotation;  // not held
};
