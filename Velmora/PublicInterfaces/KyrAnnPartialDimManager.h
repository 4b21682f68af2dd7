// Partial (limited) dimensions: a length, curvilinear length or arc length whose ends are given by one or two
// limiting elements (2D points or connectors to points) instead of the element's own ends. A manager, built from a
// new dimension's selections, from an existing dimension or from two limiting elements, computes the limiting
// points, tells whether the partial dimension is valid or wrong (KO) and gives the limiting elements to store on a
// new dimension. Callers make it on the stack or with the ordinary allocator and delete it.
#pragma once
#include <memory>

#include "KyrAnnLimitingPoints.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwDimType.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

class KyrAnnSelection;

class KyrAnnPartialDimManager {
public:
    // A new dimension of the type from its selections: the second and third selections are the limiting ones (a
    // copy of each is kept). Only a length, curvilinear length or arc length of two or three selections has any.
    KyrAnnPartialDimManager(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                            const KyrAnnConfiguration& configuration, unsigned char associativityMode);
    // An existing dimension: its limiting elements, style version, null-dimension flag and measuring mode.
    explicit KyrAnnPartialDimManager(const KyrIDrwDimDimension_var& dimension);
    // Two limiting elements (the second may be null): 2D points placed in a view, each taken as a selection.
    KyrAnnPartialDimManager(const KyrBaseUnknown_var& element1, const KyrBaseUnknown_var& element2,
                            const KyrAnnConfiguration& configuration);
    KyrAnnPartialDimManager(const KyrAnnPartialDimManager&) = delete;
    KyrAnnPartialDimManager& operator=(const KyrAnnPartialDimManager&) = delete;
    virtual ~KyrAnnPartialDimManager();

    // The limiting points as the view shows them; *points must be null and on S_OK holds a new copy the caller
    // deletes. E_FAIL when there are none or they do not make a sound partial dimension in the view (which marks
    // the dimension KO); E_UNEXPECTED (reported) for a missing or non-null output or an unreadable 2D point.
    HRESULT GetLimitingPoints(KyrBaseUnknown* view, KyrAnnLimitingPoints** points);
    // The limiting elements to store on a new dimension (2D points, or connectors made in the view); the list is
    // emptied first. E_FAIL when they cannot all be given (always so for a manager built from a dimension).
    HRESULT GetSpecElts(KyrBaseUnknown* view, KyrListValKyrBaseUnknown_var& elements);
    // Whether the partial dimension is wrong; asked after IsAValidPartialDim answered false.
    bool IsAKOPartialDim(KyrBaseUnknown* view);
    bool IsAValidPartialDim(KyrBaseUnknown* view);
    // Whether a limiting element of the dimension is a 2D point.
    bool IsAPartialDimOn2D();
    // 1 associative, 0 not: how the next computation formats 3D selections. S_OK.
    HRESULT SetAssociativityMode(unsigned char mode);

    // S_OK when the limiting points lie on the measured element in 3D: limit 1's 3D geometry is a point within
    // the drafting resolution of the element's 3D geometry, and so is limit 2's when it is given and a point.
    // S_FALSE otherwise; E_UNEXPECTED (reported) for a null element or limit 1.
    static HRESULT CheckPartialPointsForTrueDim(const KyrBaseUnknown_var& element, const KyrBaseUnknown_var& limit1,
                                                const KyrBaseUnknown_var& limit2);

private:
    void ComputePoints();

    KyrAnnConfiguration _configuration;
    int _count = 0;
    std::unique_ptr<KyrAnnSelection> _selection1, _selection2;
    unsigned char _associativityMode = 1;
    std::unique_ptr<KyrAnnLimitingPoints> _points;
    KyrBaseUnknown_var _element1, _element2;
    int _invalid = 0;
    int _true3D = 0;
};
