#include "KyrDrwTolerDescr.h"

#include "KyrLgcStandardDescriptions.h"

namespace {
struct FieldSpec {
    const char* name;
    int kind;
};
const FieldSpec kFields[KyrDrwTolerDescr::FieldCount] = {
    {"TolName", KyrDrwSTDValue::CharX16},      {"TolType", KyrDrwSTDValue::Integer},
    {"TolSepar_1", KyrDrwSTDValue::Integer},   {"TolSepar_2", KyrDrwSTDValue::Integer},
    {"TolSymbolH", KyrDrwSTDValue::Real},      {"TolSepTo_1", KyrDrwSTDValue::Integer},
    {"TolSepTo_2", KyrDrwSTDValue::Integer},   {"TolSepTo_3", KyrDrwSTDValue::Integer},
    {"TolTrailing", KyrDrwSTDValue::Integer},  {"TolFractLine", KyrDrwSTDValue::Integer},
    {"TolPtOnValue", KyrDrwSTDValue::Integer}, {"TolAnchorPt", KyrDrwSTDValue::Integer},
    {"TolIntX", KyrDrwSTDValue::Real},         {"TolIntY", KyrDrwSTDValue::Real},
    {"TolExtY", KyrDrwSTDValue::Real},         {"TolExtX", KyrDrwSTDValue::Real},
    {"TolMergeSame", KyrDrwSTDValue::Integer}, {"TolShowNull", KyrDrwSTDValue::Integer},
    {"TolScale", KyrDrwSTDValue::Real},        {"TolDispFact", KyrDrwSTDValue::Real}};

int IntOr0(const KyrDrwSTDValue& value) {
    int v = 0;
    value.AsInteger(v);
    return v;
}
double RealOr0(const KyrDrwSTDValue& value) {
    double v = 0.0;
    value.AsDouble(v);
    return v;
}
bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}
}  // namespace

KyrDrwTolerDescr::KyrDrwTolerDescr()
    : _fields{KyrDrwSTDValue(kFields[0].kind),  KyrDrwSTDValue(kFields[1].kind),  KyrDrwSTDValue(kFields[2].kind),
              KyrDrwSTDValue(kFields[3].kind),  KyrDrwSTDValue(kFields[4].kind),  KyrDrwSTDValue(kFields[5].kind),
              KyrDrwSTDValue(kFields[6].kind),  KyrDrwSTDValue(kFields[7].kind),  KyrDrwSTDValue(kFields[8].kind),
              KyrDrwSTDValue(kFields[9].kind),  KyrDrwSTDValue(kFields[10].kind), KyrDrwSTDValue(kFields[11].kind),
              KyrDrwSTDValue(kFields[12].kind), KyrDrwSTDValue(kFields[13].kind), KyrDrwSTDValue(kFields[14].kind),
              KyrDrwSTDValue(kFields[15].kind), KyrDrwSTDValue(kFields[16].kind), KyrDrwSTDValue(kFields[17].kind),
              KyrDrwSTDValue(kFields[18].kind), KyrDrwSTDValue(kFields[19].kind)} {}

const char* KyrDrwTolerDescr::GetFieldName(int position) const {
    return position >= 1 && position <= FieldCount ? kFields[position - 1].name : nullptr;
}

KyrDrwSTDValue* KyrDrwTolerDescr::GetField(int position) {
    return position >= 1 && position <= FieldCount ? &_fields[position - 1] : nullptr;
}

int KyrDrwTolerDescr::CheckConsistency() {
    const int always[] = {TolName, TolType, TolSepar_1, TolSepar_2, TolSymbolH};
    for (int field : always)
        if (!F(field).IsSet()) return 0;
    int type = IntOr0(F(TolType));
    if (OneOf(type, {1, 3, 5, 6}))
        for (int field : {TolSepTo_1, TolSepTo_2, TolSepTo_3})
            if (!F(field).IsSet()) return 0;
    if (OneOf(type, {2, 4, 7}) && !F(TolFractLine).IsSet()) return 0;
    if (OneOf(type, {1, 2, 3, 4}))
        for (int field : {TolTrailing, TolMergeSame, TolShowNull})
            if (!F(field).IsSet()) return 0;
    for (int field : {TolPtOnValue, TolAnchorPt, TolIntY, TolIntX, TolExtY, TolExtX, TolScale})
        if (!F(field).IsSet()) return 0;
    if (!F(TolDispFact).IsSet()) return 1;
    double factor = 0.0;
    return SUCCEEDED(F(TolDispFact).AsDouble(factor)) ? 1 : 0;
}

