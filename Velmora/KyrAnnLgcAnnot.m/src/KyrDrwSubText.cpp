#include "KyrDrwSubText.h"

#include <string>

#include "KyrDrwCstTxt.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIPnxRelationExp.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrLgcAnnAnnotation.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwSubText");

KyrImplementExtension(KyrDrwSubText, CacheExtension, KyrBaseUnknown, "DrwSubText");

namespace {
// The body unescaped in one pass: each run of backslashes becomes one backslash, and that backslash goes when a
// double quote follows it. Replacing either pattern again and again until none remains gives the same text: once
// the runs are single, dropping a backslash before a quote never brings two backslashes or a new escape together.
std::u16string Unescaped(const std::u16string& t) {
    std::u16string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        if (t[i] != u'\\') {
            out += t[i++];
            continue;
        }
        while (i < t.size() && t[i] == u'\\') ++i;
        if (i >= t.size() || t[i] != u'"') out += u'\\';
    }
    return out;
}

// The attribute of that name of the sub-text, or null.
KyrISpecAttribute_var Attribute(KyrBaseUnknown* subText, const char* name) {
    KyrISpecObject_var spec(subText);
    return spec ? KyrAdopt(spec->GetAttribute(name)) : nullptr;
}

// The first value of the attribute as a component answering I; null when the attribute or its value is missing.
template <class I>
KyrSmartPtr<I> First(KyrBaseUnknown* subText, const char* name) {
    KyrISpecAttribute_var attribute = Attribute(subText, name);
    if (!attribute || attribute->GetListSize() < 1) return nullptr;
    KyrISpecObject_var held = KyrAdopt(attribute->GetSpecObject(1));
    return KyrSmartPtr<I>(held.get());
}

// The name of a parameter term without its enclosing backquotes.
std::u16string WithoutBackquotes(const std::u16string& name) {
    size_t begin = 0, end = name.size();
    while (end > begin && name[end - 1] == u'`') --end;
    while (begin < end && name[begin] == u'`') ++begin;
    return name.substr(begin, end - begin);
}
}  // namespace

KyrUnicodeString KyrDrwSubText::EvaluateFormula(const KyrUnicodeString& body) {
    // The delimiters are all single UTF-16 units, so positions in units cut the text where positions in
    // characters would.
    const std::u16string t = Unescaped(body.ConvertToUCS2());
    const size_t n = t.size();
    std::u16string answer;
    size_t i = 0;
    // A body ending in "+" leaves i at n: nothing more to read.
    while (i < n) {
        size_t j;
        if (t[i] != u'"') {
            j = t.find(u'+', i);
            size_t length = j == std::u16string::npos ? n - i : j - i;
            answer += u'<';
            answer += WithoutBackquotes(t.substr(i, length));
            answer += u'>';
            if (j == std::u16string::npos) break;
            i = j + 1;
        } else {
            j = t.find(u"\"+", i);
            // A lone final quote, or a quote and "+" at the literal's start, leave no room for a literal.
            size_t end = j == std::u16string::npos ? (n >= 1 ? n - 1 : 0) : j;
            if (end > i + 1) answer += t.substr(i + 1, end - i - 1);
            if (j == std::u16string::npos) break;
            i = j + 2;
        }
    }
    KyrUnicodeString text;
    text.BuildFromUCS2(answer.data(), answer.size());
    return text;
}

KyrUnicodeString KyrDrwSubText::WithSymbols(const KyrUnicodeString& text) {
    std::string s = text.ConvertToUTF8();
    // A name is replaced where it first occurs, again and again: no character holds a name, so one walk from
    // the start, going on after each replacement, finds the same occurrences.
    for (int k = 0; k < SymbolListSize; ++k) {
        const std::string name = SymbolList[k].name;
        const std::string character = SymbolList[k].character;
        std::string out;
        size_t from = 0;
        for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, from)) {
            out.append(s, from, at - from);
            out += character;
            from = at + name.size();
        }
        out.append(s, from, std::string::npos);
        s = out;
    }
    return KyrUnicodeString(s);
}

