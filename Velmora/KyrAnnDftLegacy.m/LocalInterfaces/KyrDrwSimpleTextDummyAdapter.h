// The simple-text operations of the host's own drafting features seen through the drafting annotation interfaces:
// they carry no simple text, so each operation reports that it is not provided and answers a neutral value. Only
// the sub-text access is left to each feature's extension, which hands out ranges of the feature's stored text.
#pragma once
#include "KyrDftTextRange.h"
#include "KyrIDrwSimpleText.h"
#include "KyrISpecAttrAccess.h"

class KyrDrwSimpleTextDummyAdapter : public virtual KyrIDrwSimpleText {
    KyrDeclareClass;

public:
    int GetJustification() override;
    double GetLineSpacing() override;
    KyrISpecAttribute_var GetSubTextList() override;
    int GetGlobalTextScoring() override;
    void SetJustification(int justification) override;
    void SetLineSpacing(double spacing) override;
    void AddSubText(int index, KyrIDrwSubText_var subText) override;
    void ModifySubText(int index, KyrIDrwSubText_var subText) override;
    void RemoveSubText(int index) override;

protected:
    // The extended feature's attribute access; null, reported from the caller's source, when it has none.
    KyrISpecAttrAccess_var FeatureAccess(const char* source);
    // The whole stored text as sub-text 1, the only one; any other index is reported with the detail.
    KyrIDrwSubText_var WholeText(int index, const char* onlyDetail, const char* source);
    // A new range (null when it could not be made) as a sub-text; null, reported, when it is none.
    static KyrIDrwSubText_var AsSubText(KyrDftSubTextRange* range, const char* source);
};