int KyrDrwTolerDescr::CreateDescriptionInModel() {
    if (!CheckConsistency()) return 0;
    char name[17];
    F(TolName).AsCharX16(name);
    int type = IntOr0(F(TolType));
    int separ[3] = {IntOr0(F(TolSepar_1)), IntOr0(F(TolSepar_2)), 0};
    double symbolH = RealOr0(F(TolSymbolH));
    int sepTo[3] = {IntOr0(F(TolSepTo_1)), IntOr0(F(TolSepTo_2)), IntOr0(F(TolSepTo_3))};
    int trailing = IntOr0(F(TolTrailing)), one7 = 1, one8 = 1, one10 = 1, one20 = 1;
    double dispFact = 1.0;
    F(TolDispFact).AsDouble(dispFact);
    int fractLine = IntOr0(F(TolFractLine)), ptOnValue = IntOr0(F(TolPtOnValue)), anchorPt = IntOr0(F(TolAnchorPt));
    double intY = RealOr0(F(TolIntY)), intX = RealOr0(F(TolIntX)), extY = RealOr0(F(TolExtY));
    double extX = RealOr0(F(TolExtX)), scale = RealOr0(F(TolScale));
    int mergeSame = IntOr0(F(TolMergeSame)), showNull = IntOr0(F(TolShowNull)), err = 0;
    tcucst(name, &type, separ, &symbolH, sepTo, &trailing, &one7, &one8, &dispFact, &one10, &fractLine, &ptOnValue,
           &anchorPt, &intY, &intX, &extY, &extX, &mergeSame, &showNull, &one20, &scale, &err, 16);
    return err == 0 ? 1 : 0;
}

int KyrDrwTolerDescr::LoadDescriptionFromModel() {
    char name[17];
    if (FAILED(F(TolName).AsCharX16(name))) return 0;
    int type = 0, separ[3] = {0, 0, 0}, sepTo[3] = {0, 0, 0}, trailing = 0, one7 = 1, one8 = 1, one10 = 1;
    int fractLine = 0, ptOnValue = 0, anchorPt = 0, mergeSame = 0, showNull = 0, one20 = 1, err = 0;
    double symbolH = 0.0, dispFact = 1.0, intY = 0.0, intX = 0.0, extY = 0.0, extX = 0.0, scale = 0.0;
    tculst(name, &type, separ, &symbolH, sepTo, &trailing, &one7, &one8, &dispFact, &one10, &fractLine, &ptOnValue,
           &anchorPt, &intY, &intX, &extY, &extX, &mergeSame, &showNull, &one20, &scale, &err, 16);
    if (err != 0) return 0;
    F(TolType).SetInteger(type);
    F(TolSepar_1).SetInteger(separ[0]);
    F(TolSepar_2).SetInteger(separ[1]);
    F(TolSymbolH).SetDouble(symbolH);
    F(TolSepTo_1).SetInteger(sepTo[0]);
    F(TolSepTo_2).SetInteger(sepTo[1]);
    F(TolSepTo_3).SetInteger(sepTo[2]);
    F(TolTrailing).SetInteger(trailing);
    F(TolFractLine).SetInteger(fractLine);
    F(TolPtOnValue).SetInteger(ptOnValue);
    F(TolAnchorPt).SetInteger(anchorPt);
    F(TolIntX).SetDouble(intX);
    F(TolIntY).SetDouble(intY);
    F(TolExtY).SetDouble(extY);
    F(TolExtX).SetDouble(extX);
    F(TolMergeSame).SetInteger(mergeSame);
    F(TolShowNull).SetInteger(showNull);
    F(TolScale).SetDouble(scale);
    F(TolDispFact).SetDouble(dispFact);
    return CheckConsistency();
}

int KyrDrwTolerDescr::Valuate(const char* field, const char* value) {
    if (!field || !value) return 0;
    int position = FindField(field);
    if (position == 0) return 0;
    F(position).Valuate(value);
    return 1;
}

KyrUnicodeString KyrDrwTolerDescr::Name() {
    return NameFromField(F(TolName));
}

int KyrDrwTolerDescr::GetFieldStrings(const char* field, KyrUnicodeString& displayName, KyrUnicodeString& comment) {
    FieldStrings("KyrDrwTolerDescr", "KyrDrwTolerDescrComment", field, displayName, comment);
    return 1;
}
