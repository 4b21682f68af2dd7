// Thread data of the part modeler: the thread result of a threaded feature, a thread standard, user features
// with their outputs and patterns with the element they repeat. The stand-in has no part modeler: a scripted
// part feature answers the interfaces a test gives it, with the data the test sets.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrMathPoint.h"
#include "KyrMathTransformation.h"
#include "KyrMathVector.h"
#include "KyrSmartPtr.h"
#include "KyrSpecObject.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIPrtTechResThread;
extern const KyrIID IID_KyrIPrtThreadStandard;
extern const KyrIID IID_KyrIUdfFeature;
extern const KyrIID IID_KyrIPrtPattern;
extern const KyrIID IID_KyrITerTechResBase;
extern const KyrIID IID_KyrIUdfFeatureInstancePrivate;
extern const KyrIID IID_KyrIPrtHole;
extern const KyrIID IID_KyrINewHole;
extern const KyrIID IID_KyrICounterBoredHole;
extern const KyrIID IID_KyrIThread;
extern const KyrIID IID_KyrIPrtThread;

// A technological result's axis: its origin and three directions (the third along the axis).
class KyrITerTechResBase : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetAxis(KyrMathPoint& origin, KyrMathVector& first, KyrMathVector& second,
                            KyrMathVector& third) = 0;
};
typedef KyrSmartPtr<KyrITerTechResBase> KyrITerTechResBase_var;

class KyrIPrtTechResThread : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetThreadFlag(unsigned char& flag) = 0;
    virtual HRESULT GetThreadDescription(KyrUnicodeString& description) = 0;
    virtual HRESULT GetThreadKey(KyrUnicodeString& key) = 0;
    // The thread's sizes, its axis (an object answering KyrITerTechResBase) and the text its dimension shows. By
    // default E_NOTIMPL, nothing written.
    virtual HRESULT GetThreadDiameter(double& diameter);
    virtual HRESULT GetThreadLength(double& length);
    virtual HRESULT GetThreadAxis(KyrBaseUnknown_var& axis);
    virtual HRESULT GetThreadValueText(KyrUnicodeString& text);
};
typedef KyrSmartPtr<KyrIPrtTechResThread> KyrIPrtTechResThread_var;

class KyrIPrtThreadStandard : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Whether the thread is defined by a standard: a non-zero integer when it is.
    virtual HRESULT CheckDefinition(int& defined) = 0;
    // Succeeds when the thread's designation is the standard's own.
    virtual HRESULT IsStandardDesignation() = 0;
    virtual HRESULT GetDescription(KyrUnicodeString& description) = 0;
    virtual HRESULT GetKey(KyrUnicodeString& key) = 0;
    // The knowledge parameter of the thread (caller's reference), null when none.
    virtual KyrBaseUnknown* GetThreadParameter() = 0;
    // The text a dimension of the thread shows. By default E_NOTIMPL, nothing written.
    virtual HRESULT GetThreadValueText(KyrUnicodeString& text);
};
typedef KyrSmartPtr<KyrIPrtThreadStandard> KyrIPrtThreadStandard_var;

class KyrIUdfFeature : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetOutputs(KyrListValKyrBaseUnknown_var& outputs) = 0;
};
typedef KyrSmartPtr<KyrIUdfFeature> KyrIUdfFeature_var;

class KyrIPrtPattern : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The element the pattern repeats (caller's reference), null when none.
    virtual KyrBaseUnknown* GetPatternedElement() = 0;
};
typedef KyrSmartPtr<KyrIPrtPattern> KyrIPrtPattern_var;

// The features a user feature instance holds inside it, as a new list the caller deletes.
class KyrIUdfFeatureInstancePrivate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrListValKyrBaseUnknown_var* GetInternalFeatures() = 0;
};
typedef KyrSmartPtr<KyrIUdfFeatureInstancePrivate> KyrIUdfFeatureInstancePrivate_var;

// A hole's placement in its part.
class KyrIPrtHole : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetHoleTransformation(KyrMathTransformation& transformation) = 0;
};
typedef KyrSmartPtr<KyrIPrtHole> KyrIPrtHole_var;

// A hole's definition: its type (the default given answered when it has none), sizes, origin and direction, and
// two integer settings of its limits, in that order.
class KyrINewHole : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetHoleType(int& type, int defaultType) = 0;
    virtual HRESULT GetHoleLength(double& length) = 0;
    virtual HRESULT GetHoleDiameter(double& diameter) = 0;
    virtual HRESULT GetHoleOrigin(KyrMathPoint& origin) = 0;
    virtual HRESULT GetHoleDirection(KyrMathVector& direction) = 0;
    virtual HRESULT GetLimitSettings(int& first, int& second) = 0;
};
typedef KyrSmartPtr<KyrINewHole> KyrINewHole_var;

class KyrICounterBoredHole : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetCounterboreDepth(double& depth) = 0;
};
typedef KyrSmartPtr<KyrICounterBoredHole> KyrICounterBoredHole_var;

