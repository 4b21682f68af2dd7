// Ranges of a drafting text's stored content seen as sub-texts: the content is the feature's text attribute (the
// key of its encoded string), read when the sub-text's text is asked for. A range has no text parameter,
// formula, style or frame, is never scored and takes no change.
#pragma once
#include "KyrIDrwSubText.h"
#include "KyrISpecAttrAccess.h"

// What every range answers but its text.
class KyrDftSubTextRange : public KyrIDrwSubText {
    KyrDeclareClass;

public:
    KyrDftSubTextRange(KyrISpecAttrAccess* access, KyrISpecAttrKey* key);
    void* QueryOwnInterface(const KyrIID& iid) override;

    void PassToTextParm(const KyrUnicodeString& text) override;
    KyrIPnxParm_var GetLitteralText() override;
    void SetLitteralText(KyrIPnxParm_var parameter) override;
    KyrIPnxRelation_var GetLitteralFormula() override;
    void SetLitteralFormula(KyrIPnxRelation_var formula) override;
    KyrIDrwTextStyle_var GetTextStyle() override;
    void SetTextStyle(KyrIDrwTextStyle_var style) override;
    KyrIDrwAnnFrame_var GetFrame() override;
    void SetFrame(KyrIDrwAnnFrame_var frame) override;
    int GetScoring() override;
    void SetScoring(int scoring) override;

protected:
    // The stored content; empty without access or key.
    KyrUnicodeString Content() const;

private:
    KyrISpecAttrAccess_var _access;
    KyrISpecAttrKey* _key;
};

// Characters of the content: mode 1 the whole content; mode 0 the characters start to end, numbered from 1 and
// both included, a start of 0 read as 1, clipped to the content (empty when the range lies past it); any other
// mode the empty text.
class KyrDftTextRange : public KyrDftSubTextRange {
    KyrDeclareClass;

public:
    KyrDftTextRange(KyrISpecAttrAccess* access, KyrISpecAttrKey* key, int mode, int start, int end);
    // The same characters whatever the form asked for.
    KyrUnicodeString GetText(int mode) override;

    int GetMode() const { return _mode; }
    int GetStart() const { return _start; }
    int GetEnd() const { return _end; }

private:
    int _mode, _start, _end;
};
