// The legacy annotation standard of a drawing's legacy annotation container, as the legacy-generation
// annotations give it: its numerical-display and tolerance descriptions are those of the current legacy model.
#pragma once
#include "KyrIAnnotationStandard.h"

class TestAnnotationStandard : public KyrIAnnotationStandard {
public:
    int GetDescriptionCount(const char* type) override;
    KyrDrwStdDescription* GetDescriptionByIndex(const char* type, int index) override;
    KyrDrwStdDescription* GetDescriptionByName(const char* type, const char* name) override;

    // Makes the legacy annotation containers ("LgcAnndCont") of the session answer it.
    static void Attach();
};
