// The dimension model of a drafting dimension: its build, and the settings it keeps consistent.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrAnnSelection;
typedef KyrListVal<KyrAnnSelection*> KyrListPtrKyrAnnSelection;

extern const KyrIID IID_KyrIDrwDimDimensionMdl;

class KyrIDrwDimDimensionMdl : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetCreationType() = 0;
    virtual void SetCreationType(int type) = 0;
    virtual void Move(const double* vector, int buildFlag) = 0;
    virtual HRESULT Rebuild() = 0;
    virtual HRESULT Build(int mode) = 0;
    virtual int HasImpossibleUpdateColor(int* state) = 0;
    virtual int GetValueSide() = 0;
    virtual void SetValueSide(unsigned char side) = 0;
    virtual HRESULT SetPositioningMode(int mode) = 0;
    virtual int GetPositioningMode() = 0;
    virtual HRESULT SetExtLinesVisibility(unsigned char left, unsigned char right) = 0;
    virtual HRESULT GetExtLinesVisibility(int& left, int& right) = 0;
    virtual HRESULT SetExtLine3DFlag(unsigned char flag) = 0;
    virtual int IsExtLine3D() = 0;
    virtual int GetDimStyleVersion() = 0;
    virtual HRESULT SetDimensionNullFlag(unsigned char flag) = 0;
    virtual int IsDimensionNull() = 0;
    virtual HRESULT SetGeometricAngleMode(int mode) = 0;
    virtual int GetGeometricAngleMode() = 0;
    virtual HRESULT RerouteReference(int index, KyrBaseUnknown* element) = 0;
    virtual HRESULT ReplaceReferences(KyrListPtrKyrAnnSelection& selections, int reposition) = 0;
    virtual int GetMultiTolStatus() = 0;
    virtual void SetMultiTolStatus(int status) = 0;
    virtual HRESULT GetLimitingElements(KyrListValKyrBaseUnknown_var& elements) = 0;
    virtual HRESULT SetLimitingElements(KyrListValKyrBaseUnknown_var& elements, int flag) = 0;
    virtual HRESULT SetStringValue(KyrUnicodeString text) = 0;
    virtual HRESULT GetStringValue(KyrUnicodeString& text) = 0;
    virtual HRESULT SetAngleSector(int sector) = 0;
    virtual HRESULT GetAngleSector(int& sector) = 0;
    virtual HRESULT GetAddBreakGap(int& flag) = 0;
    virtual HRESULT SetAddBreakGap(int flag) = 0;
    virtual HRESULT GetBreakMode(int& mode) = 0;
    virtual HRESULT SetBreakMode(int mode) = 0;
    virtual HRESULT GetBreakGap(double& gap) = 0;
    virtual HRESULT SetBreakGap(double gap) = 0;
    virtual HRESULT SetMeasuringRepresentationModes(int measuringMode, int representationMode) = 0;
    virtual HRESULT GetMeasuringRepresentationModes(int& measuringMode, int& representationMode) = 0;
    virtual HRESULT GetDirection(int& measuringMode, int& representationMode, KyrBaseUnknown_var& element,
                                 double& angle) = 0;
    virtual HRESULT GetDirection(int& measuringMode, int& representationMode, double* direction) = 0;
    virtual HRESULT SetDirection(int measuringMode, int representationMode, KyrBaseUnknown_var element,
                                 double angle) = 0;
    virtual HRESULT SetDirection(int measuringMode, int representationMode, double* direction) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDimensionMdl> KyrIDrwDimDimensionMdl_var;
