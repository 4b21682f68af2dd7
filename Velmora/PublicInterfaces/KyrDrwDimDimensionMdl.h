// The dimension model of a drafting dimension ("DrwDimension"): its build, and the write and read side of the
// dimension's stored settings, which it keeps consistent. Its only data are the build flag (0 nothing pending,
// 1 a point build pending, 2 the next ApplyBuildFlag builds the feature) and the multiple-tolerance status
// (-1 until known).
#pragma once
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDrwDimMdl.h"
#include <vector>

#include "KyrAnnAssociativity.h"
#include "KyrAnnSelection.h"
#include "KyrMetaClass.h"

class KyrAnnDescription;
class KyrAnn2DGeometry;
class KyrIDrwDimDimension;

class KyrDrwDimDimensionMdl : public KyrIDrwDimDimensionMdl, public KyrIDrwDrwDimMdl {
    KyrDeclareClass;

public:
    KyrDrwDimDimensionMdl();
    ~KyrDrwDimDimensionMdl() override;

    // Stored settings of the early blocks.
    int GetCreationType() override;
    void SetCreationType(int type) override;
    void Move(const double* vector, int buildFlag) override;
    HRESULT Rebuild() override;
    HRESULT Build(int mode) override;
    int HasImpossibleUpdateColor(int* state) override;
    int GetValueSide() override;
    void SetValueSide(unsigned char side) override;
    HRESULT SetPositioningMode(int mode) override;
    int GetPositioningMode() override;
    HRESULT SetExtLinesVisibility(unsigned char left, unsigned char right) override;
    HRESULT GetExtLinesVisibility(int& left, int& right) override;
    HRESULT SetExtLine3DFlag(unsigned char flag) override;
    int IsExtLine3D() override;
    int GetDimStyleVersion() override;
    HRESULT SetDimensionNullFlag(unsigned char flag) override;
    int IsDimensionNull() override;
    HRESULT SetGeometricAngleMode(int mode) override;
    int GetGeometricAngleMode() override;
    HRESULT RerouteReference(int index, KyrBaseUnknown* element) override;
    HRESULT ReplaceReferences(KyrListPtrKyrAnnSelection& selections, int reposition) override;
    int GetMultiTolStatus() override;
    void SetMultiTolStatus(int status) override;

    // Feature attributes: limiting elements, string value, angle sector, break gap.
    HRESULT GetLimitingElements(KyrListValKyrBaseUnknown_var& elements) override;
    HRESULT SetLimitingElements(KyrListValKyrBaseUnknown_var& elements, int writeCount) override;
    HRESULT SetStringValue(KyrUnicodeString text) override;
    HRESULT GetStringValue(KyrUnicodeString& text) override;
    HRESULT SetAngleSector(int sector) override;
    HRESULT GetAngleSector(int& sector) override;
    HRESULT GetAddBreakGap(int& flag) override;
    HRESULT SetAddBreakGap(int flag) override;
    HRESULT GetBreakMode(int& mode) override;
    HRESULT SetBreakMode(int mode) override;
    HRESULT GetBreakGap(double& gap) override;
    HRESULT SetBreakGap(double gap) override;

    // Modes and direction of the dimension line.
    HRESULT SetMeasuringRepresentationModes(int measuringMode, int representationMode) override;
    HRESULT GetMeasuringRepresentationModes(int& measuringMode, int& representationMode) override;
    HRESULT GetDirection(int& measuringMode, int& representationMode, KyrBaseUnknown_var& element,
                         double& angle) override;
    HRESULT GetDirection(int& measuringMode, int& representationMode, double* direction) override;
    HRESULT SetDirection(int measuringMode, int representationMode, KyrBaseUnknown_var element, double angle) override;
    HRESULT SetDirection(int measuringMode, int representationMode, double* direction) override;

    // The library's own interface.
    HRESULT GetGenDimInfo(KyrIDftGenDimInfo*& info) override;
    HRESULT SetGenDimInfo(KyrIDftGenDimInfo* info) override;
    HRESULT GetLgcDimension(KyrILgcDimension_var& element) override;
    HRESULT SwapRadDiam() override;
    HRESULT TransferToView(KyrBaseUnknown* view) override;
    HRESULT RequestPointBuild() override;
    HRESULT ApplyBuildFlag() override;
    HRESULT SetBuildFlag(int flag) override;
    HRESULT GetBuildFlag(int* flag) override;

