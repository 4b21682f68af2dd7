// The build services of a dimension model: the geometric steps the model's build runs.
#pragma once
#include "KyrDrwDimType.h"
#include "KyrIDrwDimDimensionMdl.h"

class KyrAnnDescription;
class KyrIAnnDimConstraintGeomHandler;

class KyrDrwDimBuildServices {
public:
    // Settles, once per dimension, the angle sector of an older angle dimension: the sector that gives back its
    // stored value and points. S_OK when nothing was to be done or the recovery ran, E_FAIL when a part was
    // missing or a computation failed, E_UNEXPECTED when the model is no dimension feature.
    static HRESULT RecoverAngleSector(KyrIDrwDimDimensionMdl* model);

    // Fills the description for a build: the dimension's type and configuration, the line's representation,
    // symmetry, cumulation, extension-line visibilities, one-symbol flag and chamfer representation type.
    static void InitDescription(KyrIDrwDimDimensionMdl* model, KyrAnnDescription& description);
    // The same description made in place, for a build that starts from it (rather than made empty and then
    // replaced); without a dimension, after the same report, an empty description.
    static KyrAnnDescription InitDescription(KyrIDrwDimDimensionMdl* model);
    // The model's extension-line visibility codes as InitDescription read them, when it read them cleanly (read).
    struct ReadVisibility {
        bool read = false;
        int left = 0;
        int right = 0;
    };
    // The same for the model's own build, which learns the visibility codes read on the way.
    static KyrAnnDescription InitDescription(KyrIDrwDimDimensionMdl* model, ReadVisibility& visibility);

    // The points of the dimension in the build mode, written back into its lines, value and description.
    // Answers 0 on success, 1 when the description-curve step failed, a negative value on failure. pointsBuilt
    // becomes 1 when the points were computed; value x, y receive the value's position before the build and
    // point3 the final third dimension-line point. The constraint and the view may be null.
    static int BuildDimensionPoints(KyrIDrwDimDimensionMdl* model, KyrDrwDimType type, int mode,
                                    KyrBaseUnknown* constraint, KyrBaseUnknown* view, int& pointsBuilt,
                                    double& valueX, double& valueY, double point3[2], KyrAnnDescription& description);

    // Computes the description's points in the build mode (stored, through the view's legacy services, or
    // through the dimension's representation) and records the output positions; a status.
    static HRESULT BuildPoints(KyrIDrwDimDimensionMdl* model, int mode, KyrDrwDimType type, const double position[2],
                               KyrBaseUnknown* view, KyrBaseUnknown* constraint, KyrAnnDescription& description);

    // Re-places the begin point of a foreshortened dimension line from the centre: S_OK with the begin point,
    // S_FALSE when the line is not foreshortened, or a failure status (the begin point as far as it was read).
    static HRESULT UpdateForeshortenedBeginPoint(KyrBaseUnknown* feature, const double centre[2],
                                                 double beginPoint[2]);

    // Relimits the description's extension-line points on the measured geometry; E_FAIL when a host error was
    // raised on the way.
    static HRESULT RelimitExtLines(KyrIDrwDimDimensionMdl* model, KyrBaseUnknown* view,
                                   KyrIAnnDimConstraintGeomHandler* handler, KyrAnnDescription& description);
};
