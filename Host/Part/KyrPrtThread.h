// Thread data of the part modeler: the thread result of a threaded feature, a thread standard, user features
// with their outputs and patterns with the element they repeat. The stand-in has no part modeler: a scripted
// part feature answers the interfaces a test gives it, with the data the test sets.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrSpecObject.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIPrtTechResThread;
extern const KyrIID IID_KyrIPrtThreadStandard;
extern const KyrIID IID_KyrIUdfFeature;
extern const KyrIID IID_KyrIPrtPattern;

class KyrIPrtTechResThread : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetThreadFlag(unsigned char& flag) = 0;
    virtual HRESULT GetThreadDescription(KyrUnicodeString& description) = 0;
    virtual HRESULT GetThreadKey(KyrUnicodeString& key) = 0;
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

// A part feature scripted by a test: a feature of the given type that answers each interface whose data is set.
class KyrPrtScriptedFeature : public KyrSpecObject,
                              public KyrIPrtTechResThread,
                              public KyrIPrtThreadStandard,
                              public KyrIUdfFeature,
                              public KyrIPrtPattern {
public:
    explicit KyrPrtScriptedFeature(const char* type) : KyrSpecObject(type, type) {}

    // What it answers.
    bool isThreadResult = false, isThreadStandard = false, isUdf = false, isPattern = false;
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
    void* QueryOwnInterface(const KyrIID& iid) override;
};