    // The build configuration of a dimension, the property "BuildConfiguration": type 0 reads the stored value,
    // type 1 the value modulo 10 (1 once the angle sector is settled); only type 1 is written, values 0 to 9.
    static HRESULT GetBuildConfiguration(KyrBaseUnknown* object, int configurationType, int* value);
    static HRESULT SetBuildConfiguration(KyrBaseUnknown* object, int configurationType, unsigned int value);

    // Fills the description with the measured curves of the dimension in the view for the build mode; a
    // negative status on failure.
    HRESULT BuildDescriptionCurves(KyrAnnDescription& description, int mode, KyrBaseUnknown* view);
    // The same for a build whose point step has just read the dimension's modes cleanly (representationMode
    // non-null, the representation mode it read): the modes are not read again.
    HRESULT BuildDescriptionCurves(KyrAnnDescription& description, int mode, KyrBaseUnknown* view,
                                   const int* representationMode);

    // The dimension's current references: the mode of its description and, per parent the representation of its
    // constraint gives, its 2D geometry and its associativity, in order. S_OK; E_FAIL, both lists empty, when
    // the dimension, its constraint's representation or a parent cannot be read.
    static HRESULT GetReferenceGeometries(KyrIDrwDimDimension* dimension, int& mode,
                                          std::vector<KyrAnn2DGeometry>& geometries,
                                          std::vector<KyrAnnAssociativity>& associativities);

    // The ambiguity points of new selections of the dimension's references: each selection paired with an old
    // reference (by identity, then by type) gets the anchor of its geometry nearest to its selection point. S_OK;
    // S_FALSE for a null dimension; else what the connector-based fallback answers.
    static HRESULT UpdateSelectionAmbiguityPoints(KyrListPtrKyrAnnSelection& selections,
                                                  KyrIDrwDimDimension* dimension);
    // The fallback, from the associativities of the connectors of the dimension's geometry connection: S_FALSE
    // after its work or without a connection; E_UNEXPECTED, no selection changed, when the connection cannot list
    // its components.
    static HRESULT UpdateConnectorAmbiguityPoints(KyrListPtrKyrAnnSelection& selections,
                                                  KyrIDrwDimDimension* dimension);
    // Pairs each new geometry still without partner (map entry -1) with the first free old geometry of its type;
    // an entry naming no old geometry, or one named before it, counts as none. 1, map untouched, when two free
    // old geometries of one type compete for one new geometry; else 0.
    static int MatchGeometriesByType(const std::vector<KyrAnn2DGeometry>& newGeometries,
                                     const std::vector<KyrAnn2DGeometry>& oldGeometries, std::vector<int>& map);
    // The 2D geometry of each selection (a 3D-to-2D selection formatted first, mode 3) and an entry -1 per
    // selection in the map, both emptied first.
    static void CollectSelection2DGeometries(KyrListPtrKyrAnnSelection& selections,
                                             std::vector<KyrAnn2DGeometry>& geometries, std::vector<int>& map);

private:
    // Reaches the private members from the library's tests.
    friend struct KyrDrwDimDimensionMdlTestAccess;

    KyrDrwDimDimensionMdl(const KyrDrwDimDimensionMdl&) = delete;
    KyrDrwDimDimensionMdl& operator=(const KyrDrwDimDimensionMdl&) = delete;

    int _buildFlag = 0;
    int _multiTolStatus = -1;

public:
    // A value read within a build, kept until a write of a kept value (KyrDimStoredWrites) comes between.
    struct KeptRead {
        bool kept = false;
        int value = 0;
        unsigned long writes = 0;
    };

private:
    // While Build runs, the creation type and the style version read are kept (see KeptRead); builds nest and
    // the outermost one forgets them as it ends.
    int _buildDepth = 0;
    KeptRead _keptCreationType, _keptStyleVersion;
};
