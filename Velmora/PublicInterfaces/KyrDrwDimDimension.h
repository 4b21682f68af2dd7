// The dimension object of a drafting dimension ("DrwDimension"): its parts, stored presentation settings,
// clipping, legacy element, tolerances and driving state. It keeps no dimension data: everything is read and
// written through the dimension's attribute model, its dimension model, its clipping and its legacy element, so
// the object may be deleted and made again at any time. It only caches, weakly, the early objects of its parts.
#pragma once
#include "KyrBaseUnknown_WR.h"
#include "KyrDrwDimension.h"
#include "KyrIAnnotationStandard.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"
#include "KyrMathVector2D.h"
#include "KyrMetaClass.h"

class KyrDrwDimDimension : public KyrDrwDimension {
    KyrDeclareClass;

public:
    KyrDrwDimDimension();
    ~KyrDrwDimDimension() override;
    // A new object made with the component allocator; null when the allocation fails.
    static KyrDrwDimDimension* CreateInstance();

    // Parts and stored settings.
    int GetDimType() override;
    int GetViewMode() override;
    KyrIDrwDimExtensionLine_var GetExtensionLine() override;
    KyrIDrwDimDimensionLine_var GetDimensionLine() override;
    KyrIDrwDimValue_var GetValue() override;
    unsigned char GetSymmetryMode() override;
    void SetSymmetryMode(unsigned char mode) override;
    void SetPosition(const double* point) override;
    void SetViewMode(unsigned char mode) override;

    // Interactive placement of the dimension line, secondary part and value.
    void MoveDimLine(const KyrMathPoint2D& point, int keepSector) override;
    HRESULT MoveValue(const KyrMathPoint2D& point, int moveMode, int flag) override;
    void MoveSecondaryPart(const KyrMathPoint2D& point) override;
    HRESULT ShiftValue(double dx, double dy) override;
    void Translate(const double* vector) override;
    void GetValuePosition(double* point, int mode) override;
    void ResetValuePosition() override;
    // Shifts the value position the legacy element holds by (dx, dy) in the view: an angle value on an arc
    // turns by dx degrees about the line's centre; any other value moves by the projections of (dx, dy) on its
    // directions. S_OK, E_FAIL without value, offsets or legacy element (or about a centre too close to turn
    // about), E_UNEXPECTED after a failed check.
    HRESULT ShiftLgcValuePosition(double dx, double dy);

    void ShowDualValue() override;
    void HideDualValue() override;
    void SetAngleSector(int sector) override;
    void GetAngleSector(int& sector) override;
    void GetLgcDimLineData(double* point1, int* value1, int* value2, double* point2, int* value3, int* value4,
                           int* value5, double* point3) override;
    void GetLgcExtLinesData(void* passed, int* value1, double* point1, double* point2, int* value2, int* value3,
                            double* point3, double* point4, int* value4, int* value5) override;

    // The auto mode and the value side, each offered by a rule of its own.
    HRESULT GetAutoMode(int& mode) override;
    HRESULT SetAutoMode(int mode) override;
    HRESULT IsAutoModeAvailable(unsigned char& available) override;
    HRESULT GetValueSide(int& side) override;
    HRESULT SetValueSide(int side) override;
    HRESULT IsValueSideAvailable(unsigned char& available) override;

    // The constraint or parameter behind the dimension, and its driving state.
    HRESULT GetConstraintOrParameter(KyrBaseUnknown*& holder) override;
    unsigned char CanBeDriving() override;
    HRESULT SetDriving(unsigned char driving) override;
    HRESULT IsDriving(unsigned char& driving) override;
    HRESULT SetDrivingValue(double value) override;
    HRESULT GetDrivingValue(double& value) override;

    HRESULT GetAnalysisType(KyrRawCollint& types) override;

    // While a build runs, the constraint or parameter is looked up once and handed out again: nothing the build
    // does changes it. The type read is kept too, until a write of a stored type (KyrDimStoredWrites) comes
    // between. Scopes nest; the last one to close lets the object go and forgets the type.
    class BuildScope {
    public:
        explicit BuildScope(KyrDrwDimDimension* dimension);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        KyrDrwDimDimension* _dimension;
    };

    // Clipping, forwarded to the dimension's clipping.
    HRESULT SetClipping(const double* point, int mode) override;
    HRESULT GetClipping(double* point, int& mode) override;
    HRESULT RemoveClipping() override;
    HRESULT GetClippingMode(int& mode) override;

private:
    KyrDrwDimDimension(const KyrDrwDimDimension&) = delete;
    KyrDrwDimDimension& operator=(const KyrDrwDimDimension&) = delete;

    // The constraint or parameter, looked up afresh.
    HRESULT FindConstraintOrParameter(KyrBaseUnknown*& holder);

    // Whether the value box of a foreshortened dimension, moved by both vectors, stays where the foreshortened
    // line allows it: S_OK (or no check applies), S_FALSE, E_UNEXPECTED after a failed check.
    HRESULT CheckForeshortenedValueMove(const KyrMathVector2D& move1, const KyrMathVector2D& move2);
    // The annotation standard of the document that holds the object; null when it cannot be reached.
    static KyrIAnnotationStandard_var GetAnnotationStandard(KyrBaseUnknown* object);
    // Whether the object an attribute of the feature designates may be read: not when its name or document
    // cannot be made, nor when it lies in an unloaded document of a data-management environment.
    static unsigned char IsLinkTargetResolvable(const KyrISpecObject_var& feature, KyrISpecAttrKey* key);
    // Replaces a connection feature by the shape it connects; any other object stays.
    static void ResolveShapeConnector(KyrBaseUnknown*& object);

    // Reaches the private members from the library's tests.
    friend struct KyrDrwDimDimensionTestAccess;

    KyrBaseUnknown_WR _dimLineLines;
    KyrBaseUnknown_WR _extLineLines;
    KyrBaseUnknown_WR _valueEarly;

public:
    // The main value component the builds hand to their steps, kept from one build to the next.
    KyrBaseUnknown_var& BuildMainComponent() { return _buildMainComponent; }

private:
    KyrBaseUnknown_var _buildMainComponent;
    // The build's own lookup of the constraint or parameter (see BuildScope).
    int _buildDepth = 0;
    bool _buildFound = false;
    HRESULT _buildStatus = S_OK;
    KyrBaseUnknown* _buildHolder = nullptr;
    // The type read within the build, and the count of type writes it was read at.
    bool _buildTypeKept = false;
    int _buildType = 20;
    unsigned long _buildTypeWrites = 0;
};
