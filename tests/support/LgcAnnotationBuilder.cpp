/*
 * Builds a legacy annotation feature and the tree of sub-features below it. Nearly every addition
 * follows the same path: Define creates the attribute on its owner and returns its key, then a
 * value, component or link is written through that key. Component does this for sub-features, and
 * the sub-text, style, row, tolerance and reference methods are built on it. Methods that make a
 * sub-feature return null when it cannot be made or stored, so a caller should test the result
 * before adding to it.
 */
#include "LgcAnnotationBuilder.h"

#include "KyrDrwAnnotationStandIn.h"
#include "KyrISpecAttribute.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnxParm.h"
#include "KyrSpecKinds.h"
#include "KyrvaModel.h"

LgcAnnotationBuilder::LgcAnnotationBuilder(TestDrawing& drawing_, const char* lateType, const char* name)
    : drawing(drawing_) {
    // Without a name, the feature is named after its late type.
    feature = drawing.MakeFeature(lateType, name ? name : lateType);
    access = feature.get();
}

// The attribute must exist before its key can be asked for. What AddAttribute returns is adopted
// only to release it; the key comes from a lookup by name on the owner.
KyrISpecAttrKey_var LgcAnnotationBuilder::Define(KyrISpecObject* owner, const char* name, int kind, int elementKind) {
    KyrAdopt(owner->AddAttribute(name, kind, 0, elementKind));
    return KyrAdopt(KyrISpecAttrAccess_var(owner)->GetAttrKey(name));
}

void LgcAnnotationBuilder::Integer(KyrISpecObject* owner, const char* name, int value) {
    KyrISpecAttrAccess_var(owner)->SetInteger(Define(owner, name, KyrSpecKindInteger), value);
}

void LgcAnnotationBuilder::Double(KyrISpecObject* owner, const char* name, double value) {
    KyrISpecAttrAccess_var(owner)->SetDouble(Define(owner, name, KyrSpecKindDouble), value);
}

void LgcAnnotationBuilder::Text(KyrISpecObject* owner, const char* name, const KyrUnicodeString& value) {
    KyrISpecAttrAccess_var(owner)->SetString(Define(owner, name, KyrSpecKindString), value);
}

// The text sits one level down: "TextString" holds a parameter component named "Text", and that
// parameter carries the string. Writing a plain string attribute here would give the sub-text a
// different structure.
void LgcAnnotationBuilder::TextParameter(KyrISpecObject* subText, const KyrUnicodeString& text) {
    KyrISpecAttrKey_var key = Define(subText, "TextString", KyrSpecKindComponent);
    KyrISpecAttrAccess_var(subText)->SetSpecObject(key, KyrPnxParm::MakeText("Text", text).get());
}

// The list flag decides how the attribute is defined: a list of components, or a single component.
// The definition comes first, so the attribute stays on the owner even when null is returned
// because the feature could not be made or stored.
KyrISpecObject_var LgcAnnotationBuilder::Component(KyrISpecObject* owner, const char* attribute, const char* lateType,
                                                   bool list) {
    KyrISpecAttrKey_var key = list ? Define(owner, attribute, KyrSpecKindList, KyrSpecKindComponent)
                                   : Define(owner, attribute, KyrSpecKindComponent);
    KyrISpecObject_var made = drawing.MakeFeature(lateType, lateType, false);
    if (!made || FAILED(KyrISpecAttrAccess_var(owner)->SetSpecObject(key, made, 0))) return nullptr;
    return made;
}

KyrISpecObject_var LgcAnnotationBuilder::AddSubText(const KyrUnicodeString& displayed) {
    KyrISpecObject_var subText =
        Component(feature, KyrKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList()->GetName(), "DrwSubText", true);
    if (subText) TextParameter(subText, displayed);
    return subText;
}

KyrISpecObject_var LgcAnnotationBuilder::SetStyle() {
    return Component(feature, KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentTextStyle()->GetName(),
                     "DrwTextStyle");
}

