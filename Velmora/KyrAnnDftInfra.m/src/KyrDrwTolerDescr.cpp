#include "KyrDrwTolerDescr.h"

#include "KyrLgcStandardDescriptions.h"

namespace {
const KyrDrwStdDescription::FieldSpec kFields[KyrDrwTolerDescr::FieldCount] = {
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

bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}
}  // namespace

KyrDrwTolerDescr::KyrDrwTolerDescr() : KyrDrwStdDescription(kFields, FieldCount) {}

int KyrDrwTolerDescr::CheckConsistency() {
    const int always[] = {TolName, TolType, TolSepar_1, TolSepar_2, TolSymbolH};
    for (int field : always)
        if (!F(field).IsSet()) return 0;
    int type = F(TolType).IntegerOrZero();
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
    int type = F(TolType).IntegerOrZero();
    int separ[3] = {F(TolSepar_1).IntegerOrZero(), F(TolSepar_2).IntegerOrZero(), 0};
    double symbolH = F(TolSymbolH).RealOrZero();
    int sepTo[3] = {F(TolSepTo_1).IntegerOrZero(), F(TolSepTo_2).IntegerOrZero(), F(TolSepTo_3).IntegerOrZero()};
    int trailing = F(TolTrailing).IntegerOrZero(), one7 = 1, one8 = 1, one10 = 1, one20 = 1;
    double dispFact = 1.0;
    F(TolDispFact).AsDouble(dispFact);
    int fractLine = F(TolFractLine).IntegerOrZero(), ptOnValue = F(TolPtOnValue).IntegerOrZero(),
        anchorPt = F(TolAnchorPt).IntegerOrZero();
    double intY = F(TolIntY).RealOrZero(), intX = F(TolIntX).RealOrZero(), extY = F(TolExtY).RealOrZero();
    double extX = F(TolExtX).RealOrZero(), scale = F(TolScale).RealOrZero();
    int mergeSame = F(TolMergeSame).IntegerOrZero(), showNull = F(TolShowNull).IntegerOrZero(), err = 0;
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

KyrUnicodeString KyrDrwTolerDescr::Name() {
    return NameFromField(F(TolName));
}

int KyrDrwTolerDescr::GetFieldStrings(const char* field, KyrUnicodeString& displayName, KyrUnicodeString& comment) {
    FieldStrings("KyrDrwTolerDescr", "KyrDrwTolerDescrComment", field, displayName, comment);
    return 1;
}
