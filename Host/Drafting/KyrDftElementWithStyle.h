// The host base of the style extensions of drafting elements: the font and graphic helpers every styled element
// shares. Here they only record that they ran (per extension object).
#pragma once
#include <string>
#include <vector>

#include "KyrIDftElementWithStyle.h"

class KyrDftElementWithStyle : public KyrIDftElementWithStyle {
    KyrDeclareClass;

public:
    // One call of the base's application, in order: the operation and what it answered.
    struct Call {
        std::string operation;
        HRESULT status = S_OK;
    };
    const std::vector<Call>& GetApplyRecord() const { return _record; }
    void ClearApplyRecord() { _record.clear(); }

protected:
    virtual HRESULT SetFontProperties(KyrIDftStyle* style);
    virtual HRESULT SetGraphicProperties(KyrIDftStyle* style);
    void Record(const char* operation, HRESULT status) { _record.push_back({operation, status}); }

private:
    std::vector<Call> _record;
};
