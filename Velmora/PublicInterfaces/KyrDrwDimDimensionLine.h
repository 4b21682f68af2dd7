// The dimension line of a drafting dimension, an extension of its lines early object ("KyrDrwDimLinesEarly").
// It keeps no data of its own: every operation reads or writes an attribute of an early block of the dimension,
// a property of the dimension feature or a parameter of the drafting standard, so any number of instances for
// one dimension see the same data. One override answers an operation that several of its interfaces share.
#pragma once
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrMetaClass.h"

class KyrDrwDimDimensionLine : public virtual KyrIDrwDimDimensionLine,
                               public KyrIDrwDimDimensionLineLinear,
                               public KyrIDrwDimDimensionLineForshortened,
                               public KyrIAnnDimensionLineForeshortened {
    KyrDeclareClass;

public:
    KyrDrwDimDimensionLine();
    ~KyrDrwDimDimensionLine() override;
    // A new object made with the component allocator; null when the allocation fails.
    static KyrDrwDimDimensionLine* CreateItself();

    // Plain accessors of the block "DimLine".
    void GetGraphicParameters(int& color, double& thickness) override;
    void GetSymbolsGraphicParameters(int& color1, double& thickness1, int& color2, double& thickness2) override;
    int GetRepresentation() override;
    int GetOrientationReference() override;
    int GetSymbolMode() override;
    int GetDisplayMode() override;
    int GetOrientation() override;
    double GetAngle() override;
    void SetGraphicParameters(int color, double thickness) override;
    void SetSymbolsGraphicParameters(int color1, double thickness1, int color2, double thickness2) override;
    void SetType(int type) override;
    void SetRepresentation(int representation) override;
    void SetOrientationReference(int reference) override;
    void SetDisplayMode(int mode) override;
    void SetOrientation(int orientation) override;
    void SetAngle(double angle) override;
    int GetOverrunSide() override;
    void SetOverrunSide(int side) override;

    // Direction of the dimension line.
    HRESULT GetDirection(KyrDrwDimRepresentation& representation, KyrBaseUnknown_var& element,
                         double& angle) override;
    HRESULT GetDirection(KyrDrwDimRepresentation& representation, double* direction) override;
    HRESULT SetDirection(KyrDrwDimRepresentation representation, KyrBaseUnknown_var element, double angle) override;
    HRESULT SetDirection(KyrDrwDimRepresentation representation, double* direction) override;

    // Points, secondary part and positioning.
    void GetDimLineSecondaryPartInfos(double& length, int& side) override;
    void SetDimLineSecondaryPartInfos(double length, int side) override;
    void SetPoints(double* point1, double* point2, double* point3) override;
    void GetPoints(double* point1, double* point2, double* point3) override;
    HRESULT GetEndPoint(double* point) override;
    HRESULT GetMiddlePoint(double* point) override;
    HRESULT GetStartPointOfSecondaryPart(double* point) override;
    KyrDimPositioningMode GetPositioningInformations(double& shift, KyrDimPositioningDomain& domain) override;
    HRESULT SetPositioningMode(KyrDimPositioningMode mode) override;
    HRESULT SetPositioningShift(double shift) override;
    HRESULT SetPositioningDomain(KyrDimPositioningDomain domain) override;

    // Symbols, leader and till-centre mode.
    void GetSymbol(int& symbol1, int& symbol2) override;
    void SetSymbol(int symbol1, int symbol2) override;
    HRESULT SetSymbolMode(int mode) override;
    HRESULT GetNumberOfSymbols(int& count) override;
    HRESULT SetNumberOfSymbols(int count) override;
    HRESULT GetTillCenterMode(int& mode, unsigned char useStandard) override;
    HRESULT SetTillCenterMode(int mode) override;
    HRESULT GetLeaderAngle(double* angle) override;
    HRESULT SetLeaderAngle(double angle) override;
    HRESULT GetLeaderLength(double* length) override;
    HRESULT SetLeaderLength(double length) override;
    HRESULT GetLeaderSymbol(int* symbol) override;
    HRESULT SetLeaderSymbol(int symbol) override;

    // The foreshortened block "FShortLine", enum-typed.
    HRESULT GetValueLocationMode(KyrAnnDimValueLocationMode& mode) override;
    HRESULT GetSegmentOrientationMode(KyrAnnDimSegmentOrientationMode& mode) override;
    HRESULT GetForeShortenAngle(double& angle) override;
    HRESULT GetForeShortenSymbolScale(double& scale) override;
    HRESULT GetForeShortenSegmentRatio(double& ratio) override;
    HRESULT SetValueLocationMode(KyrAnnDimValueLocationMode mode) override;
    HRESULT SetSegmentOrientationMode(KyrAnnDimSegmentOrientationMode mode) override;
    HRESULT SetForeShortenAngle(double angle) override;
    HRESULT SetForeShortenSymbolScale(double scale) override;
    HRESULT SetForeShortenSegmentRatio(double ratio) override;
    HRESULT SetMoveBehavior(KyrAnnDimMoveBehavior behavior) override;
    HRESULT GetMoveBehavior(KyrAnnDimMoveBehavior& behavior) override;
    HRESULT IsForeshorten(unsigned char& on) override;
    HRESULT SetForeshorten(unsigned char on) override;

    // The same, int-typed.
    int GetValueLocationMode() override;
    int GetSegmentOrientationMode() override;
    double GetFShortAngle() override;
    double GetSymbolScale() override;
    double GetSegmentRatio() override;
    void SetValueLocationMode(int mode) override;
    void SetSegmentOrientationMode(int mode) override;
    void SetFShortAngle(double angle) override;
    void SetSymbolScale(double scale) override;
    void SetSegmentRatio(double ratio) override;
    HRESULT SetMoveBehavior(int behavior) override;
    HRESULT GetMoveBehavior(int* behavior) override;

    // The foreshortened flag as the linear line gives it.
    KyrIDrwDimDimensionLineForshortened_var GetForshortenInfo() override;
    int IsForshorten() override;
    void SetForshorten(int on) override;

    // Begin point of a foreshortened line and its reference.
    HRESULT GetBeginingPoint(KyrMathPoint2D& point) override;
    HRESULT GetBeginingPoint(double* point) override;
    HRESULT SetBeginingPoint(const KyrMathPoint2D& point) override;
    HRESULT SetBeginingPoint(const double* point) override;
    HRESULT SetBeginingPointReference(KyrBaseUnknown* element) override;
    HRESULT GetBeginingPointReference(KyrAnn2DGeometry** reference) override;
    HRESULT ReadBeginingPointReference(KyrBaseUnknown_var& element) override;
    HRESULT SetBeginingPointReferencePosition(const KyrMathPoint2D& position) override;
    HRESULT GetBeginingPointReferencePosition(KyrMathPoint2D& position) override;
    HRESULT IsBeginingPointAssociative(unsigned char& associative) override;
    HRESULT IsolateFromBeginingPointReference() override;

    // The representation word "RepMode" of the dimension's "DimStyle".
    HRESULT GetRealMeasuringRepresentationModes(KyrDrwDimMeasuringMode& measuringMode,
                                                KyrDrwDimRepresentationMode& representationMode);
    HRESULT GetMeasuringRepresentationModes(KyrDrwDimMeasuringMode& measuringMode,
                                            KyrDrwDimRepresentationMode& representationMode);
    HRESULT SetMeasuringRepresentationModes(KyrDrwDimMeasuringMode measuringMode,
                                            KyrDrwDimRepresentationMode representationMode);

    // The direction in the measuring and representation modes: the getters fill both modes from the
    // representation word and the element, angle or vector from the direction; the setters write the word (the
    // representation is the representation mode, or the measuring mode when that is 0), then the direction.
    HRESULT GetDirection(KyrDrwDimMeasuringMode& measuringMode, KyrDrwDimRepresentationMode& representationMode,
                         KyrBaseUnknown_var& element, double& angle);
    HRESULT GetDirection(KyrDrwDimMeasuringMode& measuringMode, KyrDrwDimRepresentationMode& representationMode,
                         double* direction);
    HRESULT SetDirection(KyrDrwDimMeasuringMode measuringMode, KyrDrwDimRepresentationMode representationMode,
                         double* direction);
    HRESULT SetDirection(KyrDrwDimMeasuringMode measuringMode, KyrDrwDimRepresentationMode representationMode,
                         KyrBaseUnknown_var element, double angle);

private:
    // A copy is a fresh default object: the line keeps no data.
    KyrDrwDimDimensionLine(const KyrDrwDimDimensionLine&);
    KyrDrwDimDimensionLine& operator=(const KyrDrwDimDimensionLine&) = delete;

    HRESULT _GetDrwDimRepresentation(KyrDrwDimRepresentation& representation);
    HRESULT _SetDrwDimRepresentation(KyrDrwDimRepresentation representation);

    // The direction as read from the representation, the constraint and "RefAngle" (vector may be null).
    HRESULT _GetDirection(KyrDrwDimRepresentation& representation, KyrBaseUnknown_var& element, double& angle,
                          double* vector);
    // Writes a direction given by an element and an angle; changed tells the representation word was rewritten.
    HRESULT _SetDirection(KyrDrwDimRepresentation representation, KyrBaseUnknown_var element, double angle,
                          bool changed);
    // Writes a direction given by a vector (may be null) into the dimension's type and constraint.
    void _SetDirection(KyrDrwDimRepresentation representation, double* vector, bool changed);

    // Reaches the private representation members from the library's tests.
    friend struct KyrDrwDimDimensionLineTestAccess;

    // The line's dimension and the system holding it, as the modes looked them up: the direction that follows in
    // GetDirection asks the same and takes them from here (KyrDrwDimDimensionLineAccess.h).
    struct ModeLookups;
    HRESULT ModesKeepingLookups(KyrDrwDimMeasuringMode& measuringMode, KyrDrwDimRepresentationMode& representationMode,
                                ModeLookups* kept);
    HRESULT _GetDirection(KyrDrwDimRepresentation& representation, KyrBaseUnknown_var& element, double& angle,
                          double* vector, const ModeLookups* kept);
};