KyrUnicodeString KyrDrwSubText::GetText(int mode) {
    KyrIPnxParm_var parameter = GetLitteralText();
    if (!parameter) return KyrUnicodeString();
    KyrIPnxRelation_var formula = GetLitteralFormula();
    KyrIPnxRelationExp_var expression(formula.get());
    KyrUnicodeString value;
    bool valued = parameter->GetTextValue(value);
    switch (mode) {
        case 0:
            return valued ? WithSymbols(value) : KyrUnicodeString();
        case 1:
            if (expression) return EvaluateFormula(expression->GetBody(KyrPnx::True, KyrIParmPublisher_var()));
            return valued ? value : KyrUnicodeString();
        case 2:
            if (expression) return expression->GetBody(KyrPnx::True, KyrIParmPublisher_var());
            return valued ? KyrUnicodeString("\"") + value + KyrUnicodeString("\"") : KyrUnicodeString();
        default:
            return KyrUnicodeString();
    }
}

void KyrDrwSubText::PassToTextParm(const KyrUnicodeString& text) {
    KyrIPnxParm_var parameter = GetLitteralText();
    if (parameter) parameter->ValuateText(text);
}

KyrIPnxParm_var KyrDrwSubText::GetLitteralText() {
    return First<KyrIPnxParm>(GetImpl(), "TextString");
}

void KyrDrwSubText::SetLitteralText(KyrIPnxParm_var parameter) {
    if (parameter) KyrLgcRefuse("SetLitteralText on DrwSubText is no more supported");
    KyrISpecAttrAccess_var access(GetImpl());
    KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey("TextString")) : nullptr;
    if (!key) return;
    // A null parameter clears the text parameter.
    access->SetSpecObject(key, KyrISpecObject_var(parameter.get()).get(), 0);
}

KyrIPnxRelation_var KyrDrwSubText::GetLitteralFormula() {
    return First<KyrIPnxRelation>(GetImpl(), "TextFormula");
}

// The formula is never stored: a given one is reported, and the stored one goes in every case.
void KyrDrwSubText::SetLitteralFormula(KyrIPnxRelation_var formula) {
    if (formula) KyrLgcRefuse("SetLitteralFormula on DrwSubText is no more supported");
    KyrISpecAttrAccess_var access(GetImpl());
    KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey("TextFormula")) : nullptr;
    if (!key) return;
    access->UnsetAttributeValue(key, 0);
}

KyrIDrwTextStyle_var KyrDrwSubText::GetTextStyle() {
    KyrISpecAttribute_var attribute = Attribute(GetImpl(), "TextStyle");
    if (!attribute) return nullptr;
    if (attribute->GetListSize() >= 1) {
        KyrISpecObject_var held = KyrAdopt(attribute->GetSpecObject(1));
        return KyrIDrwTextStyle_var(held.get());
    }
    // A style left without value is the owning annotation's.
    KyrISpecObject_var spec(GetImpl());
    KyrISpecObject_var father = KyrAdopt(spec->GetFather());
    KyrIDrwAnnotationComponent_var annotation(father.get());
    return annotation ? annotation->GetGlobalTextStyle() : nullptr;
}

void KyrDrwSubText::SetTextStyle(KyrIDrwTextStyle_var) {
    KyrLgcRefuse("SetTextStyle on DrwSubText is no more supported");
}

KyrIDrwAnnFrame_var KyrDrwSubText::GetFrame() {
    return First<KyrIDrwAnnFrame>(GetImpl(), "SubTextFrame");
}

void KyrDrwSubText::SetFrame(KyrIDrwAnnFrame_var) {
    KyrLgcRefuse("SetFrame on DrwSubText is no more supported");
}

int KyrDrwSubText::GetScoring() {
    KyrISpecAttribute_var attribute = Attribute(GetImpl(), "SubTextScoring");
    return attribute && attribute->GetListSize() >= 1 ? attribute->GetInteger(1) : 0;
}

void KyrDrwSubText::SetScoring(int) {
    KyrLgcRefuse("SetScoring on DrwSubText is no more supported");
}