// A thread made on a face: its sizes and the face it is made on (an elementary surface).
class KyrIThread : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetThreadSizes(double& length, double& diameter) = 0;
    virtual HRESULT GetSupportFace(KyrBaseUnknown_var& face) = 0;
};
typedef KyrSmartPtr<KyrIThread> KyrIThread_var;

// Where the part modeler places a thread: an origin and a reference direction.
class KyrIPrtThread : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetThreadPlacement(KyrMathPoint& origin, KyrMathVector& reference) = 0;
};
typedef KyrSmartPtr<KyrIPrtThread> KyrIPrtThread_var;

// The axis of a scripted thread result.
class KyrPrtScriptedAxis : public KyrITerTechResBase {
public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetAxis(KyrMathPoint& origin, KyrMathVector& first, KyrMathVector& second, KyrMathVector& third) override;
    KyrMathPoint origin;
    KyrMathVector direction{0.0, 0.0, 1.0};
};

// A part feature scripted by a test: a feature of the given type that answers each interface whose data is set.
class KyrPrtScriptedFeature : public KyrSpecObject,
                              public KyrIPrtTechResThread,
                              public KyrIPrtThreadStandard,
                              public KyrIUdfFeature,
                              public KyrIPrtPattern,
                              public KyrIUdfFeatureInstancePrivate,
                              public KyrIPrtHole,
                              public KyrINewHole,
                              public KyrICounterBoredHole,
                              public KyrIThread,
                              public KyrIPrtThread {
public:
    explicit KyrPrtScriptedFeature(const char* type) : KyrSpecObject(type, type) {}

    // What it answers.
    bool isThreadResult = false, isThreadStandard = false, isUdf = false, isPattern = false;
    bool isUdfInstance = false, isHole = false, isCounterBored = false, isThreadOnFace = false;
    // Thread result and thread standard data.
    unsigned char threadFlag = 0;
    int defined = 0;
    bool standardDesignation = false;
    KyrUnicodeString description, key;
    // User-feature outputs and the patterned element.
    KyrListValKyrBaseUnknown_var outputs;
    KyrBaseUnknown_var patterned;
    // The thread standard's knowledge parameter.
    KyrBaseUnknown_var parameter;
    // Thread result sizes, axis (null: none) and value text; the thread standard's value text.
    double threadDiameter = 0.0, threadLength = 0.0;
    KyrBaseUnknown_var threadAxis;
    KyrUnicodeString valueText;
    // A user feature instance's internal features.
    KyrListValKyrBaseUnknown_var internalFeatures;
    // Hole data (type 0: none set, the default asked answered).
    int holeType = 0;
    double holeLength = 0.0, holeDiameter = 0.0, counterboreDepth = 0.0;
    KyrMathPoint holeOrigin;
    KyrMathVector holeDirection{0.0, 0.0, 1.0};
    int limitFirst = 0, limitSecond = 0;
    KyrMathTransformation holeTransformation;
    // A thread on a face: its sizes are the thread sizes above; its support face, origin and reference direction.
    KyrBaseUnknown_var supportFace;
    KyrMathPoint threadOrigin;
    KyrMathVector referenceDirection{0.0, 0.0, 1.0};

    HRESULT GetThreadFlag(unsigned char& flag) override;
    HRESULT GetThreadDescription(KyrUnicodeString& text) override;
    HRESULT GetThreadKey(KyrUnicodeString& text) override;
    HRESULT CheckDefinition(int& isDefined) override;
    HRESULT IsStandardDesignation() override;
    HRESULT GetDescription(KyrUnicodeString& text) override;
    HRESULT GetKey(KyrUnicodeString& text) override;
    HRESULT GetOutputs(KyrListValKyrBaseUnknown_var& list) override;
    KyrBaseUnknown* GetPatternedElement() override;
    KyrBaseUnknown* GetThreadParameter() override;
    HRESULT GetThreadDiameter(double& value) override;
    HRESULT GetThreadLength(double& value) override;
    HRESULT GetThreadAxis(KyrBaseUnknown_var& axis) override;
    HRESULT GetThreadValueText(KyrUnicodeString& text) override;
    KyrListValKyrBaseUnknown_var* GetInternalFeatures() override;
    HRESULT GetHoleTransformation(KyrMathTransformation& transformation) override;
    HRESULT GetHoleType(int& type, int defaultType) override;
    HRESULT GetHoleLength(double& value) override;
    HRESULT GetHoleDiameter(double& value) override;
    HRESULT GetHoleOrigin(KyrMathPoint& origin) override;
    HRESULT GetHoleDirection(KyrMathVector& direction) override;
    HRESULT GetLimitSettings(int& first, int& second) override;
    HRESULT GetCounterboreDepth(double& depth) override;
    HRESULT GetThreadSizes(double& length, double& diameter) override;
    HRESULT GetSupportFace(KyrBaseUnknown_var& face) override;
    HRESULT GetThreadPlacement(KyrMathPoint& origin, KyrMathVector& reference) override;
    void* QueryOwnInterface(const KyrIID& iid) override;
};
