/*
 * Gives the part modeler interfaces their identifiers and default bodies, and implements them with
 * two data holders, one for an axis and one for a feature. A query reaches QueryOwnInterface,
 * where the feature's flags decide which interfaces it answers; the getters then copy public
 * fields out without looking at the flags again. Flags and fields are therefore set before the
 * object is queried. Objects handed out through a smart pointer or a raw return carry a reference
 * for the caller.
 */
#include "KyrPrtThread.h"

// Each identifier must stay distinct: QueryOwnInterface picks the base to answer by comparing
// them, and the first match wins.
const KyrIID IID_KyrIPrtTechResThread = {0x6d1f0d01, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}};
KyrImplementInterface(KyrIPrtTechResThread, IID_KyrIPrtTechResThread);
const KyrIID IID_KyrIPrtThreadStandard = {0x6d1f0d02, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x02, 0x01}};
KyrImplementInterface(KyrIPrtThreadStandard, IID_KyrIPrtThreadStandard);
const KyrIID IID_KyrIUdfFeature = {0x6d1f0d03, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x03, 0x01}};
KyrImplementInterface(KyrIUdfFeature, IID_KyrIUdfFeature);
const KyrIID IID_KyrIPrtPattern = {0x6d1f0d04, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01}};
KyrImplementInterface(KyrIPrtPattern, IID_KyrIPrtPattern);
const KyrIID IID_KyrITerTechResBase = {0x6d1f0d05, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x05, 0x01}};
KyrImplementInterface(KyrITerTechResBase, IID_KyrITerTechResBase);
const KyrIID IID_KyrIUdfFeatureInstancePrivate = {
    0x6d1f0d06, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01}};
KyrImplementInterface(KyrIUdfFeatureInstancePrivate, IID_KyrIUdfFeatureInstancePrivate);
const KyrIID IID_KyrIPrtHole = {0x6d1f0d07, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x07, 0x01}};
KyrImplementInterface(KyrIPrtHole, IID_KyrIPrtHole);
const KyrIID IID_KyrINewHole = {0x6d1f0d08, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01}};
KyrImplementInterface(KyrINewHole, IID_KyrINewHole);
const KyrIID IID_KyrICounterBoredHole = {0x6d1f0d09, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x09, 0x01}};
KyrImplementInterface(KyrICounterBoredHole, IID_KyrICounterBoredHole);
const KyrIID IID_KyrIThread = {0x6d1f0d0a, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x0a, 0x01}};
KyrImplementInterface(KyrIThread, IID_KyrIThread);
const KyrIID IID_KyrIPrtThread = {0x6d1f0d0b, 0x3c2e, 0x4b11, {0x9a, 0x40, 0x00, 0x00, 0x00, 0x00, 0x0b, 0x01}};
KyrImplementInterface(KyrIPrtThread, IID_KyrIPrtThread);

// Not pure, so an implementer without this datum can leave it out; the caller's variable then
// keeps its earlier value, and the result must be tested before reading it.
HRESULT KyrIPrtTechResThread::GetThreadDiameter(double&) {
    return E_NOTIMPL;
}
HRESULT KyrIPrtTechResThread::GetThreadLength(double&) {
    return E_NOTIMPL;
}
HRESULT KyrIPrtTechResThread::GetThreadAxis(KyrBaseUnknown_var&) {
    return E_NOTIMPL;
}
HRESULT KyrIPrtTechResThread::GetThreadValueText(KyrUnicodeString&) {
    return E_NOTIMPL;
}
HRESULT KyrIPrtThreadStandard::GetThreadValueText(KyrUnicodeString&) {
    return E_NOTIMPL;
}

void* KyrPrtScriptedAxis::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrITerTechResBase) return static_cast<KyrITerTechResBase*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}
// With the default direction the answer is (1,0,0), (0,1,0), (0,0,1). The first two are constants
// that do not follow direction, which is copied as set, without normalising.
HRESULT KyrPrtScriptedAxis::GetAxis(KyrMathPoint& at, KyrMathVector& first, KyrMathVector& second,
                                    KyrMathVector& third) {
    at = origin;
    first = KyrMathVector(1.0, 0.0, 0.0);
    second = KyrMathVector(0.0, 1.0, 0.0);
    third = direction;
    return S_OK;
}

