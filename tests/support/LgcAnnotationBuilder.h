// Legacy annotations of a test drawing, made as a drawing of the legacy generation keeps them: a feature of the
// annotation's late type ("DrwSimpleText", "DrwBalloon", "DrwGDT", "DrwRough" ...) with its attributes, its
// sub-texts ("DrwSubText" components of "SubtextList"), a text style, leaders, the rows of a tolerance frame, and
// a legacy text element of the drawing's legacy model linked to it.
#pragma once
#include <optional>

#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrLgcElement.h"
#include "KyrUnicodeString.h"
#include "TestDrawing.h"

class LgcAnnotationBuilder {
public:
    // The annotation, made in the drawing container and put in the view.
    LgcAnnotationBuilder(TestDrawing& drawing, const char* lateType, const char* name = nullptr);

    // Attributes by name, defined when missing, of the annotation or of one of its sub-features.
    LgcAnnotationBuilder& Integer(const char* name, int value) { return Integer(feature, name, value), *this; }
    LgcAnnotationBuilder& Double(const char* name, double value) { return Double(feature, name, value), *this; }
    LgcAnnotationBuilder& Text(const char* name, const KyrUnicodeString& value) {
        return Text(feature, name, value), *this;
    }
    // An attribute defined without value; a list when elementKind is given.
    LgcAnnotationBuilder& Defined(const char* name, int kind, int elementKind = 0) {
        return Define(feature, name, kind, elementKind), *this;
    }
    static KyrISpecAttrKey_var Define(KyrISpecObject* owner, const char* name, int kind, int elementKind = 0);
    static void Integer(KyrISpecObject* owner, const char* name, int value);
    static void Double(KyrISpecObject* owner, const char* name, double value);
    static void Text(KyrISpecObject* owner, const char* name, const KyrUnicodeString& value);
    // The text parameter of a sub-text ("TextString"), holding that text.
    static void TextParameter(KyrISpecObject* subText, const KyrUnicodeString& text);
    // A component of the owner: stored in the attribute, or appended when the attribute is a list.
    KyrISpecObject_var Component(KyrISpecObject* owner, const char* attribute, const char* lateType, bool list = false);

    // A sub-text appended to "SubtextList", its text parameter ("TextString") holding the displayed text.
    KyrISpecObject_var AddSubText(const KyrUnicodeString& displayed);
    // The text style ("DrwTextStyle") of the whole annotation.
    KyrISpecObject_var SetStyle();
    // A leader ("DrwLeader") appended to the annotation's leader list (the first one attaches the leader's
    // stand-in: attaching it again in a live session would make its answering class anew).
    KyrISpecObject_var AddLeader();
    // A formula of a sub-text ("TextFormula"), a feature of that late type beside the annotation.
    KyrISpecObject_var AddFormula(KyrISpecObject* subText, const char* lateType = "KyrRelation");
    // A row ("DrwGDTRow") of a tolerance frame, with its tolerance type.
    KyrISpecObject_var AddRow(int toleranceType);
    // The tolerance of a row ("DrwGDTTolerance"); each value is stored only when given.
    KyrISpecObject_var SetTolerance(KyrISpecObject* row, std::optional<int> valueType,
                                    std::optional<KyrUnicodeString> value, std::optional<int> modifier);
    // A datum reference ("DrwGDTReference") appended to a row: its datum sub-text when a text is given, and its
    // modifier when given.
    KyrISpecObject_var AddReference(KyrISpecObject* row, std::optional<KyrUnicodeString> datum,
                                    std::optional<int> modifier);

    // A legacy text of the drawing's legacy model, linked to the annotation as its legacy element.
    KyrLgcElement& LinkLegacyText();

    TestDrawing& drawing;
    KyrISpecObject_var feature;
    KyrISpecAttrAccess_var access;

private:
    bool _leaderAttached = false;  // the leader's stand-in, attached with the first leader
};
