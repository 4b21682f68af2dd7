// The legacy simple text ("DrwSimpleText") through the annotation-component interface: a legacy text never has
// a global frame.
#pragma once
#include "KyrLgcAnnAnnotation.h"

class KyrDrwSimpleTextAdapter : public KyrLgcAnnAnnotation {
    KyrDeclareClass;

public:
    KyrIDrwAnnFrame_var GetGlobalFrame() override;
};

class KyrDrwSimpleText : public KyrDrwSimpleTextAdapter {
    KyrDeclareClass;

public:
    // "AnnText".
    KyrString GetType() override;
};
