// The legacy simple text ("DrwSimpleText") through the annotation-component and simple-text interfaces: its
// justification, line spacing, scoring and sub-texts are read; a legacy text never has a global frame, and every
// change is refused.
#pragma once
#include "KyrIDrwElement.h"
#include "KyrIDrwSimpleText.h"
#include "KyrLgcAnnAnnotation.h"

// The simple-text interface is a virtual base: the interfaces derived from it (balloon, datums, coordinate
// dimension, roughness symbol) share it.
class KyrDrwSimpleTextAdapter : public KyrLgcAnnAnnotation, public virtual KyrIDrwSimpleText {
    KyrDeclareClass;

public:
    KyrIDrwAnnFrame_var GetGlobalFrame() override;

    int GetJustification() override;
    void SetJustification(int justification) override;
    double GetLineSpacing() override;
    void SetLineSpacing(double spacing) override;
    KyrISpecAttribute_var GetSubTextList() override;
    KyrIDrwSubText_var GetSubText(int index) override;
    void AddSubText(int index, KyrIDrwSubText_var subText) override;
    void ModifySubText(int index, KyrIDrwSubText_var subText) override;
    void RemoveSubText(int index) override;
    int GetGlobalTextScoring() override;
};

class KyrDrwSimpleText : public KyrDrwSimpleTextAdapter {
    KyrDeclareClass;

public:
    // "AnnText".
    KyrString GetType() override;
};

// A legacy simple text cannot be pasted: nothing to adjust, and no pointed elements.
class KyrDrwSimpleTextDrwElement : public KyrIDrwElement {
    KyrDeclareClass;

public:
    void AdjustForPaste(KyrISpecObject_var& pasted) override;
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var& second) override;
};
