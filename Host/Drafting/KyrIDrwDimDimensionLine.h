// The dimension line of a drafting dimension: colour and thickness, end symbols, representation, orientation
// and angle, its three points, positioning, overrun, leader and till-centre mode.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

// The representation the direction of a dimension line is given in.
enum KyrDrwDimRepresentation : int {};
// How a dimension line is positioned with respect to the dimensioned geometry, and on which side (the build
// gives the values their meaning).
enum KyrDimPositioningMode : int {};
enum KyrDimPositioningDomain : int {};

extern const KyrIID IID_KyrIDrwDimDimensionLine;

class KyrIDrwDimDimensionLine : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void GetGraphicParameters(int& color, double& thickness) = 0;
    virtual void GetSymbolsGraphicParameters(int& color1, double& thickness1, int& color2, double& thickness2) = 0;
    virtual int GetRepresentation() = 0;
    virtual int GetOrientationReference() = 0;
    virtual void GetSymbol(int& symbol1, int& symbol2) = 0;
    virtual int GetSymbolMode() = 0;
    virtual int GetDisplayMode() = 0;
    virtual int GetOrientation() = 0;
    virtual double GetAngle() = 0;
    virtual HRESULT GetDirection(KyrDrwDimRepresentation& representation, KyrBaseUnknown_var& element,
                                 double& angle) = 0;
    virtual HRESULT GetDirection(KyrDrwDimRepresentation& representation, double* direction) = 0;
    virtual void SetGraphicParameters(int color, double thickness) = 0;
    virtual void SetSymbolsGraphicParameters(int color1, double thickness1, int color2, double thickness2) = 0;
    virtual void SetType(int type) = 0;
    virtual void SetRepresentation(int representation) = 0;
    virtual void SetOrientationReference(int reference) = 0;
    virtual void SetSymbol(int symbol1, int symbol2) = 0;
    virtual HRESULT SetSymbolMode(int mode) = 0;
    virtual void SetDisplayMode(int mode) = 0;
    virtual void SetOrientation(int orientation) = 0;
    virtual void SetAngle(double angle) = 0;
    virtual HRESULT SetDirection(KyrDrwDimRepresentation representation, KyrBaseUnknown_var element, double angle) = 0;
    virtual HRESULT SetDirection(KyrDrwDimRepresentation representation, double* direction) = 0;
    virtual void GetDimLineSecondaryPartInfos(double& length, int& side) = 0;
    virtual void SetDimLineSecondaryPartInfos(double length, int side) = 0;
    virtual void SetPoints(double* point1, double* point2, double* point3) = 0;
    virtual void GetPoints(double* point1, double* point2, double* point3) = 0;
    virtual HRESULT GetEndPoint(double* point) = 0;
    virtual HRESULT GetMiddlePoint(double* point) = 0;
    virtual HRESULT GetStartPointOfSecondaryPart(double* point) = 0;
    virtual HRESULT GetNumberOfSymbols(int& count) = 0;
    virtual HRESULT SetNumberOfSymbols(int count) = 0;
    virtual HRESULT GetTillCenterMode(int& mode, unsigned char useStandard) = 0;
    virtual HRESULT SetTillCenterMode(int mode) = 0;
    virtual int GetOverrunSide() = 0;
    virtual void SetOverrunSide(int side) = 0;
    virtual HRESULT GetLeaderAngle(double* angle) = 0;
    virtual HRESULT SetLeaderAngle(double angle) = 0;
    virtual HRESULT GetLeaderLength(double* length) = 0;
    virtual HRESULT SetLeaderLength(double length) = 0;
    virtual HRESULT GetLeaderSymbol(int* symbol) = 0;
    virtual HRESULT SetLeaderSymbol(int symbol) = 0;
    // The positioning mode; the shift and domain the last build recorded, else the stored ones.
    virtual KyrDimPositioningMode GetPositioningInformations(double& shift, KyrDimPositioningDomain& domain) = 0;
    virtual HRESULT SetPositioningMode(KyrDimPositioningMode mode) = 0;
    virtual HRESULT SetPositioningShift(double shift) = 0;
    virtual HRESULT SetPositioningDomain(KyrDimPositioningDomain domain) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDimensionLine> KyrIDrwDimDimensionLine_var;