HRESULT KyrPrtScriptedFeature::GetThreadDiameter(double& value) {
    value = threadDiameter;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetThreadLength(double& value) {
    value = threadLength;
    return S_OK;
}
// The output is overwritten even on E_FAIL: without an axis the caller's pointer becomes null and
// its former object is released.
HRESULT KyrPrtScriptedFeature::GetThreadAxis(KyrBaseUnknown_var& axis) {
    axis = threadAxis;
    return threadAxis ? S_OK : E_FAIL;
}
// This one override serves both KyrIPrtTechResThread and KyrIPrtThreadStandard, which declare the
// same signature, so both show the same text.
HRESULT KyrPrtScriptedFeature::GetThreadValueText(KyrUnicodeString& text) {
    text = valueText;
    return S_OK;
}
// A copy, so that deleting the list leaves the member intact. With no features it is a new empty
// list, not null.
KyrListValKyrBaseUnknown_var* KyrPrtScriptedFeature::GetInternalFeatures() {
    return new KyrListValKyrBaseUnknown_var(internalFeatures);
}
// Held apart from holeOrigin and holeDirection: changing those does not change this
// transformation.
HRESULT KyrPrtScriptedFeature::GetHoleTransformation(KyrMathTransformation& transformation) {
    transformation = holeTransformation;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetHoleType(int& type, int defaultType) {
    // Type 0 stands for none set: with holeType 0 and defaultType 3 the answer is 3, with holeType
    // 2 it is 2.
    type = holeType ? holeType : defaultType;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetHoleLength(double& value) {
    value = holeLength;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetHoleDiameter(double& value) {
    value = holeDiameter;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetHoleOrigin(KyrMathPoint& origin) {
    origin = holeOrigin;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetHoleDirection(KyrMathVector& direction) {
    direction = holeDirection;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetLimitSettings(int& first, int& second) {
    first = limitFirst;
    second = limitSecond;
    return S_OK;
}
// Reads the same two fields as GetThreadLength and GetThreadDiameter. Both arguments are doubles,
// length first, so the compiler would not notice a swap.
HRESULT KyrPrtScriptedFeature::GetThreadSizes(double& length, double& diameter) {
    length = threadLength;
    diameter = threadDiameter;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetSupportFace(KyrBaseUnknown_var& face) {
    face = supportFace;
    return face ? S_OK : E_FAIL;
}
HRESULT KyrPrtScriptedFeature::GetThreadPlacement(KyrMathPoint& origin, KyrMathVector& reference) {
    origin = threadOrigin;
    reference = referenceDirection;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetCounterboreDepth(double& depth) {
    depth = counterboreDepth;
    return S_OK;
}

HRESULT KyrPrtScriptedFeature::GetThreadFlag(unsigned char& flag) {
    flag = threadFlag;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetThreadDescription(KyrUnicodeString& text) {
    text = description;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetThreadKey(KyrUnicodeString& text) {
    text = key;
    return S_OK;
}
// S_OK says only that the value was written; the answer itself is in isDefined, which may be 0.
HRESULT KyrPrtScriptedFeature::CheckDefinition(int& isDefined) {
    isDefined = defined;
    return S_OK;
}
// Here the result code is the answer, read from its own field and independent of defined.
HRESULT KyrPrtScriptedFeature::IsStandardDesignation() {
    return standardDesignation ? S_OK : E_FAIL;
}
// Shares its field with GetThreadDescription, as GetKey does with GetThreadKey.
HRESULT KyrPrtScriptedFeature::GetDescription(KyrUnicodeString& text) {
    text = description;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetKey(KyrUnicodeString& text) {
    text = key;
    return S_OK;
}
HRESULT KyrPrtScriptedFeature::GetOutputs(KyrListValKyrBaseUnknown_var& list) {
    list = outputs;
    return S_OK;
}
KyrBaseUnknown* KyrPrtScriptedFeature::GetPatternedElement() {
    // The raw pointer leaves with a reference of its own, so the caller should take it with
    // KyrAdopt; building a smart pointer from it the usual way would add a second one.
    if (patterned) patterned->AddRef();
    return patterned.get();
}
// The class derives from every interface below, so only this query honours the flags: a
// KyrSmartPtr built straight from a KyrPrtScriptedFeature* converts without asking. Each cast
// matters, since the bases lie at different addresses and the void* is later cast back to the
// interface asked for. No reference is added here.
void* KyrPrtScriptedFeature::QueryOwnInterface(const KyrIID& iid) {
    if (isThreadResult && iid == IID_KyrIPrtTechResThread) return static_cast<KyrIPrtTechResThread*>(this);
    if (isThreadStandard && iid == IID_KyrIPrtThreadStandard) return static_cast<KyrIPrtThreadStandard*>(this);
    if (isUdf && iid == IID_KyrIUdfFeature) return static_cast<KyrIUdfFeature*>(this);
    if (isPattern && iid == IID_KyrIPrtPattern) return static_cast<KyrIPrtPattern*>(this);
    if (isUdfInstance && iid == IID_KyrIUdfFeatureInstancePrivate)
        return static_cast<KyrIUdfFeatureInstancePrivate*>(this);
    // One flag opens both hole interfaces. The counterbore has its own, so a hole answering all
    // three needs isHole and isCounterBored.
    if (isHole && iid == IID_KyrIPrtHole) return static_cast<KyrIPrtHole*>(this);
    if (isHole && iid == IID_KyrINewHole) return static_cast<KyrINewHole*>(this);
    if (isCounterBored && iid == IID_KyrICounterBoredHole) return static_cast<KyrICounterBoredHole*>(this);
    if (isThreadOnFace && iid == IID_KyrIThread) return static_cast<KyrIThread*>(this);
    if (isThreadOnFace && iid == IID_KyrIPrtThread) return static_cast<KyrIPrtThread*>(this);
    // An interface whose flag is off also ends up here, left to the base class.
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrBaseUnknown* KyrPrtScriptedFeature::GetThreadParameter() {
    if (parameter) parameter->AddRef();
    return parameter.get();
}
