// The stand-in of a drafting style: one per style family and session (KyrDftStyleToolbox::GetStyle), holding
// the parameters a test gives it. A parameter has one kind; setting it again replaces value and kind.
#pragma once
#include <map>
#include <string>

#include "KyrIDftStyle.h"

class KyrDftStyle : public KyrIDftStyle {
    KyrDeclareClass;

public:
    explicit KyrDftStyle(const char* family = "");

    HRESULT GetStringParameter(const char* name, int index, KyrUnicodeString& value) override;
    HRESULT GetRealParameter(const char* name, int index, double& value) override;
    HRESULT GetIntegerParameter(const char* name, int index, int& value) override;

    const std::string& GetFamily() const { return _family; }
    void SetText(const char* name, const char* value);
    void SetReal(const char* name, double value);
    void SetInteger(const char* name, int value);
    void Remove(const char* name);
    void Clear() { _parameters.clear(); }

private:
    struct Parameter {
        int kind = 0;  // 1 text, 2 real, 3 integer
        std::string text;
        double real = 0.0;
        int integer = 0;
    };
    const Parameter* Find(const char* name, int index, int kind) const;

    std::string _family;
    std::map<std::string, Parameter> _parameters;
};