KyrISpecObject_var LgcAnnotationBuilder::AddLeader() {
    // A leader of the drafting catalogue, answering the leader interface through the drafting stand-in.
    if (!_leaderAttached) KyrDrwAnnotationStandIn::Attach("DrwLeader", KyrStandInLeader);
    // Set before the leader is made, so a failed first leader does not cause a second attachment
    // on the next call.
    _leaderAttached = true;
    KyrISpecAttrKey_var key =
        Define(feature, KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentLeaderList()->GetName(), KyrSpecKindList,
               KyrSpecKindComponent);
    KyrISpecObject_var leader = drawing.Instanciate("DrwLeader", "Leader", false);
    if (!leader || FAILED(access->SetSpecObject(key, leader, 0))) return nullptr;
    return leader;
}

// The formula is stored as a link rather than a component, so the sub-text does not become its
// owner.
KyrISpecObject_var LgcAnnotationBuilder::AddFormula(KyrISpecObject* subText, const char* lateType) {
    // The formula lives beside the annotation; the sub-text refers to it.
    KyrISpecAttrKey_var key = Define(subText, "TextFormula", KyrSpecKindLink);
    KyrISpecObject_var formula = drawing.MakeFeature(lateType, "Formula", false);
    if (!formula || FAILED(KyrISpecAttrAccess_var(subText)->SetLink(key, formula))) return nullptr;
    return formula;
}

KyrISpecObject_var LgcAnnotationBuilder::AddRow(int toleranceType) {
    KyrISpecObject_var row =
        Component(feature, KyrKeySetDraftCatalog::GetKeyDrwGDTDrwGDTRow()->GetName(), "DrwGDTRow", true);
    if (row) Integer(row, KyrKeySetDraftCatalog::GetKeyDrwGDTRowDrwGDTToleranceType()->GetName(), toleranceType);
    return row;
}

// Each test asks whether an optional holds something, not what it holds: a value type of 0 or an
// empty string is still written, and only std::nullopt leaves the attribute undefined.
KyrISpecObject_var LgcAnnotationBuilder::SetTolerance(KyrISpecObject* row, std::optional<int> valueType,
                                                      std::optional<KyrUnicodeString> value,
                                                      std::optional<int> modifier) {
    KyrISpecObject_var tolerance =
        Component(row, KyrKeySetDraftCatalog::GetKeyDrwGDTRowDrwGDTTolerance()->GetName(), "DrwGDTTolerance");
    if (!tolerance) return nullptr;
    if (valueType)
        Integer(tolerance, KyrKeySetDraftCatalog::GetKeyDrwGDTToleranceDrwGDTValueType()->GetName(), *valueType);
    if (value) Text(tolerance, KyrKeySetDraftCatalog::GetKeyDrwGDTToleranceDrwGDTValue()->GetName(), *value);
    if (modifier)
        Integer(tolerance, KyrKeySetDraftCatalog::GetKeyDrwGDTToleranceDrwGDTModifier()->GetName(), *modifier);
    return tolerance;
}

// References are appended, so their order in the row is the order of the calls. A datum sub-text
// that cannot be made is skipped: the reference still gets its modifier and is returned.
KyrISpecObject_var LgcAnnotationBuilder::AddReference(KyrISpecObject* row, std::optional<KyrUnicodeString> datum,
                                                      std::optional<int> modifier) {
    KyrISpecObject_var reference =
        Component(row, KyrKeySetDraftCatalog::GetKeyDrwGDTRowDrwGDTReference()->GetName(), "DrwGDTReference", true);
    if (!reference) return nullptr;
    if (datum) {
        KyrISpecObject_var subText =
            Component(reference, KyrKeySetDraftCatalog::GetKeyDrwGDTReferenceDrwGDTDatum()->GetName(), "DrwSubText");
        if (subText) TextParameter(subText, *datum);
    }
    if (modifier)
        Integer(reference, KyrKeySetDraftCatalog::GetKeyDrwGDTReferenceDrwGDTModifier()->GetName(), *modifier);
    return reference;
}

KyrLgcElement& LgcAnnotationBuilder::LinkLegacyText() {
    KyrvaModel* model = drawing.LegacyModel();
    KyrLgcElement& text = model->CreateElement(KyrLgcTextType);
    KyrISpecAttrKey_var key =
        Define(feature, KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt()->GetName(), KyrSpecKindLink);
    // The link needs a component, so it points to the plug of the entity found by the element's
    // number. The caller gets the element itself and can go on filling it after it is linked.
    access->SetLink(key, model->GetEntity(text.number)->GetPlug());
    return text;
}
