// The sub-text of a legacy annotation ("DrwSubText"): its formula reading, which turns a formula body of quoted
// literals and parameter names joined by "+" into the text shown, each parameter as its name between "<" and ">".
#pragma once
#include "KyrUnicodeString.h"

class KyrDrwSubText {
public:
    // The formula body read as text. Backslash runs become one backslash and an escaped quote a quote alone, on
    // the whole body before it is split, so an escaped quote followed by "+" ends a literal. Any body, however
    // malformed, gives a text: the walk stops at the end of the body and a literal cut short is empty.
    static KyrUnicodeString EvaluateFormula(const KyrUnicodeString& body);
};
